#include "engine/Board.h"

CBoard::CBoard()
    : m_grid{}, m_excluded{}, m_nBranchRow(0), m_nBranchCol(0), m_nNextValue(0), m_bAnalysed(0) {}

CBoard::~CBoard() {}

void CBoard::LoadGrid(const Grid& grid) {
    for (int k = 0; k < GRID_CELLS; ++k) {
        m_grid[k] = grid[k];
        for (std::int32_t& nEntry : m_excluded[k]) {
            nEntry = 0;
        }
    }
    m_bAnalysed = 0;
    m_nBranchRow = 0;
    m_nBranchCol = 0;
    m_nNextValue = 0;
}

void CBoard::CopyGrid(Grid& grid) const {
    grid = m_grid;
}

// Marks the value as taken for every cell of the row, the column and the Macro Cell.
void CBoard::ExcludeValue(std::int32_t nValue, int nRow, int nCol) {
    for (int j = 0; j < GRID_SIDE; ++j) {
        m_excluded[CellIndex(nRow, j)][nValue - 1] = nValue;
    }
    for (int i = 0; i < GRID_SIDE; ++i) {
        m_excluded[CellIndex(i, nCol)][nValue - 1] = nValue;
    }
    const int nRow0 = MacroStart(nRow);
    const int nCol0 = MacroStart(nCol);
    for (int i = nRow0; i < nRow0 + 3; ++i) {
        for (int j = nCol0; j < nCol0 + 3; ++j) {
            m_excluded[CellIndex(i, j)][nValue - 1] = nValue;
        }
    }
}

// The smallest open value of cell k from nFirst to 9, or 0 when there is none.
std::int32_t CBoard::CandidateFrom(int k, std::int32_t nFirst) const {
    for (std::int32_t v = nFirst; v <= GRID_SIDE; ++v) {
        if (m_excluded[k][v - 1] == 0) {
            return v;
        }
    }
    return 0;
}

std::int32_t CBoard::Analyse() {
    if (m_bAnalysed != 0) {
        return 1;
    }
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (m_grid[k] != 0) {
            ExcludeValue(m_grid[k], CellRow(k), CellCol(k));
        }
    }
    // Starting above nine lets a completely empty grid branch on its first cell; in every other
    // grid a cell with at most eight open values exists and wins, as it must.
    std::int32_t nBest = GRID_SIDE + 1;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (m_grid[k] != 0) {
            continue;
        }
        std::int32_t nOpen = 0;
        for (std::int32_t nEntry : m_excluded[k]) {
            nOpen += nEntry == 0 ? 1 : 0;
        }
        if (nOpen < nBest) {
            m_nBranchRow = CellRow(k);
            m_nBranchCol = CellCol(k);
            m_nNextValue = CandidateFrom(k, 1);
            nBest = nOpen;
        }
    }
    m_bAnalysed = 1;
    return nBest > GRID_SIDE ? GRID_SIDE : nBest;
}

int CBoard::TryNextValue() {
    const int k = CellIndex(m_nBranchRow, m_nBranchCol);
    while (m_nNextValue != 0) {
        const std::int32_t v = m_nNextValue;
        m_grid[k] = v;
        m_nNextValue = v < GRID_SIDE ? CandidateFrom(k, v + 1) : 0;
        if (IsConsistent()) {
            return 1;
        }
    }
    return 0;
}

int CBoard::IsConsistent() const {
    for (int k = 0; k < GRID_CELLS; ++k) {
        int nPartner = 0;
        if (m_grid[k] != 0 &&
            FindPartner(m_grid, CellRow(k), CellCol(k), nPartner) != GridUnit::None) {
            return 0;
        }
    }
    return 1;
}
