// The fixture of the tests that solve in the window: puzzles typed into the cells, the cells
// read back as texts and as colours on the display, and the message boxes the program shows.
#pragma once

#include "NonagridTest.h"
#include "NonagridWindows.h"
#include "driver/Screen.h"
#include "driver/Window.h"
#include "engine/Grid.h"

#include <array>
#include <initializer_list>
#include <string>

namespace e2e {

using CellTexts = std::array<std::string, GRID_CELLS>;
using CellColours = std::array<COLORREF, GRID_CELLS>;

// The cell backgrounds the program paints (COLORREF).
constexpr COLORREF LIGHT_GREEN = 0x80FF80;
constexpr COLORREF LIGHT_YELLOW = 0x80FFFF;
constexpr COLORREF LIGHT_RED = 0x8080FF;

// The grid of the named line of tests/data/puzzles.txt.
Grid Puzzle(const char* pszName);
// What the cells show for a grid: a digit, or nothing for an empty cell.
CellTexts TextsOf(const Grid& grid);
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

// A message box of the program as the test found it.
struct CMessageSeen {
    HWND hBox;
    std::string strText;
    bool bIcon;
};

class CSolvingTest : public CNonagridTest {
protected:
    void SetUp() override;

    // Puts the texts into the cells as a paste would, not through the keyboard.
    void Type(const Grid& grid) const;
    void Type(const CellTexts& texts) const;
    CellTexts Cells() const;
    int Progress() const;

    // Checks this speed button alone; 0 checks none, so that "Solve it!" starts no timer.
    void SelectSpeed(int nSpeedId) const;
    // Posted like the user's clicks; Step waits until the step has been taken.
    void Solve() const;
    void Step() const;
    void Click(int nId) const;

    // Waits for a message box (caption "Nonagrid", other than the main window) and reads it.
    CMessageSeen WaitForMessage(DWORD dwTimeoutMs = TIMEOUT_MS) const;
    // Waits up to dwWaitMs for a message box other than hExcept: there is nothing to wait on
    // for a box that should not come, so the bound is the time within which a wrongly running
    // timer would have shown one. True if one appeared.
    bool MessageAppears(DWORD dwWaitMs, HWND hExcept = nullptr) const;
    void CloseMessage(const CMessageSeen& message) const;

    // The background of each cell on the display, read inside the cell away from its digit
    // and its border.
    CellColours Colours() const;
    // The main window as the display shows it once its pending painting is done.
    CScreenImage WindowImage() const;
    // Whether every pixel inside the cell's border has the cell's background colour, so that
    // no digit can be seen in it: on the display now, or in an image of the window.
    bool LooksBlank(int nRow, int nColumn) const;
    bool LooksBlank(const CScreenImage& image, int nRow, int nColumn) const;

private:
    std::array<HWND, GRID_CELLS> m_cells{};
};

} // namespace e2e
