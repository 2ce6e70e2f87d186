// Nonagrid.exe driven from outside as a user would drive it: started or found running, its main
// dialog found, a grid typed into the cells and read back, a speed chosen, buttons clicked, its
// boxes waited for and closed.
#pragma once

#include "engine/Grid.h"
#include "remote/AppProcess.h"
#include "remote/CellTexts.h"
#include "remote/DriverLock.h"
#include "remote/NonagridWindows.h"
#include "remote/QueueFence.h"
#include "remote/RemoteDialog.h"
#include "remote/Screen.h"
#include "remote/Wait.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace remote {

// A message box of the program ("Nonagrid", like the main window) as it was found.
struct CMessageSeen {
    HWND hBox;
    std::string strText;
    bool bIcon;
};

// The text and icon of a message box.
CMessageSeen ReadMessageBox(HWND hBox);

// How long IsSolving watches. A step of the search writes a cell or moves the bar; the one step
// that may do neither (a fall-back from a level that found no value) is followed by one that
// writes a cell. Two steps at the slowest speed, and a margin for a late tick.
constexpr DWORD SOLVE_WATCH_MS = 2 * SLOW_INTERVAL_MS + 100;

class CNonagridSession {
public:
    // Starts the program and waits until its main window is shown and settled.
    explicit CNonagridSession(const std::string& strExePath);
    // Takes over the main window hMain of the running process dwProcessId, which stays running
    // when the session ends.
    CNonagridSession(DWORD dwProcessId, HWND hMain);
    CNonagridSession(const CNonagridSession&) = delete;
    CNonagridSession& operator=(const CNonagridSession&) = delete;

    const CAppProcess& App() const { return m_app; }
    const CRemoteDialog& Main() const { return m_main; }
    // Taken by every driver of this window, in any process, for what must not interleave.
    const CDriverLock& Lock() const { return m_lock; }
    // The cell k (row-major) and the hidden "Step it" button, looked up once: each lookup of a
    // control by id costs milliseconds under Wine.
    HWND Cell(int k) const { return m_cells[k]; }
    HWND StepButton() const { return m_hStep; }

    // Once this returns, the program has handled everything posted to it, has painted what that
    // left to paint, and waits for input.
    void Settle() const;
    // The main window as the display shows it once its pending painting is done.
    CScreenImage WindowImage() const;
    // Draws the caption active, as a desktop shows the window in front: Wine without a window
    // manager never tells the window that it is the active one, and draws its caption inactive.
    void ShowCaptionActive() const;

    // Puts the texts into the cells as a paste would, not through the keyboard.
    void Type(const Grid& grid) const;
    void Type(const CellTexts& texts) const;
    CellTexts Cells() const;
    int Progress() const;
    // Checks the speed button nSpeedId alone; 0 checks none, so that "Solve it!" starts no timer.
    void SelectSpeed(int nSpeedId) const;
    // Posted like the user's click, so that a handler that opens a box does not block the caller.
    void Click(int nId) const;
    // Types the grid and clicks "Solve it!" with no speed checked: the solve starts but no timer
    // runs, and each Step takes one step of it.
    void StartStepping(const Grid& grid) const;
    // Clicks the hidden "Step it" button and settles: the step has then been taken and shown.
    void Step() const;

    // Whether a solve is running: the cells or the bar change within SOLVE_WATCH_MS. Returns
    // as soon as they do, else after the whole watch.
    bool IsSolving() const;

    // The message boxes open now (dialogs with the main window's caption), topmost first; with
    // bHiddenToo also those that Wine has made but not shown yet.
    std::vector<HWND> MessageBoxes(bool bHiddenToo = false) const;
    // Every box of the program open now, the About and Info boxes too, topmost first.
    std::vector<HWND> Boxes(bool bHiddenToo = false) const;
    // Waits for a box other than the main window with this caption.
    CRemoteDialog WaitForBox(const std::string& strCaption) const;
    // Waits for a message box, looking every dwIntervalMs, and returns it unread: a caller that
    // times the box reads it afterwards.
    HWND WaitForMessageBox(DWORD dwTimeoutMs = TIMEOUT_MS, DWORD dwIntervalMs = POLL_MS) const;
    // Waits for a message box and reads it.
    CMessageSeen WaitForMessage(DWORD dwTimeoutMs = TIMEOUT_MS) const;
    // Presses the box's OK, waits until it has gone, and settles; false, having done nothing,
    // when the box had closed already (a user or another driver may close it at any moment).
    bool CloseBox(HWND hBox) const;

private:
    CAppProcess m_app;
    CRemoteDialog m_main;
    CDriverLock m_lock;
    std::array<HWND, GRID_CELLS> m_cells;
    HWND m_hStep;
    CQueueFence m_fence;
};

} // namespace remote
