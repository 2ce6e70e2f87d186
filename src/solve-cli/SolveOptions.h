// What nonagrid-solve was asked to do, read from its command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solve {

enum class Format { Text, Csv };
// Which search runs: the window's own, or the one that takes its steps at a batch's pace.
enum class Engine { Fast, Reference };

// The most steps a run can be given, and the count of steps, on every platform.
const std::int64_t MAX_STEPS = INT64_MAX;
// The most steps a replay page holds: about 27 MB of page. A macro, so that the usage text
// names the very figure.
#define NONAGRID_REPLAY_STEPS 10000000
const std::int64_t MAX_REPLAY_STEPS = NONAGRID_REPLAY_STEPS;
// Far more threads than a batch's lines can keep busy.
const int MAX_JOBS = 256;

struct CSolveOptions {
    bool bHelp = false;
    bool bVersion = false;
    bool bTrace = false;   // every step of each puzzle
    bool bGrids = false;   // with bTrace: the cells after each step
    bool bSummary = false; // the run's counts and time after its result
    Format nFormat = Format::Text;
    bool bFormatGiven = false; // --format on the command line, which --replay refuses
    Engine nEngine = Engine::Fast;
    std::int64_t nMaxSteps =
        MAX_STEPS;                    // a run that has not ended after this many steps is cut short
    int nJobs = 0;                    // threads for a batch; 0: one for each processor
    std::string strReplay;            // --replay: the page to write; empty when none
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
