// "Solve it!" on cells the program must refuse: one error box with its exact text, and no
// solve started.
#include "SolvingTest.h"

namespace e2e {

// A grid from puzzles.txt, optionally with one cell's text replaced as a paste would put it,
// and the message that "Solve it!" must show for it.
struct CInputErrorCase {
    const char* pszName;
    const char* pszPuzzle;
    int nRow;
    int nColumn;
    const char* pszText; // null: the puzzle as it is
    const char* pszMessage;
};

void PrintTo(const CInputErrorCase& error, std::ostream* pOut) {
    *pOut << error.pszName;
}

class InputErrorTest : public CSolvingTest, public testing::WithParamInterface<CInputErrorCase> {};

TEST_P(InputErrorTest, ShowsItsErrorBoxAndStartsNoTimer) {
    const CInputErrorCase& error = GetParam();
    // A finished solve first: a timer started by the failed "Solve it!" would step the old
    // run, find its grid full, write it into the cells and show "Puzzle is Solved".
    Type(Puzzle("one-empty"));
    SelectSpeed(IDC_SPEED_FAST);
    Solve();
    CloseMessage(WaitForMessage());

    CellTexts typed = TextsOf(Puzzle(error.pszPuzzle));
    if (error.pszText != nullptr) {
        typed[error.nRow * GRID_SIZE + error.nColumn] = error.pszText;
    }
    Type(typed);
    Solve();

    const CMessageSeen message = WaitForMessage();
    EXPECT_EQ(Quote(error.pszMessage), Quote(message.strText));
    EXPECT_TRUE(message.bIcon) << "an input error shows the error icon";
    CloseMessage(message);

    // "Solve it!" goes on only once the box is closed. At "Fast" a timer started then would
    // have ticked many times within the wait.
    EXPECT_FALSE(MessageAppears(200)) << App().DescribeWindows();
    EXPECT_TRUE(SameTexts(typed, Cells()));
    EXPECT_EQ(81, Progress()) << "the finished solve left the bar at 81";
}

INSTANTIATE_TEST_SUITE_P(
    , InputErrorTest,
    testing::Values(
        CInputErrorCase{"LetterBeforeDigit", "empty", 3, 7, "x5",
                        "ERROR - Bad Cell Data\nin Spot [3] [7]"},
        CInputErrorCase{"Zero", "empty", 8, 8, "0",
                        "ERROR - Cells must have values between 1 and 9\n in Cell [8] [8]"},
        CInputErrorCase{"Ten", "empty", 2, 5, "10",
                        "ERROR - Cells must have values between 1 and 9\n in Cell [2] [5]"},
        CInputErrorCase{"Negative", "empty", 6, 1, "-5",
                        "ERROR - Cells must have values between 1 and 9\n in Cell [6] [1]"},
        // Duplicates count rows and columns from 1.
        CInputErrorCase{"RepeatInRow", "repeat-in-row", 0, 0, nullptr,
                        "Cell [1][1] and Cell [1][5]\nare duplicated in same row"},
        CInputErrorCase{"RepeatInColumn", "repeat-in-column", 0, 0, nullptr,
                        "Cell [1][3] and Cell [7][3]\nare duplicated in same column"},
        CInputErrorCase{"RepeatInMacroCell", "repeat-in-macro-cell", 0, 0, nullptr,
                        "Cell [1][1] and Cell [2][2]\nare duplicated in same Macro Cell"},
        // The cells are read before the duplicate check: a bad text after the repeat wins.
        CInputErrorCase{"BadTextBeforeRepeat", "repeat-in-row", 8, 0, "x",
                        "ERROR - Bad Cell Data\nin Spot [8] [0]"}),
    [](const testing::TestParamInfo<CInputErrorCase>& error) { return error.param.pszName; });

} // namespace e2e
