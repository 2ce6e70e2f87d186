// How far the work has got, kept by the runs and read by the sign of life on another thread.
#pragma once

#include "solve-cli/SolveOptions.h"

#include <atomic>
#include <cstdint>

namespace solve {

struct CProgress {
    std::atomic<std::int64_t> nSteps{0}; // every run's steps so far
    std::atomic<std::int64_t> nTaken{0}; // the puzzles read and handed on to be solved
    std::atomic<std::int64_t> nDone{0};  // the puzzles whose lines are printed
    // The steps of the puzzle each thread runs now (0 between puzzles).
    std::atomic<std::int64_t> aRunning[MAX_JOBS] = {};
};

} // namespace solve
