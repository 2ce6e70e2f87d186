// The commands of nonagrid-remote on a Nonagrid window: each prints what it found and returns
// the program's exit code.
#pragma once

#include "engine/Grid.h"
#include "remote/NonagridSession.h"

namespace cli {

enum ExitCode {
    EXIT_DONE = 0,
    EXIT_REFUSED = 1,       // a bad command or puzzle, a box or a solve in the way, Nonagrid
                            // refused the solve, or what was to be printed was lost
    EXIT_NO_WINDOW = 2,     // no Nonagrid window, or it closed
    EXIT_NO_SOLUTION = 3,   // the solve ended with "No solution was found"
    EXIT_NOT_ANSWERING = 4, // the window stopped answering
    EXIT_REMOTE_FAULT = 5,  // the remote itself failed
};

int RunType(const remote::CNonagridSession& session, const Grid& grid);
int RunRead(const remote::CNonagridSession& session);
// nSpeedId: the speed button to check first, 0 for none.
int RunSolve(const remote::CNonagridSession& session, int nSpeedId, bool bWait, bool bRestart);
int RunWait(const remote::CNonagridSession& session);
// Needs no window: prints the running Nonagrids.
int RunList();

} // namespace cli
