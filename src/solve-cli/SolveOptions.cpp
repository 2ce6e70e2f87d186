#include "solve-cli/SolveOptions.h"

#include "res/Version.h"
#include "solve-cli/Interrupt.h"
#include "solve-cli/SolveProgram.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#define REPLAY_STEPS_TEXT NONAGRID_TEXT(NONAGRID_REPLAY_STEPS)

namespace solve {

const char USAGE[] =
    "Usage: nonagrid-solve [OPTION]... [PUZZLE]...\n"
    "Solves each PUZZLE by Nonagrid's own search, step for step the one the window shows, and\n"
    "prints one line for it.\n"
    "\n"
    "PUZZLE is a puzzle text, a file, or '-' for standard input; with no PUZZLE, standard input\n"
    "is read when it is not a terminal (an empty one prints nothing). A puzzle text holds 81 cell\n"
    "symbols, row by row, each a digit 1 to 9 or '.' or '0' for an empty cell, on one line or on\n"
    "9 lines of 9; white space, the layout characters '|', '-' and '+' and lines starting with\n"
    "'#' are dropped. A PUZZLE that reads as a puzzle text is one, whatever file has that name\n"
    "(./NAME is the file); anything else is the exact name of a file, which must be a regular\n"
    "one. A file (or standard input), UTF-8 or UTF-16 with its byte order mark, is one puzzle\n"
    "when the whole of it reads as one (at most 64 KiB); else it is a batch, one puzzle a line,\n"
    "each read and reported on its own, with the lines that hold nothing to read skipped.\n"
    "\n"
    "Each line printed is tab-separated:\n"
    "  SOURCE  STEPS  GRID  OUTCOME\n"
    "SOURCE says where the puzzle came from: 'arg N' (the Nth PUZZLE), FILE for a file of one\n"
    "puzzle, FILE:LINE for a line of a batch, '-' and '-:LINE' for standard input. STEPS is the\n"
    "number of steps the search took, GRID the 81 cells after the last one ('.' for an empty\n"
    "cell; '-' when the puzzle did not read), and OUTCOME what the window says: \"Puzzle is\n"
    "Solved\", \"No solution was found\" or the error the window shows for a repeated digit (on\n"
    "one line), or what is wrong with the puzzle text or the file, or \"Cut short after N "
    "steps\".\n"
    "A tab, line feed, carriage return or backslash in a field is written as \\t, \\n, \\r or\n"
    "\\\\, so that each line holds its fields.\n"
    "\n"
    "Options:\n"
    "  --trace        first prints every step, one a line:\n"
    "                   SOURCE  STEP  CHANGE  ROW  COLUMN  VALUE  PROGRESS  DEPTH\n"
    "                 CHANGE is placed, replaced, emptied, nothing (a fall-back that shows no\n"
    "                 change) or solved; ROW and COLUMN (from 0) are the cell it changed and\n"
    "                 VALUE what the cell then holds (0: empty), '-' when none; PROGRESS is the\n"
    "                 position the step sets on the bar (the filled cells before it), DEPTH the\n"
    "                 search's level after it (-1 once there is no solution).\n"
    "  --grids        with --trace: adds the 81 cells after each step (GRID).\n"
    "  --summary      adds, after STEPS: PLACEMENTS (digits written, replacements included),\n"
    "                 DEAD-ENDS (fall-backs that show no change), EMPTIED (digits taken back),\n"
    "                 DEEPEST (the deepest level) and MICROSECONDS (the search's time).\n"
    "  --max-steps N  cuts each run short after N steps (0 to 9223372036854775807; by\n"
    "                 default no bound: every run ends).\n"
    "  --jobs N       solves a batch on N threads (1 to 256; default: one for each\n"
    "                 processor the process may use, as its affinity and CPU quota\n"
    "                 allow), and splits a long search without --max-steps over them;\n"
    "                 the lines come out as with one, in the input's order.\n"
    "                 A trace runs one puzzle at a time.\n"
    "  --engine NAME  fast (the default) or reference: the window's own search, which the\n"
    "                 fast one follows step for step; both print the same.\n"
    "  --format NAME  text (the default: tab-separated) or csv: comma-separated values with a\n"
    "                 header line; with --trace the steps alone (the exit code tells the\n"
    "                 outcome).\n"
    "  --replay OUT.html\n"
    "                 also writes OUT.html: the whole search of the one PUZZLE (not a batch)\n"
    "                 as a page that any browser opens from disk and plays, steps back and\n"
    "                 jumps through (OUT.html#step=N opens at step N). It holds at most\n"
    "                 " REPLAY_STEPS_TEXT
    " steps: a search that goes on past them writes no page and\n"
    "                 exits 1 (--max-steps cuts it within them). Not with --trace or --format.\n"
    "  -h, --help     prints this text.\n"
    "  --version      prints the program's version.\n"
    "\n"
    "When standard error is a terminal and the work has lasted more than a second, one line on\n"
    "it tells how far it has got, while a puzzle is being solved. Ctrl+C stops at once, and so do\n"
    "SIGTERM and SIGHUP (timeout, kill, a closed terminal): every line finished is written, none\n"
    "is cut, and the exit code says which stopped it.\n"
    "\n"
    "Exit codes (the first that applies):\n"
    "  130  stopped by Ctrl+C (SIGINT; Ctrl+Break on Windows)\n"
    "  143  stopped by SIGTERM\n"
    "  129  stopped by SIGHUP\n"
    "  1    a bad puzzle, file or command line, or results that could not all be written\n"
    "  2    a run was cut short by --max-steps\n"
    "  3    a puzzle has no solution\n"
    "  0    every puzzle was solved\n";

const char VERSION[] = "nonagrid-solve " NONAGRID_VERSION_DOTTED "\n";

// The usage text is the manual (the manual page is made from it): its exit codes are these.
static_assert(STOP_INTERRUPT == 130 && STOP_TERMINATE == 143 && STOP_HANG_UP == 129 &&
                  EXIT_BAD == 1 && EXIT_CUT_SHORT == 2 && EXIT_NO_SOLUTION == 3 && EXIT_SOLVED == 0,
              "the usage text lists the exit codes");

namespace {

// A count in ASCII digits from nMin to nMax.
bool ReadCount(const char* pszText, std::int64_t nMin, std::int64_t nMax, std::int64_t& nCount) {
    char* pszEnd = nullptr;
    errno = 0;
    const long long llCount = std::strtoll(pszText, &pszEnd, 10);
    if (*pszText < '0' || *pszText > '9' || *pszEnd != '\0' || errno == ERANGE || llCount < nMin ||
        llCount > nMax) {
        return false;
    }
    nCount = llCount;
    return true;
}

// The value named by pszText among the words of an option that takes one of a few.
template <typename Value, std::size_t N>
bool ReadWord(const char* pszText, const std::pair<const char*, Value> (&words)[N], Value& nValue) {
    for (const auto& word : words) {
        if (std::strcmp(pszText, word.first) == 0) {
            nValue = word.second;
            return true;
        }
    }
    return false;
}

const std::pair<const char*, Engine> ENGINES[] = {{"fast", Engine::Fast},
                                                  {"reference", Engine::Reference}};
const std::pair<const char*, Format> FORMATS[] = {{"text", Format::Text}, {"csv", Format::Csv}};

// An option that takes a value, as "--name VALUE" or "--name=VALUE": the value, or null when
// pszArg is not that option. A missing value (the option last) reads as MISSING.
const char MISSING[] = "";

const char* OptionValue(const char* pszName, int argc, const char* const* argv, int& i) {
    const std::size_t nName = std::strlen(pszName);
    if (std::strncmp(argv[i], pszName, nName) != 0) {
        return nullptr;
    }
    if (argv[i][nName] == '=') {
        return argv[i] + nName + 1;
    }
    if (argv[i][nName] != '\0') {
        return nullptr;
    }
    return i + 1 < argc ? argv[++i] : MISSING;
}

// What is wrong with an option's value: what it takes, and what it was given.
std::string BadValue(const std::string& strTakes, const char* pszValue) {
    return strTakes + (pszValue == MISSING ? ", and nothing follows it"
                                           : ", not '" + std::string(pszValue) + "'");
}

// Reads one option at argv[i] (moving i past its value); false with the fault when it is none.
bool ReadOption(int argc, const char* const* argv, int& i, CSolveOptions& options,
                std::string& strError) {
    const std::string strArg = argv[i];
    bool* const apFlags[] = {&options.bHelp, &options.bVersion, &options.bTrace, &options.bGrids,
                             &options.bSummary};
    const char* const apszFlags[] = {"--help", "--version", "--trace", "--grids", "--summary"};
    for (int f = 0; f < 5; ++f) {
        if (strArg == apszFlags[f]) {
            *apFlags[f] = true;
            return true;
        }
    }
    if (const char* pszValue = OptionValue("--max-steps", argc, argv, i)) {
        if (ReadCount(pszValue, 0, MAX_STEPS, options.nMaxSteps)) {
            return true;
        }
        strError = BadValue(
            "--max-steps takes a number of steps from 0 to " + std::to_string(MAX_STEPS), pszValue);
        return false;
    }
    if (const char* pszValue = OptionValue("--jobs", argc, argv, i)) {
        std::int64_t nJobs = 0;
        if (ReadCount(pszValue, 1, MAX_JOBS, nJobs)) {
            options.nJobs = static_cast<int>(nJobs);
            return true;
        }
        strError = BadValue(
            "--jobs takes a number of threads from 1 to " + std::to_string(MAX_JOBS), pszValue);
        return false;
    }
    if (const char* pszValue = OptionValue("--engine", argc, argv, i)) {
        if (ReadWord(pszValue, ENGINES, options.nEngine)) {
            return true;
        }
        strError = BadValue("--engine is fast or reference", pszValue);
        return false;
    }
    if (const char* pszValue = OptionValue("--format", argc, argv, i)) {
        if (ReadWord(pszValue, FORMATS, options.nFormat)) {
            options.bFormatGiven = true;
            return true;
        }
        strError = BadValue("--format is text or csv", pszValue);
        return false;
    }
    if (const char* pszValue = OptionValue("--replay", argc, argv, i)) {
        options.strReplay = pszValue;
        if (!options.strReplay.empty()) {
            return true;
        }
        strError = "--replay takes the name of the page to write";
        return false;
    }
    strError = "unknown option " + strArg;
    return false;
}

// A replay is the page of one search: it takes neither a trace nor a format of lines.
bool CheckReplay(const CSolveOptions& options, std::string& strError) {
    if (options.strReplay.empty()) {
        return true;
    }
    if (options.bTrace) {
        strError = "--replay writes a page, not a trace: not with --trace";
    } else if (options.bFormatGiven) {
        strError = "--replay prints its result as text: not with --format";
    } else if (options.puzzles.size() > 1) {
        strError = "--replay takes one PUZZLE, not " + std::to_string(options.puzzles.size());
    } else {
        return true;
    }
    return false;
}

} // namespace

bool ParseSolveOptions(int argc, const char* const* argv, CSolveOptions& options,
                       std::string& strError) {
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* pszArg = argv[i];
        if (!bOptionsEnded && std::strcmp(pszArg, "--") == 0) {
            bOptionsEnded = true;
        } else if (!bOptionsEnded && std::strcmp(pszArg, "-h") == 0) {
            // As nonagrid-remote takes it: "-h" is no puzzle text.
            options.bHelp = true;
        } else if (!bOptionsEnded && pszArg[0] == '-' && pszArg[1] == '-') {
            if (!ReadOption(argc, argv, i, options, strError)) {
                return false;
            }
        } else {
            options.puzzles.push_back(pszArg);
        }
    }
    if (options.bHelp) {
        return true;
    }
    if (options.bVersion) {
        if (!options.puzzles.empty()) {
            strError = "--version takes no PUZZLE, not '" + options.puzzles[0] + "'";
            return false;
        }
        return true;
    }
    if (options.bGrids && !options.bTrace) {
        strError = "--grids goes with --trace";
        return false;
    }
    return CheckReplay(options, strError);
}

} // namespace solve
