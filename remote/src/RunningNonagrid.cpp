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
        DWORD dwProcessId = 0;
        ::GetWindowThreadProcessId(hWnd, &dwProcessId);
        reinterpret_cast<std::vector<CRunningNonagrid>*>(lParam)->push_back({dwProcessId, hWnd});
    }
    return TRUE;
}

// When the process started, in the system's 100 ns units; a process that cannot be asked
// counts as started last.
std::uint64_t StartTime(DWORD dwProcessId) {
    std::uint64_t nStart = UINT64_MAX;
    const HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, dwProcessId);
    if (hProcess != nullptr) {
        FILETIME created = {}, exited = {}, kernel = {}, user = {};
        if (::GetProcessTimes(hProcess, &created, &exited, &kernel, &user)) {
            nStart =
                (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
        }
        ::CloseHandle(hProcess);
    }
    return nStart;
}

} // namespace

std::vector<CRunningNonagrid> FindRunningNonagrids() {
    std::vector<CRunningNonagrid> found;
    ::EnumWindows(AddIfMainWindow, reinterpret_cast<LPARAM>(&found));
    std::vector<std::pair<std::uint64_t, CRunningNonagrid>> byStart;
    for (const CRunningNonagrid& nonagrid : found) {
        byStart.push_back({StartTime(nonagrid.dwProcessId), nonagrid});
    }
    std::stable_sort(byStart.begin(), byStart.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    found.clear();
    for (const auto& entry : byStart) {
        found.push_back(entry.second);
    }
    return found;
}

} // namespace remote
