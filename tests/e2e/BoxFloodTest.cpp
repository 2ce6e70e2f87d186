// Floods of the ticks, clicks and commands that open a box of the program. Each box runs its
// message loop inside the handler that opened it, and the message boxes leave the main window
// usable, so every one of these opens its box inside the one before: the program keeps at most
// 32 open, stays alive and answering, and its cells and bar stay as they were.
#include "tests/e2e/SolvingTest.h"

namespace e2e {

namespace {

// Several times the bound: without it, a few hundred nested boxes overflow the program's stack.
constexpr int FLOOD = 300;

// The boxes with this caption open now, the main window aside, shown or not: Wine shows a box
// only once its loop finds the queue empty, so the boxes nested under a flood stay hidden.
std::vector<HWND> BoxesOf(const CNonagridSession& session, const std::string& strCaption) {
    std::vector<HWND> boxes;
    for (HWND hWnd : session.Boxes(true)) {
        if (CaptionOf(hWnd) == strCaption) {
            boxes.push_back(hWnd);
        }
    }
    return boxes;
}

} // namespace

// What is flooded, onto what, and which boxes it opens.
struct FloodCase {
    const char* pszName;
    const char* pszPuzzle;
    bool bSolvedFirst; // the puzzle solved, its "Puzzle is Solved" box left open
    UINT nMessage;
    WPARAM wParam;
    const char* pszCaption;
};

void PrintTo(const FloodCase& flood, std::ostream* pOut) {
    *pOut << flood.pszName;
}

class BoxFlood : public CSolvingTest, public testing::WithParamInterface<FloodCase> {
protected:
    void PostFlood() const {
        const FloodCase& flood = GetParam();
        // The "Step it" button reaches the dialog as its click notification.
        const LPARAM lParam =
            flood.nMessage == WM_COMMAND
                ? reinterpret_cast<LPARAM>(Session().Main().Item(LOWORD(flood.wParam)))
                : 0;
        for (int i = 0; i < FLOOD; ++i) {
            PostTo(Session().Main().GetHwnd(), flood.nMessage, flood.wParam, lParam);
        }
        Session().Settle();
    }
    int OpenBoxes() const {
        return static_cast<int>(BoxesOf(Session(), GetParam().pszCaption).size());
    }
};

TEST_P(BoxFlood, OpensAtMostThirtyTwoBoxesAndLeavesTheStateAlone) {
    const FloodCase& flood = GetParam();
    Session().Type(Puzzle(flood.pszPuzzle));
    if (flood.bSolvedFirst) {
        Session().SelectSpeed(IDC_SPEED_FAST);
        Session().Click(IDC_SOLVE);
        ASSERT_EQ(SOLVED_TEXT, Session().WaitForMessage().strText);
    }
    Session().Settle();
    const CellTexts cells = Session().Cells();
    const int nProgress = Session().Progress();

    PostFlood();
    ASSERT_TRUE(Session().App().IsRunning()) << "the program ended under the flood";
    EXPECT_EQ(MAX_OPEN_BOXES, OpenBoxes()) << Session().App().DescribeWindows();
    EXPECT_TRUE(SameTexts(cells, Session().Cells()));
    EXPECT_EQ(nProgress, Session().Progress());

    // The bound is on the boxes open at once: one closed, the next flood opens one again.
    const HWND hInnermost =
        Session().App().WaitForDialog(flood.pszCaption, Session().Main().GetHwnd());
    Session().CloseBox(hInnermost);
    EXPECT_EQ(MAX_OPEN_BOXES - 1, OpenBoxes());
    PostFlood();
    EXPECT_EQ(MAX_OPEN_BOXES, OpenBoxes()) << Session().App().DescribeWindows();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , BoxFlood,
    testing::Values(
        // After "Puzzle is Solved" the run stays at its last level: each step ends it again.
        FloodCase{"TicksAfterTheSolve", "one-empty", true, WM_TIMER, 1, MAIN_CAPTION},
        FloodCase{"StepItAfterTheSolve", "one-empty", true, WM_COMMAND, MAKEWPARAM(IDC_STEP, BN_CLICKED), MAIN_CAPTION},
        FloodCase{"SolveOverARepeatedDigit", "repeat-in-row", false, WM_COMMAND, MAKEWPARAM(IDC_SOLVE, BN_CLICKED), MAIN_CAPTION},
        // Every other click switches the mode on and shows the hint box.
        FloodCase{"HideSolution", "easy", false, WM_COMMAND, MAKEWPARAM(IDC_HIDE_SOLUTION, BN_CLICKED), MAIN_CAPTION},
        // The About and Info boxes disable the main window, but posted commands still reach it.
        FloodCase{"Info", "easy", false, WM_COMMAND, MAKEWPARAM(IDC_INFO, BN_CLICKED), INFO_CAPTION},
        FloodCase{"About", "easy", false, WM_SYSCOMMAND, IDM_ABOUTBOX, ABOUT_CAPTION}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace e2e
