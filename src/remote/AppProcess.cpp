#include "remote/AppProcess.h"

#include "remote/Wait.h"
#include "remote/Window.h"

namespace remote {

namespace {

struct CWindowSearch {
    DWORD dwProcessId;
    bool bHiddenToo;
    std::vector<HWND> windows;
};

BOOL CALLBACK AddIfOfProcess(HWND hWnd, LPARAM lParam) {
    auto* pSearch = reinterpret_cast<CWindowSearch*>(lParam);
    if (ProcessOf(hWnd) == pSearch->dwProcessId &&
        (pSearch->bHiddenToo || ::IsWindowVisible(hWnd))) {
        pSearch->windows.push_back(hWnd);
    }
    return TRUE;
}

} // namespace

CAppProcess::CAppProcess(const std::string& strExePath)
    : m_process{}, m_dwProcessId(0), m_bStarted(true) {
    std::string strCommandLine = "\"" + strExePath + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(strExePath.c_str(), &strCommandLine[0], nullptr, nullptr, FALSE, 0,
                          nullptr, nullptr, &startup, &m_process)) {
        Fail("expected to start " + Quote(strExePath) + ", saw error " +
             std::to_string(::GetLastError()));
    }
    m_dwProcessId = m_process.dwProcessId;
}

CAppProcess::CAppProcess(DWORD dwProcessId)
    : m_process{}, m_dwProcessId(dwProcessId), m_bStarted(false) {
    m_process.hProcess = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, dwProcessId);
    if (m_process.hProcess == nullptr) {
        Fail("expected to open process " + std::to_string(dwProcessId) + ", saw error " +
             std::to_string(::GetLastError()));
    }
    m_process.dwProcessId = dwProcessId;
}

CAppProcess::~CAppProcess() {
    if (m_bStarted && IsRunning()) {
        ::TerminateProcess(m_process.hProcess, 1);
        ::WaitForSingleObject(m_process.hProcess, TIMEOUT_MS);
    }
    if (m_process.hThread != nullptr) {
        ::CloseHandle(m_process.hThread);
    }
    ::CloseHandle(m_process.hProcess);
}

bool CAppProcess::IsRunning() const {
    return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> CAppProcess::TopWindows(bool bHiddenToo) const {
    CWindowSearch search{m_dwProcessId, bHiddenToo, {}};
    ::EnumWindows(AddIfOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

HWND CAppProcess::WaitForDialog(const std::string& strCaption, HWND hExcept, DWORD dwTimeoutMs,
                                DWORD dwIntervalMs) const {
    HWND hFound = nullptr;
    auto isFound = [&] {
        for (HWND hWnd : TopWindows()) {
            if (hWnd != hExcept && ClassOf(hWnd) == "#32770" && CaptionOf(hWnd) == strCaption) {
                hFound = hWnd;
                return true;
            }
        }
        return !IsRunning();
    };
    if (!WaitUntil(isFound, dwTimeoutMs, dwIntervalMs) || hFound == nullptr) {
        Fail("expected a visible dialog " + Quote(strCaption) + " of process " +
             std::to_string(m_dwProcessId) + " within " + std::to_string(dwTimeoutMs) +
             " ms, saw " + (IsRunning() ? DescribeWindows() : "the process ended"));
    }
    return hFound;
}

void CAppProcess::WaitUntilGone(HWND hWnd) const {
    if (!WaitUntil([hWnd] { return !::IsWindowVisible(hWnd); })) {
        Fail("expected " + Describe(hWnd) + " to close within " + std::to_string(TIMEOUT_MS) +
             " ms, saw it still open");
    }
}

DWORD CAppProcess::WaitForExit() const {
    if (::WaitForSingleObject(m_process.hProcess, TIMEOUT_MS) != WAIT_OBJECT_0) {
        Fail("expected process " + std::to_string(m_dwProcessId) + " to end within " +
             std::to_string(TIMEOUT_MS) + " ms, saw it running with " + DescribeWindows());
    }
    DWORD dwExitCode = 0;
    ::GetExitCodeProcess(m_process.hProcess, &dwExitCode);
    return dwExitCode;
}

std::string CAppProcess::DescribeWindows() const {
    std::string strList;
    for (HWND hWnd : TopWindows()) {
        strList += (strList.empty() ? "" : ", ") + Describe(hWnd);
    }
    return "[" + strList + "]";
}

} // namespace remote
