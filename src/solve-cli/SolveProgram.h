// The whole of nonagrid-solve, on the streams it is given, so that its tests run it as a user
// does without starting a process.
#pragma once

#include <cstdio>

namespace solve {

enum ExitCode {
    EXIT_SOLVED = 0,
    EXIT_BAD = 1,       // a bad puzzle, file or command line
    EXIT_CUT_SHORT = 2, // a run reached --max-steps
    EXIT_NO_SOLUTION = 3,
    // A stop by Ctrl+C, SIGTERM or SIGHUP: solve-cli/Interrupt.h's StopExit.
};

// Runs nonagrid-solve on argv[1..argc-1], with pIn as its standard input ("-"), and returns its
// exit code.
int RunSolve(int argc, const char* const* argv, std::FILE* pIn, std::FILE* pOut, std::FILE* pErr);

} // namespace solve
