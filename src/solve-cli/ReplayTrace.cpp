#include "solve-cli/ReplayTrace.h"

namespace solve {

namespace {

// The page reads the change by these numbers.
static_assert(static_cast<int>(TraceChange::Placed) == 0 &&
                  static_cast<int>(TraceChange::Replaced) == 1 &&
                  static_cast<int>(TraceChange::Emptied) == 2 &&
                  static_cast<int>(TraceChange::Nothing) == 3 &&
                  static_cast<int>(TraceChange::Solved) == 4,
              "replay.html reads the changes as these numbers");

// A step's code, as the page reads it.
std::uint16_t ReplayCode(const CTraceStep& step) {
    const int nCell = CellIndex(step.nRow, step.nColumn);
    return static_cast<std::uint16_t>(static_cast<int>(step.change) << 11 | nCell << 4 |
                                      step.nValue);
}

} // namespace

CReplayTrace::CReplayTrace(const Grid& puzzle) : m_puzzle(puzzle) {
    Keep(puzzle, 0);
}

void CReplayTrace::Keep(const Grid& shown, int nDepth) {
    for (const std::int32_t nValue : shown) {
        m_kept.push_back(static_cast<std::uint8_t>(nValue));
    }
    m_kept.push_back(static_cast<std::uint8_t>(nDepth + 1));
}

void CReplayTrace::Add(const CTraceStep& step, const Grid& shown) {
    const std::uint16_t nCode = ReplayCode(step);
    m_steps.push_back(static_cast<std::uint8_t>(nCode & 0xFF));
    m_steps.push_back(static_cast<std::uint8_t>(nCode >> 8));
    if (Steps() % REPLAY_KEEP_EVERY == 0) {
        Keep(shown, step.nDepth);
    }
}

} // namespace solve
