// The real nonagrid-solve started as a process, for what only a process shows: the stopping
// signals, and a terminal on standard input and standard error.
#pragma once

#include <string>
#include <vector>

enum class Input {
    Inherited, // the test's own standard input
    HeldPipe,  // a pipe the test holds open, with nothing written to it, until the end
    Terminal,  // the pseudo-terminal of standard error, which is then a terminal too: nothing
               // is typed at it before the end of input, 2 s after the signal
};

struct CProcessPlan {
    int nSignal = 0; // sent after nSignalMs milliseconds, when not 0
    int nSignalMs = 0;
    bool bTerminal = false;   // a pseudo-terminal as standard error
    bool bSlowOutput = false; // standard output is not read until well after the signal
    Input nInput = Input::Inherited;
};

struct CProcessRun {
    int nExit;          // the exit code, or -1 when the process did not exit by itself
    std::string strOut; // standard output, all of it
    std::string strErr; // standard error, a pipe or the terminal's side of a pseudo-terminal
    bool bEndedFirst;   // the process ended before the test ended its held input
};

CProcessRun RunSolveProcess(const std::vector<std::string>& args, const CProcessPlan& plan);
