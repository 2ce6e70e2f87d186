// The real nonagrid-solve started as a process, for what only a process shows: Ctrl+C, and a
// terminal on standard error.
#pragma once

#include <string>
#include <vector>

struct CProcessRun {
    int nExit;          // the exit code, or -1 when the process did not exit by itself
    std::string strOut; // standard output, all of it
    std::string strErr; // standard error, a pipe or the terminal's side of a pseudo-terminal
};

// Runs nonagrid-solve with the arguments; after nInterruptMs milliseconds (when not 0) it is
// sent SIGINT, as Ctrl+C sends it. bTerminal gives it a pseudo-terminal as standard error.
CProcessRun RunSolveProcess(const std::vector<std::string>& args, int nInterruptMs, bool bTerminal);
