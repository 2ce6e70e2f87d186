// nonagrid-remote.exe run as a user runs it from a command prompt: its exit code and what it
// printed.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace e2e {

struct CRemoteRun {
    DWORD dwExitCode;
    std::string strOut;
    std::string strErr;
};

// Runs nonagrid-remote.exe with these arguments, each quoted, and waits for it to end; fails
// if it cannot be started or does not end in time.
CRemoteRun RunRemote(std::initializer_list<std::string> args);

} // namespace e2e
