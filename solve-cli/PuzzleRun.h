// One puzzle through the window's checks and the search, to its outcome or its step bound.
#pragma once

#include "engine/HeadlessSearch.h"

#include <functional>
#include <memory>
#include <string>

namespace solve {

// How a puzzle's run ended, from best to worst: a batch's exit code is that of its worst.
enum class RunEnd { Solved, NoSolution, CutShort, Bad };

// What --summary tells of a run.
struct CRunCounts {
    int nPlacements = 0; // digits written: placed and replaced
    int nDeadEnds = 0;   // fall-backs that show no change
    int nEmptied = 0;    // digits taken back
    int nDeepest = 0;    // the deepest level reached
    double dMicroseconds = 0;
};

struct CRunResult {
    RunEnd nEnd = RunEnd::Bad;
    int nSteps = 0;
    Grid grid{};            // what the cells show after the last step
    std::string strOutcome; // on one line
    CRunCounts counts;
};

// Called after each step when the steps are traced: the step's number (from 1), what it did,
// and the cells after it.
using StepSink = std::function<void(int nStep, const CTraceStep& step, const Grid& shown)>;

class CPuzzleRunner {
public:
    // bCount: tell each step apart, for the counts or a trace; a run that only needs its end
    // steps at the bare search's pace.
    CPuzzleRunner(int nMaxSteps, bool bCount);

    // Checks the puzzle as the window does before its first step, then runs it; onStep, when
    // set, sees every step.
    CRunResult Run(const Grid& puzzle, const StepSink& onStep);

private:
    void Search(CRunResult& result, const StepSink& onStep);

    int m_nMaxSteps;
    bool m_bCount;
    // Built once for the whole batch: its board stack is some 320 KiB.
    std::unique_ptr<CHeadlessSearch> m_pSearch;
};

} // namespace solve
