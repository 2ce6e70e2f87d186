#include "SolveBatch.h"

#include "BatchPool.h"
#include "Console.h"
#include "PuzzleInput.h"
#include "Report.h"
#include "SignOfLife.h"

#include <algorithm>
#include <memory>

namespace solve {

int JobsFor(const CSolveOptions& options) {
    if (options.nJobs > 0) {
        return options.nJobs;
    }
    const unsigned nProcessors = std::thread::hardware_concurrency();
    return static_cast<int>(std::min<unsigned>(std::max(nProcessors, 1u), MAX_JOBS));
}

RunEnd SolveAll(const CSolveOptions& options, std::FILE* pIn, COutput& out, std::FILE* pErr) {
    CReport report(options, out);
    CProgress progress;
    CSignOfLife sign(out, pErr, progress, IsTerminal(pErr));
    RunEnd nWorst = RunEnd::Solved;
    const PrintOne print = [&](const CPuzzleIn& puzzle, const CRunResult& result) {
        const CSignOfLife::CLineGuard guard(sign);
        report.Result(puzzle.strSource, result, puzzle.bRead);
        progress.nDone.fetch_add(1);
        nWorst = std::max(nWorst, result.nEnd);
    };
    const SolveOne solve = [&](const CPuzzleIn& puzzle, CPuzzleRunner& runner) {
        CRunResult result;
        if (IsInterrupted()) {
            result.nEnd = RunEnd::Interrupted;
        } else if (!puzzle.bRead) {
            result.strOutcome = puzzle.strFault;
        } else if (!options.bTrace) {
            result = runner.Run(puzzle.grid, StepSink());
        } else {
            result = runner.Run(puzzle.grid,
                                [&](std::int64_t nStep, const CTraceStep& step, const Grid& shown) {
                                    const CSignOfLife::CLineGuard guard(sign);
                                    report.Step(puzzle.strSource, nStep, step, shown);
                                });
        }
        return result;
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
    const PuzzleSink take = [&](const CPuzzleIn& puzzle) {
        if (IsInterrupted()) {
            return;
        }
        if (pPool) {
            pPool->Add(puzzle);
            return;
        }
        const CRunResult result = solve(puzzle, *pRunner);
        if (result.nEnd != RunEnd::Interrupted) {
            print(puzzle, result);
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
