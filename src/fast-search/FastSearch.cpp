#include "fast-search/FastSearch.h"

#include "engine/SteppingSearch.h"

// The hot loop's helpers, each a few board operations: a call would cost as much as their work.
#define ALWAYS_INLINE inline __attribute__((always_inline))

namespace {

const std::uint32_t ALL_VALUES = (1u << GRID_SIDE) - 1;

inline CCells And(const CCells& a, const CCells& b) {
    return {a.lo & b.lo, a.hi & b.hi};
}
inline CCells Or(const CCells& a, const CCells& b) {
    return {a.lo | b.lo, a.hi | b.hi};
}
inline CCells Xor(const CCells& a, const CCells& b) {
    return {a.lo ^ b.lo, a.hi ^ b.hi};
}
inline CCells AndNot(const CCells& a, const CCells& b) {
    return {a.lo & ~b.lo, a.hi & ~b.hi};
}
inline bool Any(const CCells& a) {
    return (a.lo | a.hi) != 0;
}
// The first cell of a set that holds one. Selects, not a branch: which word holds it is no
// more predictable than the search.
inline int Lowest(const CCells& a) {
    const bool bLo = a.lo != 0;
    return __builtin_ctzll(bLo ? a.lo : a.hi) + (bLo ? 0 : 64);
}
inline CCells CellBit(int k) {
    return k < 64 ? CCells{std::uint64_t{1} << k, 0} : CCells{0, std::uint64_t{1} << (k - 64)};
}

// Where each cell lies and which cells share a row, a column or a Macro Cell with it, worked
// out once.
struct CTables {
    std::uint8_t aRow[GRID_CELLS];
    std::uint8_t aCol[GRID_CELLS];
    std::uint8_t aBox[GRID_CELLS];
    CCells aBits[GRID_CELLS]; // the cell alone: a load, where working it out takes a branch
    CCells aPeers[GRID_CELLS];

    CTables() : aRow{}, aCol{}, aBox{}, aBits{}, aPeers{} {
        for (int k = 0; k < GRID_CELLS; ++k) {
            aRow[k] = static_cast<std::uint8_t>(CellRow(k));
            aCol[k] = static_cast<std::uint8_t>(CellCol(k));
            aBox[k] = static_cast<std::uint8_t>(MacroStart(CellRow(k)) + CellCol(k) / 3);
            aBits[k] = CellBit(k);
        }
        for (int k = 0; k < GRID_CELLS; ++k) {
            for (int j = 0; j < GRID_CELLS; ++j) {
                if (j != k && (aRow[j] == aRow[k] || aCol[j] == aCol[k] || aBox[j] == aBox[k])) {
                    aPeers[k] = Or(aPeers[k], CellBit(j));
                }
            }
        }
    }
};

const CTables TABLES;

} // namespace

CFastSearch::CFastSearch()
    : m_grid{},
      m_rows{},
      m_cols{},
      m_boxes{},
      m_empty{},
      m_open{},
      m_count{},
      m_levels{},
      m_nDepth(0),
      m_nFilled(0),
      m_pszOutcome(nullptr),
      m_counts{},
      m_nBase(0),
      m_bTask(false),
      m_bTaskDone(false),
      m_nArrival(-1) {}

void CFastSearch::Start(const Grid& puzzle) {
    m_grid = puzzle;
    for (int i = 0; i < GRID_SIDE; ++i) {
        m_rows[i] = m_cols[i] = m_boxes[i] = 0;
    }
    // Each value is open in the empty cells that see no given of it, and each cell's count is
    // the sum of those boards. Every cell is taken the same way, a digit or not (an empty cell
    // adds no bit to its units and its peers to slot 0, which no value reads): where the givens
    // lie is no more predictable than a search.
    CCells seen[GRID_SIDE + 1] = {};
    m_empty = CCells{0, 0};
    for (int k = 0; k < GRID_CELLS; ++k) {
        const std::int32_t nValue = puzzle[k];
        const std::uint32_t nBit = (1u << nValue) >> 1;
        m_rows[TABLES.aRow[k]] |= nBit;
        m_cols[TABLES.aCol[k]] |= nBit;
        m_boxes[TABLES.aBox[k]] |= nBit;
        seen[nValue] = Or(seen[nValue], TABLES.aPeers[k]);
        const std::uint64_t nEmpty = 0 - static_cast<std::uint64_t>(nValue == 0);
        m_empty = Or(m_empty, CCells{TABLES.aBits[k].lo & nEmpty, TABLES.aBits[k].hi & nEmpty});
    }
    m_nFilled = GRID_CELLS - __builtin_popcountll(m_empty.lo) - __builtin_popcountll(m_empty.hi);
    for (CCells& slice : m_count) {
        slice = CCells{0, 0};
    }
    for (int v = 0; v < GRID_SIDE; ++v) {
        m_open[v] = AndNot(m_empty, seen[v + 1]);
        Raise(m_open[v]);
    }
    m_nDepth = 0;
    m_pszOutcome = nullptr;
    m_counts = CStepCounts{};
    m_nBase = 0;
    m_bTask = false;
    m_bTaskDone = false;
    m_nArrival = -1;
    Analyse(m_levels[0]);
}

bool CFastSearch::Split(int nTask, CSplit& split) {
    if (m_pszOutcome != nullptr || m_bTaskDone) {
        return false;
    }
    for (int j = m_nBase; j < m_nDepth; ++j) {
        CLevel& level = m_levels[j];
        if (level.nCandidates == 0) {
            continue;
        }
        // The cells of this level and those above it are empty where the level began.
        split.grid = m_grid;
        for (int i = j; i <= m_nDepth; ++i) {
            if (!m_levels[i].bFull) {
                split.grid[m_levels[i].nCell] = 0;
            }
        }
        split.nDepth = j;
        split.nCandidates = level.nCandidates;
        level.nCandidates = 0;
        level.nTask = nTask;
        level.bStop = true;
        return true;
    }
    return false;
}

void CFastSearch::StartTask(const CSplit& split) {
    Start(split.grid);
    m_levels[split.nDepth] = m_levels[0];
    m_nDepth = split.nDepth;
    m_nBase = split.nDepth;
    m_bTask = true;
    CLevel& level = m_levels[m_nDepth];
    level.nCandidates &= split.nCandidates;
    level.bStop = true;
}

void CFastSearch::GetLastAtStart(int& nCell, std::int32_t& nValue) const {
    const CLevel& level = m_levels[0];
    nCell = level.nCell;
    nValue = level.nCandidates != 0 ? 32 - __builtin_clz(level.nCandidates) : m_grid[nCell];
}

int CFastSearch::TakeArrival() {
    const int nTask = m_nArrival;
    m_nArrival = -1;
    return nTask;
}

// The counts of the cells go down by one, a borrow rippling up the bit slices.
ALWAYS_INLINE void CFastSearch::Lower(const CCells& cells) {
    CCells borrow = cells;
    for (CCells& slice : m_count) {
        const CCells was = slice;
        slice = Xor(slice, borrow);
        borrow = AndNot(borrow, was);
    }
}

ALWAYS_INLINE void CFastSearch::Raise(const CCells& cells) {
    CCells carry = cells;
    for (CCells& slice : m_count) {
        const CCells next = And(slice, carry);
        slice = Xor(slice, carry);
        carry = next;
    }
}

// The value goes into the empty cell k: it is no longer open in the cells of lowered (its
// neighbours where it was), whose counts go down by one.
ALWAYS_INLINE void CFastSearch::Apply(int k, std::int32_t nValue, const CCells& lowered) {
    const std::uint32_t nBit = 1u << (nValue - 1);
    m_rows[TABLES.aRow[k]] |= nBit;
    m_cols[TABLES.aCol[k]] |= nBit;
    m_boxes[TABLES.aBox[k]] |= nBit;
    m_open[nValue - 1] = Xor(m_open[nValue - 1], lowered);
    Lower(lowered);
    m_empty = Xor(m_empty, TABLES.aBits[k]);
}

ALWAYS_INLINE void CFastSearch::Undo(int k, std::int32_t nValue, const CCells& lowered) {
    const std::uint32_t nKeep = ~(1u << (nValue - 1));
    m_rows[TABLES.aRow[k]] &= nKeep;
    m_cols[TABLES.aCol[k]] &= nKeep;
    m_boxes[TABLES.aBox[k]] &= nKeep;
    m_open[nValue - 1] = Or(m_open[nValue - 1], lowered);
    Raise(lowered);
    m_empty = Or(m_empty, TABLES.aBits[k]);
}

// The window's scan picks the first empty cell whose count of open values is strictly below
// every count before it, and ends at a cell without any: the first cell of the lowest count.
// The lowest count's cells are found from its highest bit down, keeping at each bit the cells
// that lack it whenever some do.
ALWAYS_INLINE void CFastSearch::Analyse(CLevel& level) const {
    level.nTask = -1;
    level.bStop = false;
    level.bFull = !Any(m_empty);
    CCells lowest = m_empty;
    std::uint32_t nLowest = 0;
    for (int i = 3; i >= 0; --i) {
        const CCells without = AndNot(lowest, m_count[i]);
        const bool bSome = Any(without);
        lowest = bSome ? without : lowest;
        nLowest |= bSome ? 0u : 1u << i;
    }
    if (level.bFull || nLowest == 0) {
        level.nCell = level.bFull ? 0 : Lowest(lowest);
        level.nCandidates = 0;
        return;
    }
    level.ones = nLowest == 1 ? lowest : CCells{0, 0};
    const int k = Lowest(lowest);
    level.nCell = k;
    level.nCandidates =
        ~(m_rows[TABLES.aRow[k]] | m_cols[TABLES.aCol[k]] | m_boxes[TABLES.aBox[k]]) & ALL_VALUES;
}

CTraceStep CFastSearch::TraceStep() {
    CTraceStep step{m_nFilled, TraceChange::Nothing, 0, 0, 0, m_nDepth};
    if (m_pszOutcome != nullptr) {
        step.change = m_nDepth < 0 ? TraceChange::Nothing : TraceChange::Solved;
        return step;
    }
    Run<true>(1, step);
    return step;
}

std::int64_t CFastSearch::Steps(std::int64_t nMax) {
    CTraceStep unused{};
    return m_pszOutcome == nullptr && !m_bTaskDone ? Run<false>(nMax, unused) : 0;
}

// The one loop of the search. Traced, it takes one step at a time and describes it; counting,
// it takes a dead-end child's placement and fall-back, or a last placement and the step that
// finds the grid full, together, as long as the bound leaves room for both.
template <bool TRACE> std::int64_t CFastSearch::Run(std::int64_t nMax, CTraceStep& step) {
    // Locals, not members: a store to a cell may be a store to any member of that type, and
    // would have them read again.
    CStepCounts counts = m_counts;
    std::int32_t nDepth = m_nDepth;
    std::int32_t nFilled = m_nFilled;
    std::int64_t nSteps = 0;
    while (nSteps < nMax) {
        CLevel& level = m_levels[nDepth];
        ++nSteps;
        const int k = level.nCell;
        if (level.nCandidates == 0) {
            if (level.bStop) {
                --nSteps;
                if (level.nTask >= 0) {
                    m_nArrival = level.nTask;
                    level.nTask = -1;
                    level.bStop = m_bTask && nDepth == m_nBase;
                } else {
                    m_bTaskDone = true;
                }
                break;
            }
            if (level.bFull) {
                m_pszOutcome = OUTCOME_SOLVED;
                if (TRACE) {
                    step.change = TraceChange::Solved;
                }
                break;
            }
            // Falling back past level 0 leaves the cells as they are; any other fall-back
            // shows the grid of the level below, which lacks this level's digit.
            if (--nDepth < 0) {
                ++counts.nDeadEnds;
                m_pszOutcome = OUTCOME_NO_SOLUTION;
            } else if (m_grid[k] != 0) {
                m_grid[k] = 0;
                --nFilled;
                ++counts.nEmptied;
                if (TRACE) {
                    step = CTraceStep{
                        step.nProgress, TraceChange::Emptied, TABLES.aRow[k], TABLES.aCol[k], 0,
                        nDepth};
                }
            } else {
                ++counts.nDeadEnds;
            }
            if (TRACE) {
                step.nDepth = nDepth;
            }
            if (nDepth < 0) {
                break;
            }
            // The level below gets its boards back as its child goes: undone here, where it
            // always has a placement applied, rather than asked at every step.
            const CLevel& parent = m_levels[nDepth];
            Undo(parent.nCell, parent.nApplied, parent.placed);
            continue;
        }
        const std::int32_t nValue = __builtin_ctz(level.nCandidates) + 1;
        level.nCandidates &= level.nCandidates - 1;
        ++counts.nPlacements;
        if (nDepth + 1 > counts.nDeepest) {
            counts.nDeepest = nDepth + 1;
        }
        if (TRACE) {
            step = CTraceStep{
                step.nProgress, m_grid[k] != 0 ? TraceChange::Replaced : TraceChange::Placed,
                TABLES.aRow[k], TABLES.aCol[k],
                nValue,         nDepth + 1};
        }
        if (m_grid[k] == 0) {
            ++nFilled;
        }
        m_grid[k] = nValue;
        const CCells lowered = And(And(TABLES.aPeers[k], m_open[nValue - 1]), m_empty);
        if (!TRACE && nSteps < nMax) {
            // A neighbour whose one open value this was: the child falls back at once.
            if (Any(And(lowered, level.ones))) {
                ++nSteps;
                ++counts.nDeadEnds;
                continue;
            }
            if (nFilled == GRID_CELLS) {
                ++nSteps;
                ++nDepth;
                m_pszOutcome = OUTCOME_SOLVED;
                break;
            }
        }
        Apply(k, nValue, lowered);
        level.nApplied = nValue;
        level.placed = lowered;
        ++nDepth;
        Analyse(m_levels[nDepth]);
    }
    m_nDepth = nDepth;
    m_nFilled = nFilled;
    m_counts = counts;
    return nSteps;
}
