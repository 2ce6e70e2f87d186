// One puzzle through the window's checks and the search, to its outcome or its step bound.
#pragma once

#include "solve-cli/Progress.h"
#include "solve-cli/Search.h"
#include "solve-cli/SplitSearch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace solve {

// How a puzzle's run ended, from best to worst: a batch's exit code is that of its worst.
enum class RunEnd { Solved, NoSolution, CutShort, Bad, Interrupted };

// What --summary tells of a run. Every count is 64 bits wide, as a run's steps are.
struct CRunCounts : CStepCounts {
    double dMicroseconds = 0;
};

struct CRunResult {
    RunEnd nEnd = RunEnd::Bad;
    std::int64_t nSteps = 0;
    Grid grid{};            // what the cells show after the last step
    std::string strOutcome; // on one line
    CRunCounts counts;
};

// Called after each step when the steps are traced: the step's number (from 1), what it did,
// and the cells after it.
using StepSink = std::function<void(std::int64_t nStep, const CTraceStep& step, const Grid& shown)>;

class CPuzzleRunner {
public:
    // The run's steps go to progress, as thread nThread's. A long search is split over
    // pHelpers' threads, when there are any.
    CPuzzleRunner(const CSolveOptions& options, CProgress& progress, int nThread,
                  CSplitHelpers* pHelpers = nullptr);

    // Checks the puzzle as the window does before its first step, then runs it; onStep, when
    // set, sees every step. The result is the runner's own, whose memory serves every puzzle:
    // it holds until the next run.
    const CRunResult& Run(const Grid& puzzle, const StepSink& onStep);

private:
    // Steps the run; true when it went on long enough to be split, and so ended in end.
    bool Search(const Grid& puzzle, CRunResult& result, const StepSink& onStep, CSplitEnd& end);
    // Takes a stretch of steps into the progress; false once Ctrl+C asks to stop.
    bool Report(std::int64_t nSteps, std::int64_t nRunSteps);

    std::int64_t m_nMaxSteps;
    CSplitHelpers* m_pHelpers;
    CProgress& m_progress;
    std::atomic<std::int64_t>& m_nRunning;
    std::unique_ptr<CSearch> m_pSearch; // built once for the whole batch
    CRunResult m_result;
};

} // namespace solve
