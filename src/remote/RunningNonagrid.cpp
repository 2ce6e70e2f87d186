#include "remote/RunningNonagrid.h"

#include "remote/NonagridWindows.h"
#include "remote/Window.h"

#include <algorithm>
#include <cstdint>

namespace remote {

namespace {

bool IsMainWindow(HWND hWnd) {
    return ::IsWindowVisible(hWnd) && ClassOf(hWnd) == "#32770" &&
           CaptionOf(hWnd) == MAIN_CAPTION && ::GetDlgItem(hWnd, IDC_SOLVE) != nullptr &&
           ::GetDlgItem(hWnd, IDC_CELL_FIRST) != nullptr;
}

BOOL CALLBACK AddIfMainWindow(HWND hWnd, LPARAM lParam) {
    if (IsMainWindow(hWnd)) {
        reinterpret_cast<std::vector<CRunningNonagrid>*>(lParam)->push_back(
            {ProcessOf(hWnd), hWnd, {}});
    }
    return TRUE;
}

// When the process started; all zero when it cannot be asked.
FILETIME StartTime(DWORD dwProcessId) {
    FILETIME created = {};
    const HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, dwProcessId);
    if (hProcess != nullptr) {
        FILETIME exited = {}, kernel = {}, user = {};
        if (!::GetProcessTimes(hProcess, &created, &exited, &kernel, &user)) {
            created = {};
        }
        ::CloseHandle(hProcess);
    }
    return created;
}

// In the system's 100 ns units; a process that could not be asked counts as started last.
std::uint64_t SortKey(const FILETIME& started) {
    const std::uint64_t nTime =
        (static_cast<std::uint64_t>(started.dwHighDateTime) << 32) | started.dwLowDateTime;
    return nTime == 0 ? UINT64_MAX : nTime;
}

} // namespace

std::vector<CRunningNonagrid> FindRunningNonagrids() {
    std::vector<CRunningNonagrid> found;
    ::EnumWindows(AddIfMainWindow, reinterpret_cast<LPARAM>(&found));
    for (CRunningNonagrid& nonagrid : found) {
        nonagrid.started = StartTime(nonagrid.dwProcessId);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return SortKey(a.started) < SortKey(b.started);
    });
    return found;
}

} // namespace remote
