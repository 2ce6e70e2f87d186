#include "SolvingTest.h"

#include "driver/Screen.h"
#include "driver/Wait.h"
#include "driver/Window.h"
#include "tests/native/PuzzleFile.h"

#include <cstdio>

namespace e2e {

namespace {

std::string CellName(int k) {
    return "(" + std::to_string(k / GRID_SIZE) + "," + std::to_string(k % GRID_SIZE) + ")";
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
    return LoadPuzzle(pszName);
}

CellTexts TextsOf(const Grid& grid) {
    CellTexts texts;
    for (int k = 0; k < GRID_CELLS; ++k) {
        texts[k] = grid[k] == 0 ? "" : std::to_string(grid[k]);
    }
    return texts;
}

CellColours ColoursOf(COLORREF crOthers, std::initializer_list<CCellColour> cells) {
    CellColours colours;
    colours.fill(crOthers);
    for (const CCellColour& cell : cells) {
        colours[cell.nRow * GRID_SIZE + cell.nColumn] = cell.crColour;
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

void CSolvingTest::SetUp() {
    CNonagridTest::SetUp();
    for (int k = 0; k < GRID_CELLS; ++k) {
        m_cells[k] = Main().Item(IDC_CELL_FIRST + k);
    }
}

void CSolvingTest::Type(const Grid& grid) const {
    Type(TextsOf(grid));
}

void CSolvingTest::Type(const CellTexts& texts) const {
    for (int k = 0; k < GRID_CELLS; ++k) {
        SetTextOf(m_cells[k], texts[k]);
    }
}

CellTexts CSolvingTest::Cells() const {
    CellTexts texts;
    for (int k = 0; k < GRID_CELLS; ++k) {
        // A cell holds at most a few characters: one message each, not two.
        char szText[16] = "";
        SendTimed(m_cells[k], WM_GETTEXT, sizeof szText, reinterpret_cast<LPARAM>(szText));
        texts[k] = szText;
    }
    return texts;
}

int CSolvingTest::Progress() const {
    return Main().ProgressPos(IDC_PROGRESS);
}

void CSolvingTest::SelectSpeed(int nSpeedId) const {
    for (const int nId : {IDC_SPEED_SLOW, IDC_SPEED_MEDIUM, IDC_SPEED_FAST}) {
        Main().SetCheck(nId, nId == nSpeedId ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CSolvingTest::Solve() const {
    Main().Click(IDC_SOLVE);
}

void CSolvingTest::Step() const {
    Main().Click(IDC_STEP);
    Settle();
}

void CSolvingTest::Click(int nId) const {
    Main().Click(nId);
}

CMessageSeen CSolvingTest::WaitForMessage(DWORD dwTimeoutMs) const {
    const CRemoteDialog box(App().WaitForDialog(MAIN_CAPTION, Main().GetHwnd(), dwTimeoutMs));
    // The text is the static without an id; the icon's static has one.
    return {box.GetHwnd(), box.Text(NO_ID), box.ShowsIcon()};
}

bool CSolvingTest::MessageAppears(DWORD dwWaitMs, HWND hExcept) const {
    return WaitUntil(
        [this, hExcept] {
            for (HWND hWnd : App().TopWindows()) {
                if (hWnd != Main().GetHwnd() && hWnd != hExcept && ClassOf(hWnd) == "#32770") {
                    return true;
                }
            }
            return false;
        },
        dwWaitMs);
}

void CSolvingTest::CloseMessage(const CMessageSeen& message) const {
    PostTo(message.hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    App().WaitUntilGone(message.hBox);
    Settle();
}

CScreenImage CSolvingTest::WindowImage() const {
    PaintNow(Main().GetHwnd());
    RECT window = {};
    ::GetWindowRect(Main().GetHwnd(), &window);
    return CScreenImage(window);
}

CellColours CSolvingTest::Colours() const {
    const CScreenImage image = WindowImage();
    CellColours colours;
    for (int k = 0; k < GRID_CELLS; ++k) {
        colours[k] = image.Pixel(BackgroundPoint(ClientOnScreen(m_cells[k])));
    }
    return colours;
}

bool CSolvingTest::LooksBlank(int nRow, int nColumn) const {
    return LooksBlank(WindowImage(), nRow, nColumn);
}

bool CSolvingTest::LooksBlank(const CScreenImage& image, int nRow, int nColumn) const {
    const RECT client = ClientOnScreen(m_cells[nRow * GRID_SIZE + nColumn]);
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
