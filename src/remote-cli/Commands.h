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

struct CSolveOptions {
    int nSpeedId;  // the speed button to check first, 0 for none
    bool bWait;    // wait for the outcome and print it
    bool bRestart; // click even while a solve runs
    bool bClose;   // with bWait: press OK on the outcome's box once it is printed
};

int RunType(const remote::CNonagridSession& session, const Grid& grid);
int RunRead(const remote::CNonagridSession& session);
int RunSolve(const remote::CNonagridSession& session, const CSolveOptions& options);
int RunWait(const remote::CNonagridSession& session, bool bClose);
int RunClose(const remote::CNonagridSession& session);
// Needs no window: prints the running Nonagrids.
int RunList();

// Says what went wrong in a call into the window hMain, and returns the exit code of that
// fault: the window gone, the window not answering, or the remote's own failure (a call the
// system refused it, a wait that went wrong).
int ReportFault(const remote::CRemoteError& error, HWND hMain);

} // namespace cli
