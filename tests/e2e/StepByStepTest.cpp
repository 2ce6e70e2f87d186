// The worked example one step at a time: with no speed button checked "Solve it!" starts the
// solve but no timer, and each click of the hidden "Step it" button takes one step. After each
// step the cells, the progress bar and the cell colours on the display must show that step.
#include "remote/Wait.h"
#include "testkit/fixtures/WorkedExampleTrace.h"
#include "tests/e2e/SolvingTest.h"

namespace e2e {

namespace {

// A digit placed shows on light yellow and a digit gone on light red; a digit replaced by
// another keeps the colour it had, here light green like every unchanged cell.
CellColours ColoursAfter(const CTraceStep& step) {
    switch (step.change) {
    case TraceChange::Placed:
        return ColoursOf(LIGHT_GREEN, {{step.nRow, step.nColumn, LIGHT_YELLOW}});
    case TraceChange::Emptied:
        return ColoursOf(LIGHT_GREEN, {{step.nRow, step.nColumn, LIGHT_RED}});
    default:
        return ColoursOf(LIGHT_GREEN);
    }
}

// What the cells show after the step, from what they showed before it.
void ApplyStep(const CTraceStep& step, CellTexts& shown) {
    if (step.change != TraceChange::Nothing) {
        shown[CellIndex(step.nRow, step.nColumn)] = CellText(step.nValue);
    }
}

} // namespace

class StepByStep : public CSolvingTest {
protected:
    // Starts the worked example with no timer; the start's refresh shows every cell unchanged.
    void StartWorkedExample() { Session().StartStepping(Puzzle("worked-example")); }

    // Takes step i + 1 of the trace and checks what the window shows.
    void ExpectTracedStep(int i, CellTexts& shown) {
        const CTraceStep& step = WORKED_TRACE[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Session().Step();
        ApplyStep(step, shown);
        const CellTexts seen = Session().Cells();
        EXPECT_TRUE(SameTexts(shown, seen));
        EXPECT_EQ(step.nProgress, Session().Progress());
        const CellColours colours = Colours();
        EXPECT_TRUE(SameColours(ColoursAfter(step), colours));
        shown = seen;
    }
};

TEST_F(StepByStep, EachStepShowsItsCellsProgressAndColours) {
    StartWorkedExample();
    CellTexts shown = TextsOf(Puzzle("worked-example"));
    ASSERT_TRUE(SameTexts(shown, Session().Cells()));
    ASSERT_EQ(1, Session().Progress()) << "the start sets no progress";
    ASSERT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), Colours()));

    const CellTexts solution = TextsOf(Puzzle("worked-example-solution"));
    // Every step up to the one that finds the grid full, which shows the box.
    for (int i = 0; WORKED_TRACE[i].change != TraceChange::Solved; ++i) {
        ExpectTracedStep(i, shown);
    }
    EXPECT_EQ(Quote("2"), Quote(shown[CellIndex(7, 6)])) << "the last placement is (7,6)";
    ASSERT_TRUE(SameTexts(solution, shown));

    Session().Click(IDC_STEP);
    const CMessageSeen message = Session().WaitForMessage();
    EXPECT_EQ(Quote(SOLVED_TEXT), Quote(message.strText));
    EXPECT_FALSE(message.bIcon);
    EXPECT_EQ(81, Session().Progress());
    EXPECT_TRUE(SameTexts(solution, Session().Cells()));
    Session().CloseBox(message.hBox);
    EXPECT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), Colours()));
}

TEST_F(StepByStep, ClearPuzzleBlanksTheCellsUntilTheNextStepWritesThemBack) {
    StartWorkedExample();
    CellTexts shown = TextsOf(Puzzle("worked-example"));
    for (int i = 0; i < 8; ++i) {
        ExpectTracedStep(i, shown);
    }

    // Between two steps nothing runs: the cells blank, the bar empties, the colours stay.
    Session().Click(IDC_CLEAR);
    Session().Settle();
    const CellTexts blank = TextsOf(Puzzle("empty"));
    EXPECT_TRUE(SameTexts(blank, Session().Cells()));
    EXPECT_EQ(1, Session().Progress());
    // Until the cells' repaint reaches the display it shows the old picture, whose colours are
    // the ones expected: only once the digits are gone from it do the colours count.
    const bool bRepainted = WaitUntil([this] {
        const CScreenImage image = Session().WindowImage();
        for (int k = 0; k < GRID_CELLS; ++k) {
            if (!LooksBlank(image, CellRow(k), CellCol(k))) {
                return false;
            }
        }
        return true;
    });
    ASSERT_TRUE(bRepainted) << "expected every cell to look blank on the display within "
                            << TIMEOUT_MS << " ms, saw a digit still shown";
    const CellColours kept = ColoursAfter(WORKED_TRACE[7]);
    const CellColours colours = Colours();
    EXPECT_TRUE(SameColours(kept, colours));

    // Step 9 counts the search's grid, not the blank cells, and writes its grid back: every
    // digit appears anew in light yellow, every empty cell is unchanged.
    Session().Step();
    ApplyStep(WORKED_TRACE[8], shown);
    EXPECT_TRUE(SameTexts(shown, Session().Cells()));
    EXPECT_EQ(WORKED_TRACE[8].nProgress, Session().Progress());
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
