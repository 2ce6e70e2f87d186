// The hidden-solution mode: its hint box and button texts, the solved digits drawn in their
// own background colour until their cell is clicked, and a switch over cells that do not read.
#include "tests/e2e/SolvingTest.h"

#include <vector>

namespace e2e {

class HiddenSolution : public CSolvingTest {
protected:
    // Solves the worked example at "Fast" and closes the outcome box.
    void SolveWorkedExample() const {
        Session().Type(Puzzle("worked-example"));
        Session().SelectSpeed(IDC_SPEED_FAST);
        Session().Click(IDC_SOLVE);
        Session().CloseBox(Session().WaitForMessageBox());
    }

    // Clicks "Hide Solution" and closes its hint box.
    void HideSolution() const {
        Session().Click(IDC_HIDE_SOLUTION);
        Session().CloseBox(Session().WaitForMessageBox());
    }

    std::string ButtonText() const { return Session().Main().Text(IDC_HIDE_SOLUTION); }

    // The solved (not given) cells of the worked example that the window hBox leaves in sight.
    Grid SolvedCellsBeside(HWND hBox) const {
        const Grid givens = Puzzle("worked-example");
        const Grid solution = Puzzle("worked-example-solution");
        RECT box = {};
        ::GetWindowRect(hBox, &box);
        Grid solved{};
        for (int k = 0; k < GRID_CELLS; ++k) {
            RECT cell = {};
            RECT overlap = {};
            ::GetWindowRect(Session().Main().Item(IDC_CELL_FIRST + k), &cell);
            if (givens[k] == 0 && !::IntersectRect(&overlap, &cell, &box)) {
                solved[k] = solution[k];
            }
        }
        return solved;
    }

    // The cells filled in grid that look blank (bBlank) or show something (!bBlank), as
    // "(r,c) " for a failure text.
    std::string CellsThatLook(bool bBlank, const Grid& grid) const {
        const CScreenImage image = Session().WindowImage();
        std::string strCells;
        for (int k = 0; k < GRID_CELLS; ++k) {
            if (grid[k] != 0 && LooksBlank(image, k / GRID_SIDE, k % GRID_SIDE) == bBlank) {
                strCells += "(" + std::to_string(k / GRID_SIDE) + "," +
                            std::to_string(k % GRID_SIDE) + ") ";
            }
        }
        return strCells;
    }
};

TEST_F(HiddenSolution, ButtonShowsAHintSwitchingOnAndNothingSwitchingOff) {
    Session().Click(IDC_HIDE_SOLUTION);
    const CMessageSeen hint = Session().WaitForMessage();
    EXPECT_EQ(Quote(HINT_TEXT), Quote(hint.strText));
    EXPECT_FALSE(hint.bIcon) << "the hint box shows no icon";
    EXPECT_EQ("Hide Solution", ButtonText()) << "the text changes once the hint is closed";
    Session().CloseBox(hint.hBox);
    EXPECT_EQ("Show Solution", ButtonText());

    Session().Click(IDC_HIDE_SOLUTION);
    Session().Settle();
    EXPECT_EQ(std::vector<HWND>{Session().Main().GetHwnd()}, Session().App().TopWindows())
        << Session().App().DescribeWindows();
    EXPECT_EQ("Hide Solution", ButtonText());
}

TEST_F(HiddenSolution, HidesTheSolvedDigitsUntilTheirCellIsClicked) {
    SolveWorkedExample();
    HideSolution();
    const CellColours colours = Colours();
    EXPECT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), colours));

    const Grid givens = Puzzle("worked-example");
    const Grid solution = Puzzle("worked-example-solution");
    Grid solved = solution;
    for (int k = 0; k < GRID_CELLS; ++k) {
        solved[k] = givens[k] == 0 ? solution[k] : 0;
    }
    EXPECT_EQ("", CellsThatLook(false, solved)) << "expected every solved digit hidden";
    EXPECT_EQ("", CellsThatLook(true, givens)) << "expected every given visible";

    // A click into (0,4) reveals it for good; the focus then leaves it, so that its caret
    // is not taken for its digit.
    Session().Main().FocusControl(Session().Main().Item(IDC_CELL_FIRST + 4));
    Session().Settle();
    Session().Main().FocusControl(Session().Main().Item(IDC_CLEAR));
    Session().Settle();
    EXPECT_FALSE(LooksBlank(0, 4)) << "expected (0,4) revealed";
    EXPECT_TRUE(LooksBlank(0, 5)) << "expected (0,5) still hidden";

    // Off again, every digit shows.
    Session().Click(IDC_HIDE_SOLUTION);
    Session().Settle();
    EXPECT_EQ("Hide Solution", ButtonText());
    EXPECT_EQ("", CellsThatLook(true, solution)) << "expected every digit visible";
}

TEST_F(HiddenSolution, SwitchOverABadCellShowsTheErrorAndKeepsWhatWasTyped) {
    SolveWorkedExample();
    // What the user then types: a letter in (1,0), another digit in (5,8), (8,8) emptied.
    CellTexts typed = TextsOf(Puzzle("worked-example-solution"));
    typed[1 * GRID_SIDE + 0] = "x";
    typed[5 * GRID_SIDE + 8] = "7";
    typed[8 * GRID_SIDE + 8] = "";
    Session().Type(typed);

    Session().Click(IDC_HIDE_SOLUTION);
    const CMessageSeen hint = Session().WaitForMessage();
    EXPECT_EQ(Quote(HINT_TEXT), Quote(hint.strText));
    Session().CloseBox(hint.hBox);
    const CMessageSeen error = Session().WaitForMessage();
    EXPECT_EQ(Quote("ERROR - Bad Cell Data\nin Spot [1] [0]"), Quote(error.strText));
    EXPECT_TRUE(error.bIcon);
    // While the error box is open the cells already show the mode on: every solved digit that
    // the box leaves in sight is hidden.
    EXPECT_EQ("", CellsThatLook(false, SolvedCellsBeside(error.hBox)))
        << "expected these solved cells hidden while the error box is open";
    Session().CloseBox(error.hBox);

    EXPECT_EQ("Show Solution", ButtonText());
    const CellTexts seen = Session().Cells();
    EXPECT_TRUE(SameTexts(typed, seen));
    // The mode is on and the dialog repainted: (0,1), solved, is hidden; (0,0), a given, not.
    EXPECT_TRUE(LooksBlank(0, 1)) << "expected the solved (0,1) hidden";
    EXPECT_FALSE(LooksBlank(0, 0)) << "expected the given (0,0) visible";
}

} // namespace e2e
