// "Solve it!" on cells the program must refuse: one error box with its exact text, no solve
// started, and a solve already running left as it was.
#include "tests/e2e/SolvingTest.h"

namespace e2e {

// A grid from puzzles.txt, optionally with one cell's text replaced as a paste would put it,
// and the message that "Solve it!" must show for it.
struct InputErrorCase {
    const char* pszName;
    const char* pszPuzzle;
    int nRow;
    int nColumn;
    const char* pszText; // null: the puzzle as it is
    const char* pszMessage;
};

void PrintTo(const InputErrorCase& error, std::ostream* pOut) {
    *pOut << error.pszName;
}

class InputError : public CSolvingTest, public testing::WithParamInterface<InputErrorCase> {};

TEST_P(InputError, ShowsItsErrorBoxAndStartsNoTimer) {
    const InputErrorCase& error = GetParam();
    // A finished solve first: a timer started by the failed "Solve it!" would step the old
    // run, find its grid full, write it into the cells and show "Puzzle is Solved".
    Session().Type(Puzzle("one-empty"));
    Session().SelectSpeed(IDC_SPEED_FAST);
    Session().Click(IDC_SOLVE);
    Session().CloseBox(Session().WaitForMessageBox());

    CellTexts typed = TextsOf(Puzzle(error.pszPuzzle));
    if (error.pszText != nullptr) {
        typed[error.nRow * GRID_SIDE + error.nColumn] = error.pszText;
    }
    Session().Type(typed);
    Session().Click(IDC_SOLVE);

    const CMessageSeen message = Session().WaitForMessage();
    EXPECT_EQ(Quote(error.pszMessage), Quote(message.strText));
    EXPECT_TRUE(message.bIcon) << "an input error shows the error icon";
    Session().CloseBox(message.hBox);

    // "Solve it!" goes on only once the box is closed. At "Fast" a timer started then would
    // have ticked many times within the wait.
    EXPECT_FALSE(MessageAppears(200)) << Session().App().DescribeWindows();
    EXPECT_TRUE(SameTexts(typed, Session().Cells()));
    EXPECT_EQ(81, Session().Progress()) << "the finished solve left the bar at 81";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , InputError,
    testing::Values(
        InputErrorCase{"LetterBeforeDigit", "empty", 3, 7, "x5", "ERROR - Bad Cell Data\nin Spot [3] [7]"},
        InputErrorCase{"Zero", "empty", 8, 8, "0", "ERROR - Cells must have values between 1 and 9\n in Cell [8] [8]"},
        InputErrorCase{"Ten", "empty", 2, 5, "10", "ERROR - Cells must have values between 1 and 9\n in Cell [2] [5]"},
        InputErrorCase{"Negative", "empty", 6, 1, "-5", "ERROR - Cells must have values between 1 and 9\n in Cell [6] [1]"},
        // Duplicates count rows and columns from 1.
        InputErrorCase{"RepeatInRow", "repeat-in-row", 0, 0, nullptr, "Cell [1][1] and Cell [1][5]\nare duplicated in same row"},
        InputErrorCase{"RepeatInColumn", "repeat-in-column", 0, 0, nullptr, "Cell [1][3] and Cell [7][3]\nare duplicated in same column"},
        InputErrorCase{"RepeatInMacroCell", "repeat-in-macro-cell", 0, 0, nullptr, "Cell [1][1] and Cell [2][2]\nare duplicated in same Macro Cell"},
        // The cells are read before the duplicate check: a bad text after the repeat wins.
        InputErrorCase{"BadTextBeforeRepeat", "repeat-in-row", 8, 0, "x", "ERROR - Bad Cell Data\nin Spot [8] [0]"}),
    testing::PrintToStringParamName());
// clang-format on

using FailedStart = CSolvingTest;

// The worked example one step at a time (no speed checked, so no timer): after step 3 a bad cell
// makes "Solve it!" fail, and the run goes on from where it was while the error box is open, as
// timer ticks would. Had the failed start sent the run back to level 0, whose only candidate
// is used up, the next step would show "No solution was found".
TEST_F(FailedStart, LeavesARunningSolveAsItWas) {
    Session().StartStepping(Puzzle("worked-example"));
    for (int nStep = 1; nStep <= 3; ++nStep) {
        Session().Step();
    }
    const int nProgress = Session().Progress();
    CellTexts typed = Session().Cells();
    typed[0 * GRID_SIDE + 1] = "x";
    Session().Type(typed);
    Session().Click(IDC_SOLVE);
    const CMessageSeen error = Session().WaitForMessage();
    EXPECT_EQ(Quote("ERROR - Bad Cell Data\nin Spot [0] [1]"), Quote(error.strText));
    EXPECT_EQ(nProgress, Session().Progress()) << "the failed start changed the progress bar";

    // Steps 4 to 43 place the rest of the solution; step 44 finds the grid full.
    for (int nStep = 4; nStep <= 43; ++nStep) {
        Session().Step();
    }
    EXPECT_TRUE(SameTexts(TextsOf(Puzzle("worked-example-solution")), Session().Cells()));
    EXPECT_EQ(80, Session().Progress());
    Session().Step();
    ASSERT_TRUE(MessageAppears(TIMEOUT_MS, error.hBox)) << Session().App().DescribeWindows();
    for (HWND hWnd : Session().App().TopWindows()) {
        if (hWnd != Session().Main().GetHwnd() && hWnd != error.hBox && ClassOf(hWnd) == "#32770") {
            EXPECT_EQ(Quote(SOLVED_TEXT), Quote(CRemoteDialog(hWnd).Text(NO_ID)));
            Session().CloseBox(hWnd);
        }
    }
    Session().CloseBox(error.hBox);
}

} // namespace e2e
