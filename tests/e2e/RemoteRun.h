// nonagrid-remote.exe run as a user runs it from a command prompt: its exit code and what it
// printed.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct CRemoteRun {
    DWORD dwExitCode;
    std::string strOut; // UTF-8, as the remote writes to a pipe, with "\n" line ends
    std::string strErr;
};

// Where the remote's standard output goes: a pipe that the test reads, or somewhere a user's
// redirection may send it that takes nothing: a full device (Z:\dev\full), no handle at all,
// or a pipe whose reader has gone.
enum class StdOut { Pipe, FullDevice, Closed, PipeWithoutReader };

// nonagrid-remote.exe started with these arguments (UTF-8, each quoted, passed on as the
// wide command line a prompt gives), so that several can run at once.
class CRemoteProcess {
public:
    // Fails if it cannot be started.
    explicit CRemoteProcess(const std::vector<std::string>& args, StdOut nOut = StdOut::Pipe);
    ~CRemoteProcess();
    CRemoteProcess(const CRemoteProcess&) = delete;
    CRemoteProcess& operator=(const CRemoteProcess&) = delete;

    // Waits for it to end; fails if it does not end in time.
    CRemoteRun Finish();

private:
    struct CPipes;
    std::unique_ptr<CPipes> m_pPipes;
    PROCESS_INFORMATION m_process;
    std::string m_strCommandLine;
};

// Runs nonagrid-remote.exe with these arguments and waits for it to end.
CRemoteRun RunRemote(const std::vector<std::string>& args, StdOut nOut = StdOut::Pipe);

// For a failure text: the exit code and both outputs.
std::string Describe(const CRemoteRun& run);

} // namespace e2e
