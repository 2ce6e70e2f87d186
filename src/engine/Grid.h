#pragma once

#include <array>
#include <cstdint>

// A 9x9 Sudoku grid in row-major order: cell k = row * 9 + column, 0 = empty, 1 to 9 = digit.
using Grid = std::array<std::int32_t, 81>;

const int GRID_SIDE = 9;
const int GRID_CELLS = 81;

inline int CellIndex(int nRow, int nCol) {
    return nRow * GRID_SIDE + nCol;
}
inline int CellRow(int k) {
    return k / GRID_SIDE;
}
inline int CellCol(int k) {
    return k % GRID_SIDE;
}
// First row (or column) of the 3x3 Macro Cell that holds the given row (or column).
inline int MacroStart(int n) {
    return (n / 3) * 3;
}

// The number of cells that hold a digit.
int CountFilled(const Grid& grid);

// Where a digit's partner (another cell holding the same digit) was found.
enum class GridUnit { None, Row, Column, MacroCell };

// Looks for a partner of the filled cell (nRow, nCol): first along its row, then its column,
// then the four cells of its Macro Cell that share neither; the first match wins and its
// index is stored in nPartner.
GridUnit FindPartner(const Grid& grid, int nRow, int nCol, int& nPartner);
