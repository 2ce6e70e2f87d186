// The worked example one step at a time: with no speed button checked "Solve it!" starts the
// solve but no timer, and each click of the hidden "Step it" button takes one step. After each
// step the cells, the progress bar and the cell colours on the display must show that step.
#include "SolvingTest.h"

namespace e2e {

namespace {

// What a step does to the cells.
enum class Shown { Placed, Nothing, Emptied, Replaced };

struct CTraceStep {
    int nProgress; // the position the step sets: the filled count before it
    Shown shown;
    int nRow;
    int nColumn;
    int nValue;
};

// Steps 1 to 13 of the worked example. Steps 7 and 8 fall back: (1,5) has no open value, then
// level 5 has no value left and (0,5) empties; at step 9, 9 replaces 5 at (0,4).
const CTraceStep WORKED_TRACE[] = {
    {42, Shown::Placed, 2, 3, 6},  {43, Shown::Placed, 3, 4, 4},  {44, Shown::Placed, 8, 5, 1},
    {45, Shown::Placed, 8, 8, 9},  {46, Shown::Placed, 0, 4, 5},  {47, Shown::Placed, 0, 5, 2},
    {48, Shown::Nothing, 0, 0, 0}, {48, Shown::Emptied, 0, 5, 0}, {47, Shown::Replaced, 0, 4, 9},
    {47, Shown::Placed, 0, 5, 2},  {48, Shown::Placed, 1, 5, 5},  {49, Shown::Placed, 1, 4, 8},
    {50, Shown::Placed, 0, 1, 5},
};
constexpr int TRACED_STEPS = sizeof WORKED_TRACE / sizeof WORKED_TRACE[0];
// From step 14 every step places one digit of the solution, until step 43 fills the grid by
// placing 2 at (7,6); step 44 finds it full.
constexpr int LAST_PLACEMENT = 43;

// A digit placed shows on light yellow and a digit gone on light red; a digit replaced by
// another keeps the colour it had, here light green like every unchanged cell.
CellColours ColoursAfter(const CTraceStep& step) {
    switch (step.shown) {
    case Shown::Placed:
        return ColoursOf(LIGHT_GREEN, {{step.nRow, step.nColumn, LIGHT_YELLOW}});
    case Shown::Emptied:
        return ColoursOf(LIGHT_GREEN, {{step.nRow, step.nColumn, LIGHT_RED}});
    default:
        return ColoursOf(LIGHT_GREEN);
    }
}

// What the cells show after the step, from what they showed before it.
void ApplyStep(const CTraceStep& step, CellTexts& shown) {
    if (step.shown != Shown::Nothing) {
        shown[step.nRow * GRID_SIDE + step.nColumn] =
            step.nValue == 0 ? "" : std::to_string(step.nValue);
    }
}

// The only cell whose text differs, or -1 when none or several do.
int OnlyChange(const CellTexts& before, const CellTexts& after) {
    int nChanged = -1;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (before[k] != after[k]) {
            if (nChanged >= 0) {
                return -1;
            }
            nChanged = k;
        }
    }
    return nChanged;
}

} // namespace

class StepByStepTest : public CSolvingTest {
protected:
    // Starts the worked example with no timer; the start's refresh shows every cell unchanged.
    void StartWorkedExample() {
        Type(Puzzle("worked-example"));
        SelectSpeed(0);
        Solve();
        Settle();
    }

    // Takes step i + 1 of the trace and checks what the window shows.
    void ExpectTracedStep(int i, CellTexts& shown) {
        const CTraceStep& step = WORKED_TRACE[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Step();
        ApplyStep(step, shown);
        const CellTexts seen = Cells();
        EXPECT_TRUE(SameTexts(shown, seen));
        EXPECT_EQ(step.nProgress, Progress());
        const CellColours colours = Colours();
        EXPECT_TRUE(SameColours(ColoursAfter(step), colours));
        shown = seen;
    }
};

TEST_F(StepByStepTest, EachStepShowsItsCellsProgressAndColours) {
    StartWorkedExample();
    CellTexts shown = TextsOf(Puzzle("worked-example"));
    ASSERT_TRUE(SameTexts(shown, Cells()));
    ASSERT_EQ(1, Progress()) << "the start sets no progress";
    ASSERT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), Colours()));

    for (int i = 0; i < TRACED_STEPS; ++i) {
        ExpectTracedStep(i, shown);
    }

    const CellTexts solution = TextsOf(Puzzle("worked-example-solution"));
    for (int nStep = TRACED_STEPS + 1; nStep <= LAST_PLACEMENT; ++nStep) {
        SCOPED_TRACE("step " + std::to_string(nStep));
        Step();
        const CellTexts seen = Cells();
        const int k = OnlyChange(shown, seen);
        ASSERT_GE(k, 0) << "expected one digit placed, saw changes: " << Differences(shown, seen);
        EXPECT_EQ(Quote(""), Quote(shown[k])) << "expected cell " << k << " empty before";
        EXPECT_EQ(Quote(solution[k]), Quote(seen[k])) << "placed into cell " << k;
        // Step 14 sets 51, and each step finds one more digit in the grid.
        EXPECT_EQ(nStep + 37, Progress());
        const int nRow = k / GRID_SIDE;
        const int nColumn = k % GRID_SIDE;
        const CellColours expected = ColoursOf(LIGHT_GREEN, {{nRow, nColumn, LIGHT_YELLOW}});
        const CellColours colours = Colours();
        EXPECT_TRUE(SameColours(expected, colours));
        shown = seen;
    }
    EXPECT_EQ(Quote("2"), Quote(shown[7 * GRID_SIDE + 6])) << "the last placement is (7,6)";
    ASSERT_TRUE(SameTexts(solution, shown));

    Click(IDC_STEP);
    const CMessageSeen message = WaitForMessage();
    EXPECT_EQ(Quote("Puzzle is Solved"), Quote(message.strText));
    EXPECT_FALSE(message.bIcon);
    EXPECT_EQ(81, Progress());
    EXPECT_TRUE(SameTexts(solution, Cells()));
    CloseMessage(message);
    EXPECT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), Colours()));
}

TEST_F(StepByStepTest, ClearPuzzleBlanksTheCellsUntilTheNextStepWritesThemBack) {
    StartWorkedExample();
    CellTexts shown = TextsOf(Puzzle("worked-example"));
    for (int i = 0; i < 8; ++i) {
        ExpectTracedStep(i, shown);
    }

    // Between two steps nothing runs: the cells blank, the bar empties, the colours stay.
    Click(IDC_CLEAR);
    Settle();
    const CellTexts blank = TextsOf(Puzzle("empty"));
    EXPECT_TRUE(SameTexts(blank, Cells()));
    EXPECT_EQ(1, Progress());
    const CellColours kept = ColoursAfter(WORKED_TRACE[7]);
    const CellColours colours = Colours();
    EXPECT_TRUE(SameColours(kept, colours));

    // Step 9 counts the search's grid, not the blank cells, and writes its grid back: every
    // digit appears anew in light yellow, every empty cell is unchanged.
    Step();
    ApplyStep(WORKED_TRACE[8], shown);
    EXPECT_TRUE(SameTexts(shown, Cells()));
    EXPECT_EQ(WORKED_TRACE[8].nProgress, Progress());
    CellColours appeared = ColoursOf(LIGHT_GREEN);
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (!shown[k].empty()) {
            appeared[k] = LIGHT_YELLOW;
        }
    }
    const CellColours after = Colours();
    EXPECT_TRUE(SameColours(appeared, after));
}

} // namespace e2e
