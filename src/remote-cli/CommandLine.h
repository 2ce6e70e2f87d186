// What nonagrid-remote was asked to do, read from its command line.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace cli {

enum class Verb { Help, Version, Check, Type, Read, Solve, Wait, Close, List };

struct CRemoteCommand {
    Verb nVerb = Verb::Help;
    std::string strPuzzle; // Check and Type: a puzzle text or the path of a file holding one
    int nSpeedId = 0;      // Solve: the speed button to check, 0 to keep the one checked
    bool bWait = false;    // Solve: wait for the outcome
    bool bRestart = false; // Solve: click even while a solve runs, which restarts it
    bool bClose = false;   // Solve with bWait, and Wait: close the outcome box waited for
    DWORD dwPid = 0;       // the Nonagrid process to drive, 0 for the first one started
};

// The texts of --help and --version.
extern const char USAGE[];
extern const char VERSION[];

// Reads the arguments (UTF-8, without the program's name) into command; false and what is
// wrong in strError when they make no command.
bool ParseCommandLine(const std::vector<std::string>& args, CRemoteCommand& command,
                      std::string& strError);

} // namespace cli
