// What the tests that solve in the window need beyond the session that drives it: the cells'
// colours and blank looks on the display, a wait for a box that should not come, and checks of
// cell texts and colours that name the cells that differ.
#pragma once

#include "engine/Grid.h"
#include "remote/CellTexts.h"
#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Window.h"
#include "tests/e2e/NonagridTest.h"

#include <array>
#include <initializer_list>
#include <string>

namespace e2e {

using CellColours = std::array<COLORREF, GRID_CELLS>;

// The grid of the named line of tests/data/puzzles.txt.
Grid Puzzle(const char* pszName);
// One cell's colour, at (row, column).
struct CCellColour {
    int nRow;
    int nColumn;
    COLORREF crColour;
};
// Every cell in crOthers but the listed ones.
CellColours ColoursOf(COLORREF crOthers, std::initializer_list<CCellColour> cells = {});
// For a failure text: the cells in which the two differ, as (row,column) expected vs seen,
// e.g. "(0,5) "2" vs """, or "none".
std::string Differences(const CellTexts& expected, const CellTexts& seen);
std::string Differences(const CellColours& expected, const CellColours& seen);
// Checks that fail with those differences.
testing::AssertionResult SameTexts(const CellTexts& expected, const CellTexts& seen);
testing::AssertionResult SameColours(const CellColours& expected, const CellColours& seen);

class CSolvingTest : public CNonagridTest {
protected:
    // Waits up to dwWaitMs for a message box other than hExcept: there is nothing to wait on
    // for a box that should not come, so the bound is the time within which a wrongly running
    // timer would have shown one. True if one appeared.
    bool MessageAppears(DWORD dwWaitMs, HWND hExcept = nullptr) const;

    // The background of each cell on the display, read inside the cell away from its digit
    // and its border.
    CellColours Colours() const;
    // Whether every pixel inside the cell's border has the cell's background colour, so that
    // no digit can be seen in it: on the display now, or in an image of the window.
    bool LooksBlank(int nRow, int nColumn) const;
    bool LooksBlank(const CScreenImage& image, int nRow, int nColumn) const;
};

} // namespace e2e
