#include "engine/Grid.h"

int CountFilled(const Grid& grid) {
    int nFilled = 0;
    for (std::int32_t nValue : grid) {
        if (nValue != 0) {
            ++nFilled;
        }
    }
    return nFilled;
}

GridUnit FindPartner(const Grid& grid, int nRow, int nCol, int& nPartner) {
    const std::int32_t nValue = grid[CellIndex(nRow, nCol)];
    for (int j = 0; j < GRID_SIDE; ++j) {
        if (j != nCol && grid[CellIndex(nRow, j)] == nValue) {
            nPartner = CellIndex(nRow, j);
            return GridUnit::Row;
        }
    }
    for (int i = 0; i < GRID_SIDE; ++i) {
        if (i != nRow && grid[CellIndex(i, nCol)] == nValue) {
            nPartner = CellIndex(i, nCol);
            return GridUnit::Column;
        }
    }
    const int nRow0 = MacroStart(nRow);
    const int nCol0 = MacroStart(nCol);
    for (int i = nRow0; i < nRow0 + 3; ++i) {
        for (int j = nCol0; j < nCol0 + 3; ++j) {
            if (i != nRow && j != nCol && grid[CellIndex(i, j)] == nValue) {
                nPartner = CellIndex(i, j);
                return GridUnit::MacroCell;
            }
        }
    }
    return GridUnit::None;
}
