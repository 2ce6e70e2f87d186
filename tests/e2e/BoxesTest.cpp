// The About box (system menu) and the Info box ("Info"): what they show, that they hold the
// main window disabled while open, and the ways they close.
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "tests/e2e/NonagridTest.h"

#include <algorithm>
#include <vector>

namespace e2e {

namespace {

BOOL CALLBACK FindShownMenu(HWND hWnd, LPARAM lParam) {
    if (::IsWindowVisible(hWnd) && ClassOf(hWnd) == "#32768") {
        *reinterpret_cast<bool*>(lParam) = true;
        return FALSE;
    }
    return TRUE;
}

// Whether a pop-up menu of the dialog's thread is on the screen.
bool ShowsMenu(HWND hDlg) {
    bool bShown = false;
    ::EnumThreadWindows(::GetWindowThreadProcessId(hDlg, nullptr), FindShownMenu,
                        reinterpret_cast<LPARAM>(&bShown));
    return bShown;
}

// As a user does from the keyboard: Alt+Space opens the system menu, End moves to its last item
// and Enter chooses it. The program appends "&About Nonagrid..." last; without it the last item
// is Wine's own "About Wine", whose box has another caption. Menus are per process under Wine,
// so their items cannot be read from here, but the menu's own loop takes posted keys. Keys posted
// before the menu is on the screen can be lost (even once its thread is in menu mode), so they
// wait for it, as a user would.
void OpenAbout(const CRemoteDialog& main) {
    main.SysCommand(SC_KEYMENU, ' ');
    if (!WaitUntil([&main] { return ShowsMenu(main.GetHwnd()); })) {
        Fail("expected the system menu to open within " + std::to_string(TIMEOUT_MS) +
             " ms, saw no menu on the screen");
    }
    main.PressKey(main.GetHwnd(), VK_END);
    main.PressKey(main.GetHwnd(), VK_RETURN);
}

void OpenInfo(const CRemoteDialog& main) {
    main.Click(IDC_INFO);
}

POINT CentreOf(HWND hWnd) {
    RECT rect = {};
    ::GetWindowRect(hWnd, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> lines;
    size_t nStart = 0;
    for (size_t nEnd; (nEnd = strText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1) {
        lines.push_back(strText.substr(nStart, nEnd - nStart));
    }
    lines.push_back(strText.substr(nStart));
    return lines;
}

} // namespace

using AboutBox = CNonagridTest;

TEST_F(AboutBox, ShowsIconVersionAndThreeLinesOverTheDisabledMainWindow) {
    OpenAbout(Session().Main());
    const CRemoteDialog about = Session().WaitForBox(ABOUT_CAPTION);
    Session().Settle();

    EXPECT_FALSE(::IsWindowEnabled(Session().Main().GetHwnd()));
    const POINT boxCentre = CentreOf(about.GetHwnd());
    const POINT mainCentre = CentreOf(Session().Main().GetHwnd());
    EXPECT_NEAR(mainCentre.x, boxCentre.x, 1);
    EXPECT_NEAR(mainCentre.y, boxCentre.y, 1);

    EXPECT_TRUE(about.ShowsIcon());
    const std::vector<HWND>& controls = about.Controls();
    ASSERT_EQ(6u, controls.size());
    EXPECT_EQ("Nonagrid Version 1.0", TextOf(controls[1]));
    for (const size_t i : {2u, 4u, 5u}) {
        EXPECT_TRUE(IsClass(controls[i], "Static"))
            << "control " << i << " " << Describe(controls[i]);
        EXPECT_NE("", TextOf(controls[i])) << "control " << i;
    }
    EXPECT_EQ(std::vector<int>{IDOK}, about.ButtonIds());
    EXPECT_EQ("OK", about.Text(IDOK));
}

using InfoBox = CNonagridTest;

TEST_F(InfoBox, ShowsItsSixTextsTopToBottom) {
    OpenInfo(Session().Main());
    const CRemoteDialog info = Session().WaitForBox(INFO_CAPTION);
    EXPECT_FALSE(::IsWindowEnabled(Session().Main().GetHwnd()));

    std::vector<HWND> texts;
    for (HWND hControl : info.Controls()) {
        if (IsClass(hControl, "Static")) {
            texts.push_back(hControl);
        }
    }
    std::sort(texts.begin(), texts.end(),
              [](HWND hA, HWND hB) { return RectInParent(hA).top < RectInParent(hB).top; });
    // From the top: A 1085, B 1086, E 1087, C 1088, F 1089, D 1090.
    std::vector<int> ids;
    std::vector<std::string> strings;
    for (HWND hText : texts) {
        ids.push_back(IdOf(hText));
        strings.push_back(TextOf(hText));
    }
    ASSERT_EQ((std::vector<int>{1085, 1086, 1087, 1088, 1089, 1090}), ids);

    EXPECT_EQ("Nonagrid\n\nThis Program will solve any Sudoku puzzle.  Simply enter in the known "
              "values in their appropiate\ncells and hit \"Solve It!\".",
              strings[0]);
    // The lines of each text: A four, B two, E three (an empty one in the middle, the version
    // last), C one, F three, D four (the greeting, then an empty one).
    const size_t lineCounts[] = {4, 2, 3, 1, 3, 4};
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(lineCounts[i], Lines(strings[i]).size())
            << "text " << ids[i] << " " << Quote(strings[i]);
    }
    const std::vector<std::string> textE = Lines(strings[2]);
    if (textE.size() == 3) {
        EXPECT_EQ("", textE[1]);
        EXPECT_NE(std::string::npos, textE[2].find("1.0")) << Quote(textE[2]);
    }
    const std::vector<std::string> textD = Lines(strings[5]);
    EXPECT_EQ("Have fun solving Sudoku!", textD[0]);
    if (textD.size() == 4) {
        EXPECT_EQ("", textD[1]);
    }
    EXPECT_EQ(std::vector<int>{IDOK}, info.ButtonIds());
}

// Which box, and how the user closes it.
struct BoxCase {
    const char* pszName;
    void (*pfnOpen)(const CRemoteDialog& main);
    const char* pszCaption;
};

enum class CloseBy { OkButton, Enter, Escape };

void PrintTo(const BoxCase& box, std::ostream* pOut) {
    *pOut << box.pszName;
}

void PrintTo(CloseBy closeBy, std::ostream* pOut) {
    static const char* const names[] = {"OkButton", "Enter", "Escape"};
    *pOut << names[static_cast<int>(closeBy)];
}

using BoxClosingCase = std::tuple<BoxCase, CloseBy>;

// The two names run together, as a test name takes them: "AboutOkButton".
void PrintTo(const BoxClosingCase& closing, std::ostream* pOut) {
    PrintTo(std::get<0>(closing), pOut);
    PrintTo(std::get<1>(closing), pOut);
}

class BoxClosing : public CNonagridTest, public testing::WithParamInterface<BoxClosingCase> {};

TEST_P(BoxClosing, ClosesAndGivesBackTheMainWindow) {
    const BoxCase& box = std::get<0>(GetParam());
    box.pfnOpen(Session().Main());
    const CRemoteDialog dialog = Session().WaitForBox(box.pszCaption);

    switch (std::get<1>(GetParam())) {
    case CloseBy::OkButton:
        dialog.Click(IDOK);
        break;
    case CloseBy::Enter:
        dialog.PressKey(FocusIn(dialog), VK_RETURN);
        break;
    case CloseBy::Escape:
        dialog.PressKey(FocusIn(dialog), VK_ESCAPE);
        break;
    }
    Session().App().WaitUntilGone(dialog.GetHwnd());
    Session().Settle();
    EXPECT_TRUE(::IsWindowEnabled(Session().Main().GetHwnd()));
    EXPECT_EQ(std::vector<HWND>{Session().Main().GetHwnd()}, Session().App().TopWindows())
        << Session().App().DescribeWindows();
}

INSTANTIATE_TEST_SUITE_P(
    , BoxClosing,
    testing::Combine(testing::Values(BoxCase{"About", OpenAbout, ABOUT_CAPTION},
                                     BoxCase{"Info", OpenInfo, INFO_CAPTION}),
                     testing::Values(CloseBy::OkButton, CloseBy::Enter, CloseBy::Escape)),
    testing::PrintToStringParamName());

} // namespace e2e
