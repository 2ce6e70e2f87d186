#pragma once

#include "engine/Grid.h"

// One level of the search: a grid, the values each cell may no longer take, and the one empty
// cell (the branch cell) whose open values the level tries in ascending order.
class CBoard {
public:
    CBoard();
    virtual ~CBoard();

    void LoadGrid(const Grid& grid);
    void CopyGrid(Grid& grid) const;
    // Works out the excluded values and the branch cell once per load; returns the branch
    // cell's number of open values (9 when no cell was chosen), or 1 on every later call.
    std::int32_t Analyse();
    // Writes the next candidate into the branch cell: 1 when the grid stays consistent,
    // 0 when no candidate is left.
    int TryNextValue();
    // 1 when no digit occurs twice in a row, column or Macro Cell.
    int IsConsistent() const;

    std::int32_t GetValue(int k) const { return m_grid[k]; }
    int IsExcluded(int k, int nValue) const { return m_excluded[k][nValue - 1] != 0; }
    std::int32_t GetBranchRow() const { return m_nBranchRow; }
    std::int32_t GetBranchCol() const { return m_nBranchCol; }
    std::int32_t GetNextValue() const { return m_nNextValue; }
    int IsAnalysed() const { return m_bAnalysed != 0; }

private:
    void ExcludeValue(std::int32_t nValue, int nRow, int nCol);
    std::int32_t CandidateFrom(int k, std::int32_t nFirst) const;

    Grid m_grid;
    std::int32_t m_excluded[GRID_CELLS][GRID_SIDE];
    std::int32_t m_nBranchRow;
    std::int32_t m_nBranchCol;
    std::int32_t m_nNextValue;
    std::int32_t m_bAnalysed;
};
