// The cost of the solving core: one step of the search, and a whole run to its end, with a
// window that does nothing, on the worked example and on a puzzle that needs thousands of
// fall-backs.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/HeadlessSearch.h"
#include "testkit/fixtures/PuzzleFile.h"

namespace {

using support::LoadPuzzle;

// One step per iteration; a run that ends is started again, which adds one start in every
// run's worth of steps (44 on the worked example, 9607 on hard-17).
void BM_Step(benchmark::State& state, const char* pszPuzzle) {
    auto pSearch = std::make_unique<CHeadlessSearch>(LoadPuzzle(pszPuzzle));
    pSearch->Start();
    for (auto _ : state) {
        pSearch->OnStep();
        benchmark::DoNotOptimize(pSearch->GetProgress());
        if (pSearch->GetOutcome() != nullptr) {
            pSearch->Start();
        }
    }
}

// A whole run per iteration: the start and every step to "Puzzle is Solved".
void BM_Run(benchmark::State& state, const char* pszPuzzle) {
    auto pSearch = std::make_unique<CHeadlessSearch>(LoadPuzzle(pszPuzzle));
    std::int64_t nSteps = 0;
    for (auto _ : state) {
        pSearch->Start();
        while (pSearch->GetOutcome() == nullptr) {
            pSearch->OnStep();
            ++nSteps;
        }
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(nSteps), benchmark::Counter::kAvgIterations);
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(nSteps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_Step, worked_example, "worked-example");
BENCHMARK_CAPTURE(BM_Step, hard_17, "hard-17");
BENCHMARK_CAPTURE(BM_Run, worked_example, "worked-example")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Run, hard_17, "hard-17")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
