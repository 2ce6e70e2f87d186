#pragma once

#include "engine/Grid.h"

// The kinds of fault that reading and checking the cells can find.
enum class EntryFault {
    BadCellData,
    OutOfRange,
    DuplicateInRow,
    DuplicateInColumn,
    DuplicateInMacroCell,
};

// The first fault found, with the message exactly as the user sees it.
// Positions count from 0; the other cell is set only for a duplicate (else -1).
struct EntryError {
    EntryFault nKind;
    int nRow;
    int nCol;
    int nOtherRow;
    int nOtherCol;
    char szMessage[128];
};

// Only the first two characters of a cell text count.
const int CELL_TEXT_CHARS = 2;

// Reads a cell text (cut to its first two characters) as sscanf's "%d" does.
// Returns 1 and the number, or 0 when the text yields no number (an empty text included).
int ReadCellNumber(const char* pszText, int& nValue);

// Reads the 81 cell texts (row-major) into the grid. Returns 1, or 0 with the first faulty
// cell in error; the cells before it have then been written and the rest keep their values.
int ParseCellTexts(const char* const apszTexts[GRID_CELLS], Grid& grid, EntryError& error);

// Returns 1 when no digit repeats in a row, column or Macro Cell, or 0 with the first
// duplicated pair in error. Never changes the grid.
int FindDuplicate(const Grid& grid, EntryError& error);
