// How far the work has got, kept by the runs and read by the sign of life on another thread.
#pragma once

#include "solve-cli/SolveOptions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace solve {

struct CProgress {
    std::atomic<std::int64_t> nSteps{0}; // every run's steps so far
    std::atomic<std::int64_t> nDone{0};  // the puzzles whose lines are printed
    // The steps of the puzzle each thread runs now (0 between puzzles).
    std::atomic<std::int64_t> aRunning[MAX_JOBS] = {};
};

// Ctrl+C was pressed: the runs stop where they are and nothing more is printed. Set from a
// signal handler (or Windows' console handler thread).
bool IsInterrupted();
// Makes Ctrl+C set IsInterrupted instead of ending the process.
void CatchInterrupt();
// For the tests: as if Ctrl+C had been pressed (bStop) or not yet.
void SetInterrupted(bool bStop);
// A thread that Ctrl+C's signal never lands on, so that it reaches the thread that reads, and
// a read that waits for a terminal ends.
std::thread ThreadWithoutInterrupt(std::function<void()> run);

} // namespace solve
