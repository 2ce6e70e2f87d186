// The program as a process: started or found running, its top-level windows found, its end
// awaited.
#pragma once

#include "remote/Wait.h"

#include <windows.h>

#include <string>
#include <vector>

namespace remote {

class CAppProcess {
public:
    // Starts the program; fails if it cannot be started.
    explicit CAppProcess(const std::string& strExePath);
    // The running process with this id, which is left running; fails if it cannot be opened.
    explicit CAppProcess(DWORD dwProcessId);
    // Ends the program if this started it and it is still running.
    ~CAppProcess();
    CAppProcess(const CAppProcess&) = delete;
    CAppProcess& operator=(const CAppProcess&) = delete;

    DWORD GetId() const { return m_dwProcessId; }
    bool IsRunning() const;

    // The process's visible top-level windows, topmost first; with bHiddenToo also those it
    // has not shown (yet).
    std::vector<HWND> TopWindows(bool bHiddenToo = false) const;
    // Waits for a visible top-level dialog (#32770) of the process with this caption, other
    // than hExcept (a message box has the main window's caption), looking every dwIntervalMs;
    // fails on timeout.
    HWND WaitForDialog(const std::string& strCaption, HWND hExcept = nullptr,
                       DWORD dwTimeoutMs = TIMEOUT_MS, DWORD dwIntervalMs = POLL_MS) const;
    // Waits until hWnd is gone or hidden; fails on timeout.
    void WaitUntilGone(HWND hWnd) const;
    // Waits for the process to end and returns its exit code; fails on timeout.
    DWORD WaitForExit() const;
    // "[#32770 "Nonagrid" (0x...), ...]": what a failure saw.
    std::string DescribeWindows() const;

private:
    PROCESS_INFORMATION m_process; // hThread is null for a process found running
    DWORD m_dwProcessId;
    bool m_bStarted;
};

} // namespace remote
