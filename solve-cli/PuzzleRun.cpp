#include "PuzzleRun.h"

#include "input/OneLine.h"
#include "puzzle/CellEntry.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace solve {

namespace {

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

CPuzzleRunner::CPuzzleRunner(int nMaxSteps, bool bCount)
    : m_nMaxSteps(nMaxSteps),
      m_bCount(bCount),
      m_pSearch(std::make_unique<CHeadlessSearch>(Grid{})) {}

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
    m_pSearch->SetPuzzle(puzzle);
    const auto start = std::chrono::steady_clock::now();
    Search(result, onStep);
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    result.counts.dMicroseconds = elapsed.count();
    result.grid = m_pSearch->GetShown();
    const char* pszOutcome = m_pSearch->GetOutcome();
    if (pszOutcome == nullptr) {
        result.nEnd = RunEnd::CutShort;
        result.strOutcome = "Cut short after " + std::to_string(result.nSteps) + " steps";
    } else {
        result.nEnd =
            std::strcmp(pszOutcome, OUTCOME_SOLVED) == 0 ? RunEnd::Solved : RunEnd::NoSolution;
        result.strOutcome = pszOutcome;
    }
    return result;
}

void CPuzzleRunner::Search(CRunResult& result, const StepSink& onStep) {
    CHeadlessSearch& search = *m_pSearch;
    search.Start();
    while (search.GetOutcome() == nullptr && result.nSteps < m_nMaxSteps) {
        ++result.nSteps;
        if (!m_bCount) {
            search.OnStep();
            continue;
        }
        const CTraceStep step = search.TraceStep();
        Count(step, result.counts);
        if (onStep) {
            onStep(result.nSteps, step, search.GetShown());
        }
    }
}

} // namespace solve
