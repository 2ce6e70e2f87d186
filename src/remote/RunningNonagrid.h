// The Nonagrid windows open on this desktop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace remote {

struct CRunningNonagrid {
    DWORD dwProcessId;
    HWND hMain;
    FILETIME started; // all zero when the process could not be asked
};

// The main window of each running Nonagrid.exe, the first started first. A message box of the
// program has the main window's caption and class too: the main window is told by its controls.
std::vector<CRunningNonagrid> FindRunningNonagrids();

} // namespace remote
