// nonagrid-remote.exe: types a puzzle into a running Nonagrid, reads its cells back and runs a
// solve, through what any program may send a window. nonagrid-remote --help says how.
#include "CommandLine.h"
#include "Commands.h"
#include "PuzzleArgument.h"
#include "Report.h"
#include "remote/NonagridSession.h"
#include "remote/RunningNonagrid.h"
#include "remote/Wait.h"

#include <cstdio>
#include <string>

namespace {

using namespace cli;

int Refuse(const std::string& strWhat) {
    std::fprintf(stderr, "nonagrid-remote: %s\n", strWhat.c_str());
    return EXIT_REFUSED;
}

// The window to drive, or null when none is open (and it has been said so).
HWND FindWindowToDrive(DWORD dwPid, DWORD& dwFoundPid) {
    for (const remote::CRunningNonagrid& nonagrid : remote::FindRunningNonagrids()) {
        if (dwPid == 0 || nonagrid.dwProcessId == dwPid) {
            dwFoundPid = nonagrid.dwProcessId;
            return nonagrid.hMain;
        }
    }
    if (dwPid == 0) {
        std::fprintf(stderr, "nonagrid-remote: no Nonagrid window is open: start Nonagrid.exe "
                             "first\n");
    } else {
        std::fprintf(stderr, "nonagrid-remote: process %lu has no Nonagrid window\n",
                     static_cast<unsigned long>(dwPid));
    }
    return nullptr;
}

int RunOnWindow(const CRemoteCommand& command, const Grid& grid) {
    DWORD dwPid = 0;
    const HWND hMain = FindWindowToDrive(command.dwPid, dwPid);
    if (hMain == nullptr) {
        return EXIT_NO_WINDOW;
    }
    try {
        const remote::CNonagridSession session(dwPid, hMain);
        switch (command.nVerb) {
        case Verb::Type:
            return RunType(session, grid);
        case Verb::Solve:
            return RunSolve(session, command.nSpeedId, command.bWait);
        default:
            return RunRead(session);
        }
    } catch (const remote::CRemoteError& error) {
        if (!::IsWindow(hMain)) {
            std::fprintf(stderr, "nonagrid-remote: the Nonagrid window closed\n");
            return EXIT_NO_WINDOW;
        }
        std::fprintf(stderr, "nonagrid-remote: Nonagrid stopped answering: %s\n", error.what());
        return EXIT_NOT_ANSWERING;
    }
}

} // namespace

int main(int argc, char** argv) {
    CRemoteCommand command;
    std::string strError;
    if (!ParseCommandLine(argc, argv, command, strError)) {
        return Refuse(strError + " (nonagrid-remote --help says how it is used)");
    }
    if (command.nVerb == Verb::Help) {
        std::fputs(USAGE, stdout);
        return EXIT_DONE;
    }
    Grid grid{};
    if (command.nVerb == Verb::Check || command.nVerb == Verb::Type) {
        if (!ReadPuzzleArgument(command.strPuzzle, grid, strError)) {
            return Refuse(strError);
        }
    }
    if (command.nVerb == Verb::Check) {
        std::printf("%s\n", GridLine(remote::TextsOf(grid)).c_str());
        return EXIT_DONE;
    }
    return RunOnWindow(command, grid);
}
