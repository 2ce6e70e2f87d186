// The main window as it opens: its frame, its 92 controls and where they stand, the state it
// starts in and the way Tab moves through it.
#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Window.h"
#include "testkit/fixtures/MainTemplate.h"
#include "tests/e2e/NonagridTest.h"

#include <cstdio>
#include <vector>

namespace e2e {

using namespace support;

namespace {

std::string Hex(DWORD dwValue) {
    char szHex[16];
    std::snprintf(szHex, sizeof szHex, "0x%08lX", dwValue);
    return szHex;
}

// The dialog manager's base units for a template font, worked out as it does: the average width
// of the 52 letters, rounded, and the font's height.
SIZE BaseUnits(const char* pszFace, int nPoints) {
    const HDC hScreen = ::GetDC(nullptr);
    const int nPixels = ::MulDiv(nPoints, ::GetDeviceCaps(hScreen, LOGPIXELSY), 72);
    const HFONT hFont = ::CreateFontA(-nPixels, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      DEFAULT_QUALITY, FF_DONTCARE, pszFace);
    const HGDIOBJ hOld = ::SelectObject(hScreen, hFont);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(hScreen, &metrics);
    static const char szLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent = {};
    ::GetTextExtentPoint32A(hScreen, szLetters, sizeof szLetters - 1, &extent);
    ::SelectObject(hScreen, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(nullptr, hScreen);
    return {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

// A template rectangle in pixels, as the dialog manager places controls.
RECT ToPixels(SIZE base, int x, int y, int cx, int cy) {
    const int nLeft = ::MulDiv(x, base.cx, 4);
    const int nTop = ::MulDiv(y, base.cy, 8);
    return {nLeft, nTop, nLeft + ::MulDiv(cx, base.cx, 4), nTop + ::MulDiv(cy, base.cy, 8)};
}

std::string ToString(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")-(" +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

// A control's style and extended style.
struct CStyles {
    DWORD dwStyle;
    DWORD dwExStyle;
};

// What the dialog manager makes of a template's styles when it creates the control: every
// control gets WS_EX_NOPARENTNOTIFY, and an edit box's WS_BORDER becomes a sunken client edge.
CStyles AsCreated(const CTemplateItem& item) {
    CStyles styles = {item.nStyle, item.nExStyle | WS_EX_NOPARENTNOTIFY};
    if (::lstrcmpiA(item.pszClass, "Edit") == 0 && (styles.dwStyle & WS_BORDER) != 0) {
        styles.dwStyle &= ~WS_BORDER;
        styles.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return styles;
}

// Bits that the controls then manage themselves, whatever the template says: a progress bar
// trades its border for a static edge, and a radio button holds WS_TABSTOP while it is checked.
CStyles ManagedBits(HWND hControl) {
    if (IsClass(hControl, "msctls_progress32")) {
        return {WS_BORDER, WS_EX_STATICEDGE};
    }
    if (IsClass(hControl, "Button") && (StyleOf(hControl) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        return {WS_TABSTOP, 0};
    }
    return {0, 0};
}

} // namespace

using MainWindow = CNonagridTest;

TEST_F(MainWindow, OpensCentredInTheForegroundWithItsCaptionAndFrame) {
    const HWND hMain = Session().Main().GetHwnd();
    EXPECT_EQ(MAIN_CAPTION, CaptionOf(hMain));
    EXPECT_EQ(hMain, ::GetForegroundWindow()) << "foreground " << Describe(::GetForegroundWindow());

    const DWORD dwStyle = StyleOf(hMain);
    const DWORD dwWanted = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(dwWanted, dwStyle & dwWanted) << "style " << Hex(dwStyle);
    EXPECT_EQ(0u, dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME))
        << "style " << Hex(dwStyle);
    EXPECT_NE(0u, ExStyleOf(hMain) & WS_EX_APPWINDOW) << "extended style " << Hex(ExStyleOf(hMain));

    RECT rect = {};
    ::GetWindowRect(hMain, &rect);
    const int nScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int nScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Centring rounds one way or the other; a pixel either side is still the centre.
    EXPECT_NEAR(nScreenWidth - rect.right, rect.left, 1) << "window at " << ToString(rect);
    EXPECT_NEAR(nScreenHeight - rect.bottom, rect.top, 1) << "window at " << ToString(rect);
}

TEST_F(MainWindow, HasItsControlsInTemplateOrder) {
    std::vector<int> expected;
    for (const CTemplateItem& item : MainTemplateItems()) {
        expected.push_back(item.nId);
    }
    std::vector<int> seen;
    for (HWND hControl : Session().Main().Controls()) {
        seen.push_back(IdOf(hControl));
    }
    EXPECT_EQ(expected, seen);
}

TEST_F(MainWindow, ControlsHaveTheirClassTextAndStyle) {
    const std::vector<CTemplateItem> items = MainTemplateItems();
    const std::vector<HWND>& controls = Session().Main().Controls();
    ASSERT_EQ(items.size(), controls.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const CTemplateItem& item = items[i];
        const HWND hControl = controls[i];
        SCOPED_TRACE("control " + std::to_string(item.nId) + " " + Quote(item.pszText));
        EXPECT_TRUE(IsClass(hControl, item.pszClass)) << "class " << ClassOf(hControl);
        EXPECT_EQ(item.pszText, TextOf(hControl));
        const CStyles expected = AsCreated(item);
        const CStyles ignored = ManagedBits(hControl);
        EXPECT_EQ(Hex(expected.dwStyle & ~ignored.dwStyle),
                  Hex(StyleOf(hControl) & ~ignored.dwStyle));
        EXPECT_EQ(Hex(expected.dwExStyle & ~ignored.dwExStyle),
                  Hex(ExStyleOf(hControl) & ~ignored.dwExStyle));
    }
}

TEST_F(MainWindow, ControlsStandWhereTheTemplatePutsThem) {
    const SIZE base = BaseUnits(MAIN_FONT, MAIN_FONT_POINTS);
    RECT client = {};
    ::GetClientRect(Session().Main().GetHwnd(), &client);
    // A wrong font or size moves every control, so there is no point in looking further.
    ASSERT_EQ(ToString(ToPixels(base, 0, 0, MAIN_WIDTH_DLU, MAIN_HEIGHT_DLU)), ToString(client))
        << "client area for base units " << base.cx << " x " << base.cy;

    const std::vector<CTemplateItem> items = MainTemplateItems();
    const std::vector<HWND>& controls = Session().Main().Controls();
    ASSERT_EQ(items.size(), controls.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const CTemplateItem& item = items[i];
        EXPECT_EQ(ToString(ToPixels(base, item.x, item.y, item.cx, item.cy)),
                  ToString(RectInParent(controls[i])))
            << "control " << item.nId << " " << Quote(item.pszText);
    }
}

TEST_F(MainWindow, StartsAtMediumSpeedWithAnEmptyProgressBarAndFocusOnClear) {
    EXPECT_EQ(BST_UNCHECKED, Session().Main().Check(IDC_SPEED_SLOW));
    EXPECT_EQ(BST_CHECKED, Session().Main().Check(IDC_SPEED_MEDIUM));
    EXPECT_EQ(BST_UNCHECKED, Session().Main().Check(IDC_SPEED_FAST));
    EXPECT_EQ(std::make_pair(1, GRID_CELLS), Session().Main().ProgressRange(IDC_PROGRESS));
    EXPECT_EQ(1, Session().Main().ProgressPos(IDC_PROGRESS));
    EXPECT_EQ(Session().Main().Item(IDC_CLEAR), FocusIn(Session().Main()))
        << "focus on " << Describe(FocusIn(Session().Main()));
}

TEST_F(MainWindow, CellsStartUncoloured) {
    PaintNow(Session().Main().GetHwnd());
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    for (int k = 0; k < GRID_CELLS; ++k) {
        RECT rect = {};
        ::GetWindowRect(Session().Main().Item(IDC_CELL_FIRST + k), &rect);
        const POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        EXPECT_EQ(Hex(crWindow), Hex(StablePixel(centre))) << "centre of cell " << k;
    }
}

// Tab (or Shift+Tab) pressed again and again from "Clear Puzzle", and the control each press
// reaches.
struct TabCase {
    const char* pszName;
    bool bBackwards;
    std::vector<int> ids;
};

void PrintTo(const TabCase& tab, std::ostream* pOut) {
    *pOut << tab.pszName;
}

class TabOrder : public CNonagridTest, public testing::WithParamInterface<TabCase> {};

// The dialog manager's Tab is WM_NEXTDLGCTL, posted here as the modal loop would send it.
TEST_P(TabOrder, VisitsOnlyThePushButtonsAndTheCheckedSpeed) {
    const HWND hClear = Session().Main().Item(IDC_CLEAR);
    Session().Main().FocusControl(hClear);
    Session().Settle();
    ASSERT_EQ(hClear, FocusIn(Session().Main()))
        << "focus on " << Describe(FocusIn(Session().Main()));
    for (const int nId : GetParam().ids) {
        Session().Main().NextControl(GetParam().bBackwards);
        Session().Settle();
        const HWND hFocus = FocusIn(Session().Main());
        EXPECT_EQ(nId, IdOf(hFocus)) << "focus on " << Describe(hFocus);
    }
}

// Tab reaches a radio group at its checked button: checking a radio button gives it
// WS_TABSTOP. So the checked speed, "Medium" at the start, is in the cycle; the cells, the
// unchecked speeds and the hidden "Step it" never are.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , TabOrder,
    testing::Values(
        TabCase{"Forwards", false, {IDC_HIDE_SOLUTION, IDC_SOLVE, IDC_INFO, IDC_SPEED_MEDIUM, IDC_CLEAR, IDC_HIDE_SOLUTION}},
        TabCase{"Backwards", true, {IDC_SPEED_MEDIUM, IDC_INFO, IDC_SOLVE, IDC_HIDE_SOLUTION, IDC_CLEAR, IDC_SPEED_MEDIUM}}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace e2e
