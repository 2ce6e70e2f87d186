// The fixture of the tests that solve in the window: puzzles typed into the cells, the cells
// read back as texts and as colours on the display, and the message boxes the program shows.
#pragma once

#include "NonagridTest.h"
#include "engine/Grid.h"
#include "remote/CellTexts.h"
#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Window.h"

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
    // Puts the texts into the cells as a paste would, not through the keyboard.
    void Type(const Grid& grid) const { Session().Type(grid); }
    void Type(const CellTexts& texts) const { Session().Type(texts); }
    CellTexts Cells() const { return Session().Cells(); }
    int Progress() const { return Session().Progress(); }

    // Checks this speed button alone; 0 checks none, so that "Solve it!" starts no timer.
    void SelectSpeed(int nSpeedId) const { Session().SelectSpeed(nSpeedId); }
    // Posted like the user's clicks; Step waits until the step has been taken.
    void Solve() const { Session().Click(IDC_SOLVE); }
    void Step() const { Session().Step(); }
    void Click(int nId) const { Session().Click(nId); }
    // Starts a solve of the grid that takes a step at each Step alone.
    void StartStepping(const Grid& grid) const { Session().StartStepping(grid); }

    // Waits for a message box (caption "Nonagrid", other than the main window) and reads it.
    CMessageSeen WaitForMessage(DWORD dwTimeoutMs = TIMEOUT_MS) const {
        return Session().WaitForMessage(dwTimeoutMs);
    }
    // Waits up to dwWaitMs for a message box other than hExcept: there is nothing to wait on
    // for a box that should not come, so the bound is the time within which a wrongly running
    // timer would have shown one. True if one appeared.
    bool MessageAppears(DWORD dwWaitMs, HWND hExcept = nullptr) const;
    void CloseMessage(const CMessageSeen& message) const { Session().CloseBox(message.hBox); }

    // The background of each cell on the display, read inside the cell away from its digit
    // and its border.
    CellColours Colours() const;
    // The main window as the display shows it once its pending painting is done.
    CScreenImage WindowImage() const { return Session().WindowImage(); }
    // Whether every pixel inside the cell's border has the cell's background colour, so that
    // no digit can be seen in it: on the display now, or in an image of the window.
    bool LooksBlank(int nRow, int nColumn) const;
    bool LooksBlank(const CScreenImage& image, int nRow, int nColumn) const;
};

} // namespace e2e
