#include "solve-cli/SolveProgram.h"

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
        return EXIT_INTERRUPTED;
    default:
        return EXIT_BAD;
    }
}

} // namespace

int RunSolve(int argc, const char* const* argv, std::FILE* pIn, std::FILE* pOut, std::FILE* pErr) {
    CSolveOptions options;
    std::string strError;
    if (!ParseSolveOptions(argc, argv, options, strError)) {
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
