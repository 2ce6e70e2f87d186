// The trace that nonagrid-solve prints against the window, step by step: the window solves a
// puzzle one click of the hidden "Step it" button at a time, and after each step its cells and
// its progress bar must be what the trace says. The trace is taken from the engine's own
// CHeadlessSearch::TraceStep, the very function whose steps nonagrid-solve prints (its tests
// check that it prints them), rather than from nonagrid-solve.exe's output: the comparison then
// needs no second program under Wine and no parsing, and fails on the step itself.
#include "engine/HeadlessSearch.h"
#include "engine/StepTrace.h"
#include "tests/e2e/SolvingTest.h"

#include <memory>
#include <string>

namespace e2e {

class SolveTrace : public CSolvingTest, public testing::WithParamInterface<const char*> {};

TEST_P(SolveTrace, WindowShowsEveryStepOfTheTrace) {
    const Grid puzzle = Puzzle(GetParam());
    // The board stack is some 320 KiB; keep it off the stack.
    const auto pSearch = std::make_unique<CHeadlessSearch>(puzzle);
    pSearch->Start();
    Session().StartStepping(puzzle);
    ASSERT_TRUE(SameTexts(TextsOf(puzzle), Session().Cells()));

    for (int nStep = 1;; ++nStep) {
        SCOPED_TRACE("step " + std::to_string(nStep));
        const CTraceStep step = pSearch->TraceStep();
        const CellTexts traced = TextsOf(pSearch->GetShown());
        if (pSearch->GetOutcome() != nullptr) {
            // The last step shows its box; the cells and the bar stand as it left them.
            Session().Click(IDC_STEP);
            const CMessageSeen message = Session().WaitForMessage();
            EXPECT_EQ(Quote(pSearch->GetOutcome()), Quote(message.strText));
            EXPECT_TRUE(SameTexts(traced, Session().Cells()));
            EXPECT_EQ(step.nProgress, Session().Progress());
            Session().CloseBox(message.hBox);
            return;
        }
        Session().Step();
        ASSERT_TRUE(SameTexts(traced, Session().Cells()))
            << "the trace says " << TraceChangeName(step.change);
        ASSERT_EQ(step.nProgress, Session().Progress());
    }
}

// A run with two fall-backs, one with dead ends and digits taken back at several levels, and
// one that falls back from level 0 at its first step.
INSTANTIATE_TEST_SUITE_P(Puzzles, SolveTrace,
                         testing::Values("worked-example", "open-2-5-7", "dead-cell"));

} // namespace e2e
