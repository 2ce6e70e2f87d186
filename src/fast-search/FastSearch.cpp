#include "fast-search/FastSearch.h"

#include "engine/SteppingSearch.h"

namespace {

const std::uint32_t ALL_VALUES = (1u << GRID_SIDE) - 1;

// Where each cell lies, and how many values each mask holds, worked out once.
struct CTables {
    std::uint8_t aRow[GRID_CELLS];
    std::uint8_t aCol[GRID_CELLS];
    std::uint8_t aBox[GRID_CELLS];
    std::uint8_t aCount[ALL_VALUES + 1];

    CTables() : aRow{}, aCol{}, aBox{}, aCount{} {
        for (int k = 0; k < GRID_CELLS; ++k) {
            aRow[k] = static_cast<std::uint8_t>(CellRow(k));
            aCol[k] = static_cast<std::uint8_t>(CellCol(k));
            aBox[k] = static_cast<std::uint8_t>(MacroStart(CellRow(k)) + CellCol(k) / 3);
        }
        for (std::uint32_t m = 1; m <= ALL_VALUES; ++m) {
            aCount[m] = static_cast<std::uint8_t>(aCount[m & (m - 1)] + 1);
        }
    }
};

const CTables TABLES;

int LowestBit(std::uint64_t nBits) {
    return __builtin_ctzll(nBits);
}

} // namespace

CFastSearch::CFastSearch()
    : m_grid{},
      m_rows{},
      m_cols{},
      m_boxes{},
      m_empty{},
      m_levels{},
      m_nDepth(0),
      m_nFilled(0),
      m_pszOutcome(nullptr) {}

void CFastSearch::Start(const Grid& puzzle) {
    m_grid = Grid{};
    for (int i = 0; i < GRID_SIDE; ++i) {
        m_rows[i] = m_cols[i] = m_boxes[i] = 0;
    }
    m_empty[0] = ~std::uint64_t{0};
    m_empty[1] = (std::uint64_t{1} << (GRID_CELLS - 64)) - 1;
    m_nFilled = 0;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (puzzle[k] != 0) {
            Put(k, puzzle[k]);
        }
    }
    m_nDepth = 0;
    m_levels[0].bAnalysed = false;
    m_pszOutcome = nullptr;
}

void CFastSearch::Put(int k, std::int32_t nValue) {
    const std::uint32_t nBit = 1u << (nValue - 1);
    m_grid[k] = nValue;
    m_rows[TABLES.aRow[k]] |= nBit;
    m_cols[TABLES.aCol[k]] |= nBit;
    m_boxes[TABLES.aBox[k]] |= nBit;
    m_empty[k >> 6] &= ~(std::uint64_t{1} << (k & 63));
    ++m_nFilled;
}

void CFastSearch::Take(int k) {
    const std::uint32_t nBit = ~(1u << (m_grid[k] - 1));
    m_grid[k] = 0;
    m_rows[TABLES.aRow[k]] &= nBit;
    m_cols[TABLES.aCol[k]] &= nBit;
    m_boxes[TABLES.aBox[k]] &= nBit;
    m_empty[k >> 6] |= std::uint64_t{1} << (k & 63);
    --m_nFilled;
}

// The window's scan: the first empty cell whose count of open values is strictly below every
// count before it. None can beat a cell without any, so the scan ends there.
void CFastSearch::Analyse(CLevel& level) const {
    std::uint32_t nBest = GRID_SIDE + 1;
    for (int w = 0; w < 2; ++w) {
        for (std::uint64_t nBits = m_empty[w]; nBits != 0; nBits &= nBits - 1) {
            const int k = w * 64 + LowestBit(nBits);
            const std::uint32_t nOpen =
                ~(m_rows[TABLES.aRow[k]] | m_cols[TABLES.aCol[k]] | m_boxes[TABLES.aBox[k]]) &
                ALL_VALUES;
            const std::uint32_t nCount = TABLES.aCount[nOpen];
            if (nCount < nBest) {
                nBest = nCount;
                level.nCell = k;
                level.nCandidates = nOpen;
                if (nCount == 0) {
                    level.bAnalysed = true;
                    return;
                }
            }
        }
    }
    level.bAnalysed = true;
}

CTraceStep CFastSearch::Step() {
    CTraceStep step{m_nFilled, TraceChange::Nothing, 0, 0, 0, m_nDepth};
    if (m_pszOutcome != nullptr) {
        step.change = m_nDepth < 0 ? TraceChange::Nothing : TraceChange::Solved;
        return step;
    }
    if (m_nFilled == GRID_CELLS) {
        m_pszOutcome = OUTCOME_SOLVED;
        step.change = TraceChange::Solved;
        return step;
    }
    CLevel& level = m_levels[m_nDepth];
    if (!level.bAnalysed) {
        Analyse(level);
    }
    const int k = level.nCell;
    if (level.nCandidates != 0) {
        const std::int32_t nValue = LowestBit(level.nCandidates) + 1;
        level.nCandidates &= level.nCandidates - 1;
        step.change = TraceChange::Placed;
        if (m_grid[k] != 0) {
            Take(k);
            step.change = TraceChange::Replaced;
        }
        Put(k, nValue);
        m_levels[++m_nDepth].bAnalysed = false;
        step.nRow = TABLES.aRow[k];
        step.nColumn = TABLES.aCol[k];
        step.nValue = nValue;
        step.nDepth = m_nDepth;
        return step;
    }
    // Falling back past level 0 leaves the cells as they are; any other fall-back shows the
    // grid of the level below, which lacks this level's digit.
    if (--m_nDepth < 0) {
        m_pszOutcome = OUTCOME_NO_SOLUTION;
    } else if (m_grid[k] != 0) {
        Take(k);
        step.change = TraceChange::Emptied;
        step.nRow = TABLES.aRow[k];
        step.nColumn = TABLES.aCol[k];
    }
    step.nDepth = m_nDepth;
    return step;
}

std::int64_t CFastSearch::Steps(std::int64_t nMax) {
    std::int64_t nSteps = 0;
    while (m_pszOutcome == nullptr && nSteps < nMax) {
        Step();
        ++nSteps;
    }
    return nSteps;
}
