#include "solve-cli/SolveProgram.h"

#include "solve-cli/Console.h"
#include "solve-cli/Interrupt.h"
#include "solve-cli/Output.h"
#include "solve-cli/Replay.h"
#include "solve-cli/SolveBatch.h"

#include <string>

namespace solve {

namespace {

int ExitCodeOf(RunEnd nWorst) {
    switch (nWorst) {
    case RunEnd::Solved:
        return EXIT_SOLVED;
    case RunEnd::NoSolution:
        return EXIT_NO_SOLUTION;
    case RunEnd::CutShort:
        return EXIT_CUT_SHORT;
    case RunEnd::Interrupted:
        return StopExitCode();
    default:
        return EXIT_BAD;
    }
}

// With no PUZZLE, standard input is read as "-" is, when it is not a terminal, as sort and cat
// read it; false with the usage fault at a terminal, where a user more likely forgot the
// PUZZLE. bNothing: the input is empty, and nothing is printed.
bool TakeInputByDefault(CSolveOptions& options, std::FILE* pIn, bool& bNothing,
                        std::string& strError) {
    bNothing = false;
    if (!options.puzzles.empty() || options.bHelp || options.bVersion) {
        return true;
    }
    if (IsTerminal(pIn)) {
        strError = "no puzzle given";
        return false;
    }
    options.puzzles.push_back("-");
    const int nFirst = std::getc(pIn);
    if (nFirst != EOF) {
        std::ungetc(nFirst, pIn);
    }
    // A read that failed, or was stopped, is the batch's to tell.
    bNothing = nFirst == EOF && std::ferror(pIn) == 0;
    return true;
}

} // namespace

int RunSolve(int argc, const char* const* argv, std::FILE* pIn, std::FILE* pOut, std::FILE* pErr) {
    CSolveOptions options;
    std::string strError;
    bool bNothing = false;
    if (!ParseSolveOptions(argc, argv, options, strError) ||
        !TakeInputByDefault(options, pIn, bNothing, strError)) {
        std::fprintf(pErr, "nonagrid-solve: %s (nonagrid-solve --help says how it is used)\n",
                     strError.c_str());
        return EXIT_BAD;
    }
    COutput out(pOut);
    RunEnd nWorst = RunEnd::Solved;
    if (options.bHelp) {
        out.Write(USAGE);
    } else if (options.bVersion) {
        out.Write(VERSION);
    } else if (bNothing) {
        // An empty standard input read by default prints nothing, as an empty input of sort.
    } else if (!options.strReplay.empty()) {
        nWorst = SolveForReplay(options, MAX_REPLAY_STEPS, pIn, out, pErr);
    } else {
        nWorst = SolveAll(options, pIn, out, pErr);
    }
    if (!out.Finish(strError)) {
        std::fprintf(pErr, "nonagrid-solve: the results could not be written: %s\n",
                     strError.c_str());
        return EXIT_BAD;
    }
    return ExitCodeOf(nWorst);
}

} // namespace solve
