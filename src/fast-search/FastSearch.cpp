#include "fast-search/FastSearch.h"

#include "engine/SteppingSearch.h"

namespace {

// Each cell alone and the cells that share a row, a column or a Macro Cell with it, worked
// out once.
struct CTables {
    CCells aBits[GRID_CELLS]; // a load, where working the cell's bit out takes a branch
    CCells aPeers[GRID_CELLS];

    CTables() : aBits{}, aPeers{} {
        for (int k = 0; k < GRID_CELLS; ++k) {
            aBits[k][k / 64] = std::uint64_t{1} << k % 64;
        }
        for (int k = 0; k < GRID_CELLS; ++k) {
            for (int j = 0; j < GRID_CELLS; ++j) {
                const bool bRow = CellRow(j) == CellRow(k);
                const bool bCol = CellCol(j) == CellCol(k);
                const bool bBox = MacroStart(CellRow(j)) == MacroStart(CellRow(k)) &&
                                  MacroStart(CellCol(j)) == MacroStart(CellCol(k));
                if (j != k && (bRow || bCol || bBox)) {
                    aPeers[k] |= aBits[j];
                }
            }
        }
    }
};

const CTables TABLES;

} // namespace

CFastSearch::CFastSearch()
    : m_grid{},
      m_boards{},
      m_open{},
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
    // Each value is open in the empty cells that see no given of it, and each cell's count is
    // the sum of those boards. Every cell is taken the same way, a digit or not (an empty cell
    // adds its peers to slot 0, which no value reads): where the givens lie is no more
    // predictable than a search.
    CCells seen[GRID_SIDE + 1] = {};
    CCells empty = {};
    for (int k = 0; k < GRID_CELLS; ++k) {
        const std::int32_t nValue = puzzle[k];
        seen[nValue] |= TABLES.aPeers[k];
        const std::uint64_t nEmpty = 0 - static_cast<std::uint64_t>(nValue == 0);
        empty |= TABLES.aBits[k] & CCells{nEmpty, nEmpty};
    }
    m_nFilled = GRID_CELLS - __builtin_popcountll(empty[0]) - __builtin_popcountll(empty[1]);
    m_boards = CBoards{empty, {}};
    for (int v = 0; v < GRID_SIDE; ++v) {
        m_open[v] = empty & ~seen[v + 1];
        Raise(m_boards.counts, m_open[v]);
    }
    m_nDepth = 0;
    m_pszOutcome = nullptr;
    m_counts = CStepCounts{};
    m_nBase = 0;
    m_bTask = false;
    m_bTaskDone = false;
    m_nArrival = -1;
    Analyse(m_boards, m_levels[0]);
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

// The value goes into the empty cell k: it is no longer open in the cells of lowered (its
// neighbours where it was), whose counts go down by one.
FAST_SEARCH_INLINE void CFastSearch::Apply(CBoards& boards, int k, std::int32_t nValue,
                                           const CCells& lowered) {
    m_open[nValue - 1] ^= lowered;
    Lower(boards.counts, lowered);
    boards.empty ^= TABLES.aBits[k];
}

FAST_SEARCH_INLINE void CFastSearch::Undo(CBoards& boards, int k, std::int32_t nValue,
                                          const CCells& lowered) {
    m_open[nValue - 1] |= lowered;
    Raise(boards.counts, lowered);
    boards.empty |= TABLES.aBits[k];
}

// The values open in the empty cell k, bit v - 1 for value v: read off the boards, which are
// already at hand, rather than kept for each row, column and Macro Cell as well, which each
// placement and fall-back would write just before the next step reads them.
FAST_SEARCH_INLINE std::uint32_t CFastSearch::OpenValues(int k) const {
    const int nWord = k >> 6;
    const int nShift = k & 63;
    std::uint32_t nValues = 0;
    for (int v = 0; v < GRID_SIDE; ++v) {
        nValues |= static_cast<std::uint32_t>(m_open[v][nWord] >> nShift & 1) << v;
    }
    return nValues;
}

// The window's scan picks the first empty cell whose count of open values is strictly below
// every count before it, and ends at a cell without any: the first cell of the lowest count.
FAST_SEARCH_INLINE void CFastSearch::Analyse(const CBoards& boards, CLevel& level) const {
    level.nTask = -1;
    level.bStop = false;
    level.bFull = !Any(boards.empty);
    std::uint32_t nLowest = 0;
    const CCells lowest = LowestCount(boards.counts, boards.empty, nLowest);
    if (level.bFull || nLowest == 0) {
        level.nCell = level.bFull ? 0 : Lowest(lowest);
        level.nCandidates = 0;
        return;
    }
    const int k = Lowest(lowest);
    level.nCell = k;
    level.nCandidates = OpenValues(k);
    // A cell of one open value has one candidate. Where a neighbour has that value as its one
    // open value too, the child is a dead end: known here, long before the placement's step
    // needs it (only such a neighbour can lose its last open value).
    const CCells onesSeen = lowest & TABLES.aPeers[k];
    level.bDeadChild = (nLowest == 1) & Any(onesSeen & m_open[__builtin_ctz(level.nCandidates)]);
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
    CBoards boards = m_boards;
    std::int32_t nDepth = m_nDepth;
    std::int32_t nFilled = m_nFilled;
    // The cell and candidates of the level it works on, in registers as well: a step reads what
    // the step before wrote there, and would otherwise wait for the store.
    int k = m_levels[nDepth].nCell;
    std::uint32_t nCandidates = m_levels[nDepth].nCandidates;
    std::int64_t nSteps = 0;
    while (nSteps < nMax) {
        CLevel& level = m_levels[nDepth];
        ++nSteps;
        if (nCandidates == 0) {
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
                        step.nProgress, TraceChange::Emptied, CellRow(k), CellCol(k), 0, nDepth};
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
            Undo(boards, parent.nCell, parent.nApplied, parent.placed);
            k = parent.nCell;
            nCandidates = parent.nCandidates;
            continue;
        }
        const std::int32_t nValue = __builtin_ctz(nCandidates) + 1;
        nCandidates &= nCandidates - 1;
        level.nCandidates = nCandidates;
        ++counts.nPlacements;
        if (nDepth + 1 > counts.nDeepest) {
            counts.nDeepest = nDepth + 1;
        }
        if (TRACE) {
            step = CTraceStep{
                step.nProgress, m_grid[k] != 0 ? TraceChange::Replaced : TraceChange::Placed,
                CellRow(k),     CellCol(k),
                nValue,         nDepth + 1};
        }
        if (m_grid[k] == 0) {
            ++nFilled;
        }
        m_grid[k] = nValue;
        if (!TRACE && nSteps < nMax) {
            // The child would fall back at once: its placement and fall-back, without it.
            if (level.bDeadChild) {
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
        const CCells lowered = TABLES.aPeers[k] & m_open[nValue - 1] & boards.empty;
        Apply(boards, k, nValue, lowered);
        level.nApplied = nValue;
        level.placed = lowered;
        ++nDepth;
        CLevel& child = m_levels[nDepth];
        Analyse(boards, child);
        k = child.nCell;
        nCandidates = child.nCandidates;
    }
    m_nDepth = nDepth;
    m_nFilled = nFilled;
    m_counts = counts;
    m_boards = boards;
    return nSteps;
}
