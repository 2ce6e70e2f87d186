#include "puzzle/CellEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

int ReadCellNumber(const char* pszText, int& nValue) {
    char szCut[CELL_TEXT_CHARS + 1] = {};
    std::strncpy(szCut, pszText, CELL_TEXT_CHARS);
    return std::sscanf(szCut, "%d", &nValue) == 1 ? 1 : 0;
}

namespace {

void SetCellFault(EntryError& error, EntryFault nKind, int k, const char* pszFormat) {
    error.nKind = nKind;
    error.nRow = CellRow(k);
    error.nCol = CellCol(k);
    error.nOtherRow = -1;
    error.nOtherCol = -1;
    std::snprintf(error.szMessage, sizeof error.szMessage, pszFormat, error.nRow, error.nCol);
}

void SetDuplicate(EntryError& error, GridUnit unit, int k, int nPartner) {
    static const char* const s_apszUnit[] = {"", "row", "column", "Macro Cell"};
    static const EntryFault s_anKind[] = {EntryFault::DuplicateInRow, EntryFault::DuplicateInRow,
                                          EntryFault::DuplicateInColumn,
                                          EntryFault::DuplicateInMacroCell};
    const int nUnit = static_cast<int>(unit);
    error.nKind = s_anKind[nUnit];
    error.nRow = CellRow(k);
    error.nCol = CellCol(k);
    error.nOtherRow = CellRow(nPartner);
    error.nOtherCol = CellCol(nPartner);
    // The duplicate messages count rows and columns from 1.
    std::snprintf(error.szMessage, sizeof error.szMessage,
                  "Cell [%d][%d] and Cell [%d][%d]\nare duplicated in same %s", error.nRow + 1,
                  error.nCol + 1, error.nOtherRow + 1, error.nOtherCol + 1, s_apszUnit[nUnit]);
}

} // namespace

int ParseCellTexts(const char* const apszTexts[GRID_CELLS], Grid& grid, EntryError& error) {
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (apszTexts[k][0] == '\0') {
            grid[k] = 0;
            continue;
        }
        int nValue = 0;
        if (!ReadCellNumber(apszTexts[k], nValue)) {
            SetCellFault(error, EntryFault::BadCellData, k,
                         "ERROR - Bad Cell Data\nin Spot [%d] [%d]");
            return 0;
        }
        if (nValue < 1 || nValue > GRID_SIDE) {
            SetCellFault(error, EntryFault::OutOfRange, k,
                         "ERROR - Cells must have values between 1 and 9\n in Cell [%d] [%d]");
            return 0;
        }
        grid[k] = nValue;
    }
    return 1;
}

namespace {

// Whether any digit is repeated in a row, a column or a Macro Cell: one pass of bit masks,
// where naming the two cells takes a scan around each digit. A batch's puzzles are mostly
// without a repeat. An empty cell is bit 0, left out at the end, so that no cell takes a branch
// of its own: whether a cell is empty is as hard to foretell as a coin's toss.
bool HasRepeat(const Grid& grid) {
    const std::uint32_t EMPTY_BIT = 1;
    std::uint32_t aCols[GRID_SIDE] = {};
    std::uint32_t aBoxes[GRID_SIDE] = {};
    std::uint32_t nRepeated = 0;
    for (int nRow = 0; nRow < GRID_SIDE; ++nRow) {
        std::uint32_t nInRow = 0;
        for (int nCol = 0; nCol < GRID_SIDE; ++nCol) {
            const auto nValue = static_cast<std::uint32_t>(grid[CellIndex(nRow, nCol)]);
            if (nValue > GRID_SIDE) {
                return true; // not a digit: the scan decides
            }
            const std::uint32_t nBit = 1u << nValue;
            std::uint32_t& nInBox = aBoxes[MacroStart(nRow) + nCol / 3];
            nRepeated |= (nInRow | aCols[nCol] | nInBox) & nBit;
            nInRow |= nBit;
            aCols[nCol] |= nBit;
            nInBox |= nBit;
        }
    }
    return (nRepeated & ~EMPTY_BIT) != 0;
}

} // namespace

int FindDuplicate(const Grid& grid, EntryError& error) {
    if (!HasRepeat(grid)) {
        return 1;
    }
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (grid[k] == 0) {
            continue;
        }
        int nPartner = 0;
        const GridUnit nUnit = FindPartner(grid, CellRow(k), CellCol(k), nPartner);
        if (nUnit != GridUnit::None) {
            SetDuplicate(error, nUnit, k, nPartner);
            return 0;
        }
    }
    return 1;
}
