// nonagrid-remote.exe: types a puzzle into a running Nonagrid, reads its cells back and runs a
// solve, through what any program may send a window. nonagrid-remote --help says how.
#include "cli-common/PuzzleArgument.h"
#include "cli-common/WideText.h"
#include "remote-cli/CommandLine.h"
#include "remote-cli/Commands.h"
#include "remote-cli/Console.h"
#include "remote-cli/Report.h"
#include "remote/NonagridSession.h"
#include "remote/RunningNonagrid.h"
#include "remote/Wait.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace cli;

int Refuse(const std::string& strWhat) {
    PrintError(strWhat);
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
        PrintError("no Nonagrid window is open: start Nonagrid first (the command nonagrid on "
                   "Linux, Nonagrid.exe on Windows)");
    } else {
        PrintError("process " + std::to_string(dwPid) +
                   " has no Nonagrid window (nonagrid-remote list shows those that have)");
    }
    return nullptr;
}

int RunCommand(const CRemoteCommand& command, const remote::CNonagridSession& session,
               const Grid& grid) {
    switch (command.nVerb) {
    case Verb::Type:
        return RunType(session, grid);
    case Verb::Solve:
        return RunSolve(session,
                        {command.nSpeedId, command.bWait, command.bRestart, command.bClose});
    case Verb::Wait:
        return RunWait(session, command.bClose);
    case Verb::Close:
        return RunClose(session);
    default:
        return RunRead(session);
    }
}

int RunOnWindow(const CRemoteCommand& command, const Grid& grid) {
    DWORD dwPid = 0;
    const HWND hMain = FindWindowToDrive(command.dwPid, dwPid);
    if (hMain == nullptr) {
        return EXIT_NO_WINDOW;
    }
    try {
        const remote::CNonagridSession session(dwPid, hMain);
        return RunCommand(command, session, grid);
    } catch (const remote::CRemoteError& error) {
        return ReportFault(error, hMain);
    }
}

// The puzzle of check and type, read as nonagrid-solve reads a PUZZLE; a file is one puzzle.
bool ReadPuzzle(const std::string& strPuzzle, Grid& grid, std::string& strError) {
    const cli_common::CArgument argument = cli_common::TakeArgument(strPuzzle);
    switch (argument.nKind) {
    case cli_common::ArgumentKind::Text:
        grid = argument.grid;
        return true;
    case cli_common::ArgumentKind::NotFound:
        strError = argument.strFault;
        return false;
    case cli_common::ArgumentKind::Refused:
        strError = strPuzzle + ": " + argument.strFault;
        return false;
    default:
        break;
    }
    const bool bRead = cli_common::ReadPuzzleFile(argument.pFile, grid, strError);
    std::fclose(argument.pFile);
    if (!bRead) {
        strError = strPuzzle + ": " + strError;
    }
    return bRead;
}

int Run() {
    CRemoteCommand command;
    std::string strError;
    if (!ParseCommandLine(cli_common::CommandArguments(), command, strError)) {
        return Refuse(strError + " (nonagrid-remote --help says how it is used)");
    }
    if (command.nVerb == Verb::Help) {
        PrintOut(USAGE);
        return EXIT_DONE;
    }
    if (command.nVerb == Verb::Version) {
        PrintOut(VERSION);
        return EXIT_DONE;
    }
    if (command.nVerb == Verb::List) {
        return RunList();
    }
    Grid grid{};
    if (command.nVerb == Verb::Check || command.nVerb == Verb::Type) {
        if (!ReadPuzzle(command.strPuzzle, grid, strError)) {
            return Refuse(strError);
        }
    }
    if (command.nVerb == Verb::Check) {
        PrintOut(GridLine(remote::TextsOf(grid)) + "\n");
        return EXIT_DONE;
    }
    return RunOnWindow(command, grid);
}

// Nothing leaves by an exception: an uncaught one would end in abort(), whose exit code 3
// reads as "No solution was found".
int RunCaught() {
    try {
        return Run();
    } catch (const std::exception& error) {
        PrintError(std::string("failed: ") + error.what());
    } catch (...) {
        PrintError("failed: an unknown exception");
    }
    return EXIT_REMOTE_FAULT;
}

} // namespace

// Whatever the command did, a script that lost part of what it printed must not read the exit
// code as the whole story.
int main() {
    const int nExitCode = RunCaught();
    std::string strReason;
    if (WriteFailed(strReason)) {
        PrintError("the results could not be written: " + strReason);
        return EXIT_REFUSED;
    }
    return nExitCode;
}
