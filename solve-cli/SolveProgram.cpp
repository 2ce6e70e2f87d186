#include "SolveProgram.h"

#include "Output.h"
#include "PuzzleInput.h"
#include "PuzzleRun.h"
#include "Report.h"
#include "SolveOptions.h"

#include <algorithm>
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
    default:
        return EXIT_BAD;
    }
}

// Runs every puzzle of every PUZZLE as it is read, and returns the worst end.
RunEnd SolveAll(const CSolveOptions& options, std::FILE* pIn, COutput& out) {
    CReport report(options, out);
    CPuzzleRunner runner(options.nMaxSteps, options.bTrace || options.bSummary);
    RunEnd nWorst = RunEnd::Solved;
    report.Begin();
    const PuzzleSink runOne = [&](const CPuzzleIn& puzzle) {
        CRunResult result;
        if (puzzle.bRead) {
            StepSink onStep;
            if (options.bTrace) {
                onStep = [&](int nStep, const CTraceStep& step, const Grid& shown) {
                    report.Step(puzzle.strSource, nStep, step, shown);
                };
            }
            result = runner.Run(puzzle.grid, onStep);
        } else {
            result.strOutcome = puzzle.strFault;
        }
        report.Result(puzzle.strSource, result, puzzle.bRead);
        nWorst = std::max(nWorst, result.nEnd);
    };
    for (std::size_t i = 0; i < options.puzzles.size(); ++i) {
        ReadArgument(options.puzzles[i], static_cast<int>(i + 1), pIn, runOne);
    }
    return nWorst;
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
    } else {
        nWorst = SolveAll(options, pIn, out);
    }
    if (!out.Finish(strError)) {
        std::fprintf(pErr, "nonagrid-solve: the results could not be written: %s\n",
                     strError.c_str());
        return EXIT_BAD;
    }
    return ExitCodeOf(nWorst);
}

} // namespace solve
