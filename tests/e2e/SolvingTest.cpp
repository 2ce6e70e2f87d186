#include "tests/e2e/SolvingTest.h"

#include "remote/Screen.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/fixtures/PuzzleFile.h"

#include <cstdio>

namespace e2e {

namespace {

std::string CellName(int k) {
    return "(" + std::to_string(CellRow(k)) + "," + std::to_string(CellCol(k)) + ")";
}

std::string ColourName(COLORREF crColour) {
    switch (crColour) {
    case LIGHT_GREEN:
        return "green";
    case LIGHT_YELLOW:
        return "yellow";
    case LIGHT_RED:
        return "red";
    default:
        char szHex[16];
        std::snprintf(szHex, sizeof szHex, "0x%06lX", crColour);
        return szHex;
    }
}

// The cell's client area (inside its edges) on the screen.
RECT ClientOnScreen(HWND hCell) {
    RECT rect = {};
    ::GetClientRect(hCell, &rect);
    ::MapWindowPoints(hCell, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The digit stands centred in the top line of the box; its bottom left corner shows only the
// background.
POINT BackgroundPoint(const RECT& client) {
    return {client.left + 2, client.bottom - 3};
}

} // namespace

Grid Puzzle(const char* pszName) {
    return support::LoadPuzzle(pszName);
}

CellColours ColoursOf(COLORREF crOthers, std::initializer_list<CCellColour> cells) {
    CellColours colours;
    colours.fill(crOthers);
    for (const CCellColour& cell : cells) {
        colours[CellIndex(cell.nRow, cell.nColumn)] = cell.crColour;
    }
    return colours;
}

std::string Differences(const CellTexts& expected, const CellTexts& seen) {
    std::string strDiffs;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (expected[k] != seen[k]) {
            strDiffs += ", " + CellName(k) + " " + Quote(expected[k]) + " vs " + Quote(seen[k]);
        }
    }
    return strDiffs.empty() ? "none" : strDiffs.substr(2);
}

std::string Differences(const CellColours& expected, const CellColours& seen) {
    std::string strDiffs;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (expected[k] != seen[k]) {
            strDiffs +=
                ", " + CellName(k) + " " + ColourName(expected[k]) + " vs " + ColourName(seen[k]);
        }
    }
    return strDiffs.empty() ? "none" : strDiffs.substr(2);
}

testing::AssertionResult SameTexts(const CellTexts& expected, const CellTexts& seen) {
    if (expected == seen) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "cell texts differ (expected vs seen): " << Differences(expected, seen);
}

testing::AssertionResult SameColours(const CellColours& expected, const CellColours& seen) {
    if (expected == seen) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "cell colours differ (expected vs seen): " << Differences(expected, seen);
}

bool CSolvingTest::MessageAppears(DWORD dwWaitMs, HWND hExcept) const {
    return WaitUntil(
        [this, hExcept] {
            for (HWND hWnd : Session().App().TopWindows()) {
                if (hWnd != Session().Main().GetHwnd() && hWnd != hExcept &&
                    ClassOf(hWnd) == "#32770") {
                    return true;
                }
            }
            return false;
        },
        dwWaitMs);
}

CellColours CSolvingTest::Colours() const {
    const CScreenImage image = Session().WindowImage();
    CellColours colours;
    for (int k = 0; k < GRID_CELLS; ++k) {
        colours[k] = image.Pixel(BackgroundPoint(ClientOnScreen(Session().Cell(k))));
    }
    return colours;
}

bool CSolvingTest::LooksBlank(int nRow, int nColumn) const {
    return LooksBlank(Session().WindowImage(), nRow, nColumn);
}

bool CSolvingTest::LooksBlank(const CScreenImage& image, int nRow, int nColumn) const {
    const RECT client = ClientOnScreen(Session().Cell(CellIndex(nRow, nColumn)));
    const COLORREF crBackground = image.Pixel(BackgroundPoint(client));
    for (LONG y = client.top; y < client.bottom; ++y) {
        for (LONG x = client.left; x < client.right; ++x) {
            if (image.Pixel({x, y}) != crBackground) {
                return false;
            }
        }
    }
    return true;
}

} // namespace e2e
