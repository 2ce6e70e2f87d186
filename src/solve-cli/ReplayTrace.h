// A search kept for its replay page: two bytes a step (the change, the cell and its value), and
// the grid with the depth every few thousand steps, so that the page reaches any step by
// replaying at most that many from the grid kept before it.
#pragma once

#include "engine/StepTrace.h"

#include <cstdint>
#include <vector>

namespace solve {

// Steps between two kept grids.
const int REPLAY_KEEP_EVERY = 4096;

class CReplayTrace {
public:
    explicit CReplayTrace(const Grid& puzzle);

    // The next step and the cells after it.
    void Add(const CTraceStep& step, const Grid& shown);

    std::int64_t Steps() const { return static_cast<std::int64_t>(m_steps.size() / 2); }
    const Grid& Puzzle() const { return m_puzzle; }
    // Each step as a 16-bit code: the change in bits 11 to 13, the cell in 4 to 10, the value
    // in 0 to 3; little-endian, two bytes each.
    const std::vector<std::uint8_t>& StepBytes() const { return m_steps; }
    // The kept grids, for steps 0, REPLAY_KEEP_EVERY, 2 × REPLAY_KEEP_EVERY, …: 82 bytes each,
    // the 81 cells (0 empty), then the depth + 1.
    const std::vector<std::uint8_t>& KeptBytes() const { return m_kept; }

private:
    void Keep(const Grid& shown, int nDepth);

    Grid m_puzzle;
    std::vector<std::uint8_t> m_steps;
    std::vector<std::uint8_t> m_kept;
};

} // namespace solve
