// What nonagrid-remote was asked to do, read from its command line.
#pragma once

#include <windows.h>

#include <string>

namespace cli {

enum class Verb { Help, Check, Type, Read, Solve };

struct CRemoteCommand {
    Verb nVerb = Verb::Help;
    std::string strPuzzle; // Check and Type: a puzzle text or the path of a file holding one
    int nSpeedId = 0;      // Solve: the speed button to check, 0 to keep the one checked
    bool bWait = false;    // Solve: wait for the outcome
    DWORD dwPid = 0;       // the Nonagrid process to drive, 0 for the first one started
};

// The text of --help.
extern const char USAGE[];

// Reads argv[1..argc-1] into command; false and what is wrong in strError when they make no
// command.
bool ParseCommandLine(int argc, char** argv, CRemoteCommand& command, std::string& strError);

} // namespace cli
