// What nonagrid-solve was asked to do, read from its command line.
#pragma once

#include <climits>
#include <string>
#include <vector>

namespace solve {

enum class Format { Text, Csv };

struct CSolveOptions {
    bool bHelp = false;
    bool bVersion = false;
    bool bTrace = false;   // every step of each puzzle
    bool bGrids = false;   // with bTrace: the cells after each step
    bool bSummary = false; // the run's counts and time after its result
    Format nFormat = Format::Text;
    int nMaxSteps = INT_MAX;          // a run that has not ended after this many steps is cut short
    std::vector<std::string> puzzles; // puzzle texts, files, or "-" for standard input
};

// The texts of --help and --version.
extern const char USAGE[];
extern const char VERSION[];

// Reads argv[1..argc-1] into options; false and what is wrong in strError when they say
// nothing that can be done.
bool ParseSolveOptions(int argc, const char* const* argv, CSolveOptions& options,
                       std::string& strError);

} // namespace solve
