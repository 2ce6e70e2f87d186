#include "solve-cli/PuzzleRun.h"

#include "cli-common/OneLine.h"
#include "engine/SteppingSearch.h"
#include "puzzle/CellEntry.h"
#include "solve-cli/Interrupt.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace solve {

namespace {

// Steps between two looks at the progress and at Ctrl+C: some milliseconds of the search.
const std::int64_t STRETCH = 1 << 16;
// A search that goes on past this many steps (a few milliseconds) is split over the
// threads; most end well before, and starting the threads would cost more than they save.
const std::int64_t SPLIT_AFTER = 1 << 18;

} // namespace

CPuzzleRunner::CPuzzleRunner(const CSolveOptions& options, CProgress& progress, int nThread,
                             CSplitHelpers* pHelpers)
    : m_nMaxSteps(options.nMaxSteps),
      m_pHelpers(pHelpers),
      m_progress(progress),
      m_nRunning(progress.aRunning[nThread]),
      m_pSearch(MakeSearch(options.nEngine)) {}

const CRunResult& CPuzzleRunner::Run(const Grid& puzzle, const StepSink& onStep) {
    CRunResult& result = m_result;
    result.nEnd = RunEnd::Bad;
    result.nSteps = 0;
    result.grid = puzzle;
    result.strOutcome.clear();
    result.counts = CRunCounts();
    // A puzzle text holds digits and empty cells alone, so the window's reading of the cells
    // would pass; its check for a repeated digit is the one that can refuse the puzzle.
    EntryError error{};
    if (!FindDuplicate(puzzle, error)) {
        result.strOutcome.assign(error.szMessage,
                                 JoinLines(error.szMessage, std::strlen(error.szMessage)));
        return result;
    }
    m_pSearch->Start(puzzle);
    const auto start = std::chrono::steady_clock::now();
    CSplitEnd end;
    if (!Search(puzzle, result, onStep, end)) {
        end.nSteps = result.nSteps;
        end.counts = m_pSearch->GetCounts();
        end.grid = m_pSearch->GetShown();
        end.pszOutcome = m_pSearch->GetOutcome();
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    result.nSteps = end.nSteps;
    static_cast<CStepCounts&>(result.counts) = end.counts;
    result.counts.dMicroseconds = elapsed.count();
    result.grid = end.grid;
    const char* pszOutcome = end.pszOutcome;
    if (IsInterrupted()) {
        result.nEnd = RunEnd::Interrupted;
    } else if (pszOutcome == nullptr) {
        result.nEnd = RunEnd::CutShort;
        result.strOutcome.assign("Cut short after ")
            .append(std::to_string(result.nSteps))
            .append(" steps");
    } else {
        result.nEnd =
            std::strcmp(pszOutcome, OUTCOME_SOLVED) == 0 ? RunEnd::Solved : RunEnd::NoSolution;
        result.strOutcome = pszOutcome;
    }
    return result;
}

bool CPuzzleRunner::Report(std::int64_t nSteps, std::int64_t nRunSteps) {
    m_progress.nSteps.fetch_add(nSteps, std::memory_order_relaxed);
    m_nRunning.store(nRunSteps, std::memory_order_relaxed);
    return !IsInterrupted();
}

bool CPuzzleRunner::Search(const Grid& puzzle, CRunResult& result, const StepSink& onStep,
                           CSplitEnd& end) {
    CSearch& search = *m_pSearch;
    std::int64_t& nSteps = result.nSteps;
    std::int64_t nReported = 0;
    while (search.GetOutcome() == nullptr && nSteps < m_nMaxSteps) {
        if (nSteps - nReported >= STRETCH) {
            if (!Report(nSteps - nReported, nSteps)) {
                return false;
            }
            nReported = nSteps;
        }
        if (!onStep) {
            // A run with a bound stays on one thread: its cut is where one thread's steps are.
            CFastSearch* pSplittable = search.Splittable();
            if (nSteps >= SPLIT_AFTER && m_pHelpers != nullptr && m_nMaxSteps == MAX_STEPS &&
                pSplittable != nullptr) {
                m_nRunning.store(0, std::memory_order_relaxed);
                CSplitSearch split(*m_pHelpers, m_progress);
                end = split.Run(*pSplittable, puzzle, nSteps);
                return true;
            }
            nSteps += search.Steps(std::min(STRETCH, m_nMaxSteps - nSteps));
            continue;
        }
        ++nSteps;
        const CTraceStep step = search.TraceStep();
        onStep(nSteps, step, search.GetShown());
    }
    Report(nSteps - nReported, 0);
    return false;
}

} // namespace solve
