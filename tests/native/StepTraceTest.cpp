#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/HeadlessSearch.h"
#include "engine/StepTrace.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/WorkedExampleTrace.h"

using support::LoadPuzzle;

namespace {

std::string Describe(const CTraceStep& s) {
    return std::string(TraceChangeName(s.change)) + " (" + std::to_string(s.nRow) + "," +
           std::to_string(s.nColumn) + ")=" + std::to_string(s.nValue) + " progress " +
           std::to_string(s.nProgress) + " depth " + std::to_string(s.nDepth);
}

// ---- One step told from the cells before and after it

struct DescribeCase {
    const char* pszName;
    int nBefore; // what cell (4,7) holds before the step, and after it
    int nAfter;
    int nProgress;
    const char* pszExpected;
};

void PrintTo(const DescribeCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class DescribedStep : public testing::TestWithParam<DescribeCase> {};

TEST_P(DescribedStep, NamesTheChangeAndItsCell) {
    const DescribeCase& c = GetParam();
    // A cell before (4,7) that stays as it is must not be taken for the change.
    Grid before = LoadPuzzle("easy");
    before[CellIndex(4, 7)] = c.nBefore;
    Grid after = before;
    after[CellIndex(4, 7)] = c.nAfter;
    EXPECT_EQ(Describe(DescribeStep(before, after, c.nProgress, 12)), c.pszExpected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Changes, DescribedStep,
    testing::Values(
        DescribeCase{"placed", 0, 5, 30, "placed (4,7)=5 progress 30 depth 12"},
        DescribeCase{"replaced", 5, 9, 31, "replaced (4,7)=9 progress 31 depth 12"},
        DescribeCase{"emptied", 9, 0, 31, "emptied (4,7)=0 progress 31 depth 12"},
        DescribeCase{"nothing", 9, 9, 31, "nothing (0,0)=0 progress 31 depth 12"},
        // A full grid is reported without a change, whatever the cells show.
        DescribeCase{"solved", 3, 3, 81, "solved (0,0)=0 progress 81 depth 12"}));
// clang-format on

// ---- A run's steps from the search itself

class TracedSearch : public testing::Test {
protected:
    // The board stack is some 320 KiB; keep it off the stack.
    std::unique_ptr<CHeadlessSearch> m_pSearch =
        std::make_unique<CHeadlessSearch>(LoadPuzzle("worked-example"));
};

TEST_F(TracedSearch, WorkedExampleStepsAreTheTabledOnes) {
    m_pSearch->Start();
    for (int i = 0; i < WORKED_TRACE_STEPS; ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_EQ(m_pSearch->GetOutcome(), nullptr);
        EXPECT_EQ(Describe(m_pSearch->TraceStep()), Describe(WORKED_TRACE[i]));
    }
    EXPECT_STREQ(m_pSearch->GetOutcome(), OUTCOME_SOLVED);
}

TEST_F(TracedSearch, FallBackFromLevelZeroChangesNothingAndLeavesNoLevel) {
    m_pSearch->SetPuzzle(LoadPuzzle("dead-cell"));
    m_pSearch->Start();
    EXPECT_EQ(Describe(m_pSearch->TraceStep()), "nothing (0,0)=0 progress 16 depth -1");
    EXPECT_STREQ(m_pSearch->GetOutcome(), OUTCOME_NO_SOLUTION);
}

// One search serves puzzle after puzzle: a new puzzle starts from nothing the last one left.
TEST_F(TracedSearch, NextPuzzleRunsAsInAFreshSearch) {
    const int nWorkedSteps = m_pSearch->StepsToEnd();
    m_pSearch->SetPuzzle(LoadPuzzle("hard-17"));
    EXPECT_EQ(m_pSearch->StepsToEnd(), 9607);
    EXPECT_EQ(m_pSearch->GetShown(), LoadPuzzle("hard-17-solution"));
    m_pSearch->SetPuzzle(LoadPuzzle("worked-example"));
    EXPECT_EQ(m_pSearch->StepsToEnd(), nWorkedSteps);
}

} // namespace
