#include "solve-cli/SolveBatch.h"

#include "solve-cli/BatchPool.h"
#include "solve-cli/Console.h"
#include "solve-cli/Interrupt.h"
#include "solve-cli/Processors.h"
#include "solve-cli/PuzzleInput.h"
#include "solve-cli/Report.h"
#include "solve-cli/SignOfLife.h"

#include <algorithm>
#include <memory>

namespace solve {

RunEnd SolveAll(const CSolveOptions& options, std::FILE* pIn, COutput& out, std::FILE* pErr) {
    CReport report(options, out);
    CProgress progress;
    CSignOfLife sign(out, pErr, progress, IsTerminal(pErr));
    RunEnd nWorst = RunEnd::Solved;
    const PrintOne print = [&](RunEnd nEnd, const std::string& strLine) {
        const CSignOfLife::CLineGuard guard(sign);
        if (!strLine.empty()) {
            out.Write(strLine);
        }
        progress.nDone.fetch_add(1);
        nWorst = std::max(nWorst, nEnd);
    };
    const auto run = [&](const CPuzzleIn& puzzle, CPuzzleRunner& runner) -> const CRunResult& {
        if (!options.bTrace) {
            return runner.Run(puzzle.grid, StepSink());
        }
        return runner.Run(puzzle.grid,
                          [&](std::int64_t nStep, const CTraceStep& step, const Grid& shown) {
                              const CSignOfLife::CLineGuard guard(sign);
                              report.Step(puzzle.strSource, nStep, step, shown);
                          });
    };
    // All that each puzzle needs but the writing is done here, on the thread that solves it.
    const SolveOne solve = [&](CPuzzleIn& puzzle, CPuzzleRunner& runner, std::string& strLine) {
        ReadPuzzle(puzzle);
        const bool bInterrupted = IsInterrupted();
        if (!bInterrupted && puzzle.bRead) {
            const CRunResult& result = run(puzzle, runner);
            report.ResultLine(puzzle.strSource, result, true, strLine);
            return result.nEnd;
        }
        CRunResult unrun;
        if (bInterrupted) {
            unrun.nEnd = RunEnd::Interrupted;
        } else {
            unrun.strOutcome = puzzle.strFault;
        }
        report.ResultLine(puzzle.strSource, unrun, puzzle.bRead, strLine);
        return unrun.nEnd;
    };
    // A trace is printed as its steps are taken: one puzzle at a time.
    const int nJobs = options.bTrace ? 1 : JobsFor(options);
    std::unique_ptr<CPuzzleRunner> pRunner;
    std::unique_ptr<CBatchPool> pPool;
    if (nJobs == 1) {
        pRunner = std::make_unique<CPuzzleRunner>(options, progress, 0);
    } else {
        pPool = std::make_unique<CBatchPool>(options, progress, nJobs, solve, print);
    }
    std::string strLine;
    const PuzzleSink take = [&](CPuzzleIn& puzzle) {
        if (IsInterrupted()) {
            return;
        }
        progress.nTaken.fetch_add(1);
        if (pPool) {
            pPool->Add(puzzle);
            return;
        }
        const RunEnd nEnd = solve(puzzle, *pRunner, strLine);
        if (nEnd != RunEnd::Interrupted) {
            print(nEnd, strLine);
        }
    };
    report.Begin();
    for (std::size_t i = 0; i < options.puzzles.size() && !IsInterrupted(); ++i) {
        ReadArgument(options.puzzles[i], static_cast<int>(i + 1), pIn, take);
    }
    pPool.reset();
    return IsInterrupted() ? RunEnd::Interrupted : nWorst;
}

} // namespace solve
