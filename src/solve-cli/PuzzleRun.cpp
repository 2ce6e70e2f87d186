#include "solve-cli/PuzzleRun.h"

#include "cli-common/OneLine.h"
#include "engine/SteppingSearch.h"
#include "puzzle/CellEntry.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace solve {

namespace {

// Steps between two looks at the progress and at Ctrl+C: some milliseconds of the search.
const std::int64_t STRETCH = 1 << 16;

void Count(const CTraceStep& step, CRunCounts& counts) {
    switch (step.change) {
    case TraceChange::Placed:
    case TraceChange::Replaced:
        ++counts.nPlacements;
        break;
    case TraceChange::Emptied:
        ++counts.nEmptied;
        break;
    case TraceChange::Nothing:
        ++counts.nDeadEnds;
        break;
    default:
        break;
    }
    counts.nDeepest = std::max(counts.nDeepest, step.nDepth);
}

} // namespace

CPuzzleRunner::CPuzzleRunner(const CSolveOptions& options, CProgress& progress, int nThread)
    : m_nMaxSteps(options.nMaxSteps),
      m_bCount(options.bTrace || options.bSummary),
      m_progress(progress),
      m_nRunning(progress.aRunning[nThread]),
      m_pSearch(MakeSearch(options.nEngine)) {}

CRunResult CPuzzleRunner::Run(const Grid& puzzle, const StepSink& onStep) {
    CRunResult result;
    result.grid = puzzle;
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
    Search(result, onStep);
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    result.counts.dMicroseconds = elapsed.count();
    result.grid = m_pSearch->GetShown();
    const char* pszOutcome = m_pSearch->GetOutcome();
    if (IsInterrupted()) {
        result.nEnd = RunEnd::Interrupted;
    } else if (pszOutcome == nullptr) {
        result.nEnd = RunEnd::CutShort;
        result.strOutcome = "Cut short after " + std::to_string(result.nSteps) + " steps";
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

void CPuzzleRunner::Search(CRunResult& result, const StepSink& onStep) {
    CSearch& search = *m_pSearch;
    std::int64_t& nSteps = result.nSteps;
    std::int64_t nReported = 0;
    while (search.GetOutcome() == nullptr && nSteps < m_nMaxSteps) {
        if (nSteps - nReported >= STRETCH) {
            if (!Report(nSteps - nReported, nSteps)) {
                return;
            }
            nReported = nSteps;
        }
        if (!m_bCount) {
            nSteps += search.Steps(std::min(STRETCH, m_nMaxSteps - nSteps));
            continue;
        }
        ++nSteps;
        const CTraceStep step = search.TraceStep();
        Count(step, result.counts);
        if (onStep) {
            onStep(nSteps, step, search.GetShown());
        }
    }
    Report(nSteps - nReported, 0);
}

} // namespace solve
