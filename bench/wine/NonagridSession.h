// Nonagrid.exe as the benchmarks drive it: started, its main dialog found, a puzzle typed in,
// a speed chosen, a solve started and its outcome box closed, all from outside.
#pragma once

#include "driver/AppProcess.h"
#include "driver/RemoteDialog.h"
#include "engine/Grid.h"

#include <windows.h>

#include <string>

namespace pacing {

class CNonagridSession {
public:
    // Starts the program and waits until its main window is shown and idle.
    explicit CNonagridSession(const std::string& strExePath);
    virtual ~CNonagridSession();
    CNonagridSession(const CNonagridSession&) = delete;
    CNonagridSession& operator=(const CNonagridSession&) = delete;

    e2e::CAppProcess& App() { return m_app; }
    const e2e::CRemoteDialog& Main() const { return m_main; }
    // The hidden "Step it" button, looked up once: each lookup costs milliseconds under Wine.
    HWND StepButton() const { return m_hStep; }
    // The program's one GUI thread, open for reading its CPU time.
    HANDLE GuiThread() const { return m_hGuiThread; }

    // Once this returns, the program has handled everything posted to it, has painted what that
    // left to paint, and waits for input.
    void Settle() const;
    // Writes every cell: "" for an empty one, else its digit.
    void Type(const Grid& grid) const;
    // Checks the speed button nSpeedId and clears the other two; 0 clears all three, so that
    // "Solve it!" starts no timer.
    void SelectSpeed(int nSpeedId) const;
    // Waits for the outcome box ("Nonagrid", like the main window) and returns it; looks every
    // millisecond.
    HWND WaitForOutcome(DWORD dwTimeoutMs) const;
    // Presses the box's OK and waits until it has gone.
    void CloseOutcome(HWND hBox) const;

private:
    e2e::CAppProcess m_app;
    e2e::CRemoteDialog m_main;
    HWND m_hStep;
    e2e::CQueueFence m_fence;
    HANDLE m_hGuiThread;
};

} // namespace pacing
