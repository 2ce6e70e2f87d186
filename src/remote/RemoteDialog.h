// A dialog window of another process (the main window, an About or Info box, a message box):
// its controls listed once, their state read and commands posted to it.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace remote {

class CRemoteDialog {
public:
    // Lists the dialog's controls once: each cross-process lookup costs milliseconds under Wine.
    explicit CRemoteDialog(HWND hDlg);

    HWND GetHwnd() const { return m_hDlg; }
    // The controls in z-order, which for a dialog is the order of its template.
    const std::vector<HWND>& Controls() const { return m_controls; }
    // The first control with this id; fails if there is none.
    HWND Item(int nId) const;

    std::string Text(int nId) const;
    void SetText(int nId, const std::string& strText) const;
    int Check(int nId) const;
    void SetCheck(int nId, int nCheck) const;
    // Of the progress bar with this id: its position, and its range as (minimum, maximum).
    int ProgressPos(int nId) const;
    std::pair<int, int> ProgressRange(int nId) const;
    // The control that has the keyboard focus on the dialog's thread, or null.
    HWND Focus() const;
    // Whether a static of the dialog shows an icon (message boxes keep the icon static even
    // when they show none).
    bool ShowsIcon() const;
    // The ids of the dialog's push buttons, in template order.
    std::vector<int> ButtonIds() const;

    // Returns once the dialog's thread is back in a message loop, its own or a modal box's.
    // Messages posted before may still be waiting: see CQueueFence (QueueFence.h).
    void WaitIdle() const;

    // Everything below posts, so that a handler that opens a modal box does not block the
    // caller.
    void Click(int nId) const;
    void SysCommand(WPARAM nCommand, LPARAM lParam = 0) const;
    // A key press as the dialog's modal loop receives it, with hTarget the focused control.
    void PressKey(HWND hTarget, UINT nVirtualKey) const;
    // Moves the focus as Tab (or Shift+Tab) does, through the dialog manager.
    void NextControl(bool bBackwards = false) const;
    void FocusControl(HWND hControl) const;

private:
    HWND m_hDlg;
    std::vector<HWND> m_controls;
};

// Whether the window is a push button, the default one or another: a dialog's commands.
bool IsPushButton(HWND hWnd);

} // namespace remote
