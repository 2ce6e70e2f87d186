#include "SolveProgram.h"

#include "SolveBatch.h"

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
    if (options.bHelp) {
        std::fputs(USAGE, pOut);
        return EXIT_SOLVED;
    }
    const RunEnd nWorst = SolveAll(options, pIn, pOut, pErr);
    if (std::fflush(pOut) != 0) {
        std::fprintf(pErr, "nonagrid-solve: the results could not be written\n");
        return EXIT_BAD;
    }
    return ExitCodeOf(nWorst);
}

} // namespace solve
