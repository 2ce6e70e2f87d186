#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "remote/NonagridWindows.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/WorkedExampleTrace.h"
#include "tests/native/RecordingSearch.h"

namespace {

using support::LoadPuzzle;

using Events = std::vector<std::string>;

const std::string SOLVED = std::string("outcome ") + remote::SOLVED_TEXT;
const std::string NO_SOLUTION = std::string("outcome ") + remote::NO_SOLUTION_TEXT;
// The step that finds all 81 cells filled.
const Events SOLVED_STEP = {"progress 81", "stop timer", "refresh", SOLVED};

std::string Changes(const Grid& before, const Grid& after) {
    std::string strChanges;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (before[k] != after[k]) {
            strChanges += "(" + std::to_string(CellRow(k)) + "," + std::to_string(CellCol(k)) +
                          ")=" + std::to_string(after[k]) + " ";
        }
    }
    return strChanges.empty() ? "none" : strChanges;
}

class CSearchHarness {
protected:
    // Puts the puzzle into the cells and starts a run on it.
    void StartOn(const char* pszPuzzle) {
        m_pSearch->ShowGrid(LoadPuzzle(pszPuzzle));
        int nResult = 0;
        const Events events = m_pSearch->Start(nResult);
        if (nResult != 1) {
            // Ends the test: nothing after a failed start would mean anything.
            throw std::runtime_error(std::string("cannot start on ") + pszPuzzle + ": " +
                                     testing::PrintToString(events));
        }
    }
    void StepTimes(int nSteps) {
        for (int i = 0; i < nSteps; ++i) {
            m_pSearch->Step();
        }
    }

    // The dialog holds a board stack of some 320 KiB; keep it off the stack.
    std::unique_ptr<CRecordingSearch> m_pSearch = std::make_unique<CRecordingSearch>();
};

class SteppingSearch : public testing::Test, protected CSearchHarness {};

template <class T>
class CSearchWithParam : public testing::TestWithParam<T>, protected CSearchHarness {};

// ---- Starting a run

TEST_F(SteppingSearch, StartReadsChecksLoadsAndShowsThePuzzle) {
    const Grid puzzle = LoadPuzzle("worked-example");
    m_pSearch->ShowGrid(puzzle);
    int nResult = 0;
    EXPECT_EQ(m_pSearch->Start(nResult),
              (Events{"read controls", "read cells", "check duplicates", "refresh"}));
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(m_pSearch->Depth(), 0);
    EXPECT_EQ(m_pSearch->CurrentGrid(), puzzle);
    EXPECT_EQ(m_pSearch->Givens(), puzzle);
    ASSERT_EQ(m_pSearch->Refreshes().size(), 1u);
    EXPECT_EQ(m_pSearch->Refreshes().back(), puzzle);
}

TEST_F(SteppingSearch, StepDoesNothingBeforeAnyRun) {
    EXPECT_EQ(m_pSearch->Step(), Events{});

    m_pSearch->SetCellText(0, "x");
    int nResult = 1;
    m_pSearch->Start(nResult);
    ASSERT_EQ(nResult, 0);
    EXPECT_EQ(m_pSearch->Step(), Events{}) << "a failed start begins no run";
    EXPECT_TRUE(m_pSearch->Refreshes().empty());
}

// ---- The worked example, step by step

// Runs steps nFirst to the end (1-based) and checks each against the table.
void ExpectWorkedStepsFrom(CRecordingSearch& search, int nFirst) {
    for (int i = nFirst - 1; i < WORKED_TRACE_STEPS; ++i) {
        const CTraceStep& s = WORKED_TRACE[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Grid before = search.Refreshes().back();
        const Events events = search.Step();
        EXPECT_EQ(search.Depth(), s.nDepth);
        if (s.change == TraceChange::Solved) {
            EXPECT_EQ(events, SOLVED_STEP);
            EXPECT_EQ(Changes(before, search.Refreshes().back()), "none");
            continue;
        }
        EXPECT_EQ(events, (Events{"progress " + std::to_string(s.nProgress), "refresh"}));
        const int k = CellIndex(s.nRow, s.nColumn);
        if (s.change == TraceChange::Placed || s.change == TraceChange::Replaced) {
            EXPECT_EQ(before[k] == 0, s.change == TraceChange::Placed)
                << "a placement fills an empty cell, a replacement one that holds a digit";
        }
        Grid expected = before;
        if (s.change != TraceChange::Nothing) {
            expected[k] = s.nValue;
        }
        EXPECT_EQ(Changes(before, search.Refreshes().back()), Changes(before, expected));
    }
}

TEST_F(SteppingSearch, WorkedExampleTakesTheTabledSteps) {
    StartOn("worked-example");
    ExpectWorkedStepsFrom(*m_pSearch, 1);
    EXPECT_EQ(m_pSearch->CurrentGrid(), LoadPuzzle("worked-example-solution"));
}

// ---- Whole runs

struct RunCase {
    const char* pszPuzzle;
    const char* pszSolution; // null when the run finds none
    int nSteps;
    int nFallBacks;
    int nDepth; // at the end
    Events lastStep;
};

struct RunResult {
    int nSteps = 0;
    int nFallBacks = 0;
    Events lastStep;
};

RunResult RunToEnd(CRecordingSearch& search) {
    const int MAX_STEPS = 100000;
    RunResult result;
    while (result.nSteps < MAX_STEPS) {
        const int nDepthBefore = search.Depth();
        result.lastStep = search.Step();
        ++result.nSteps;
        if (search.Depth() < nDepthBefore) {
            ++result.nFallBacks;
        }
        if (!result.lastStep.empty() && result.lastStep.back().rfind("outcome ", 0) == 0) {
            return result;
        }
        if (result.lastStep.size() != 2) {
            ADD_FAILURE() << "step " << result.nSteps << " is neither a placement, a fall-back nor "
                          << "an end: " << testing::PrintToString(result.lastStep);
            return result;
        }
    }
    ADD_FAILURE() << "no end after " << MAX_STEPS << " steps";
    return result;
}

void PrintTo(const RunCase& c, std::ostream* pOut) {
    *pOut << c.pszPuzzle;
}

class WholeRun : public CSearchWithParam<RunCase> {};

TEST_P(WholeRun, EndsAsExpected) {
    const RunCase& c = GetParam();
    StartOn(c.pszPuzzle);

    const RunResult result = RunToEnd(*m_pSearch);
    EXPECT_EQ(result.nSteps, c.nSteps);
    EXPECT_EQ(result.nFallBacks, c.nFallBacks);
    EXPECT_EQ(m_pSearch->Depth(), c.nDepth);
    EXPECT_EQ(result.lastStep, c.lastStep);
    if (c.pszSolution != nullptr) {
        EXPECT_EQ(m_pSearch->Refreshes().back(), LoadPuzzle(c.pszSolution));
    }
    const Grid puzzle = LoadPuzzle(c.pszPuzzle);
    for (const Grid& shown : m_pSearch->Refreshes()) {
        for (int k = 0; k < GRID_CELLS; ++k) {
            if (puzzle[k] != 0) {
                ASSERT_EQ(shown[k], puzzle[k]) << "given at cell " << k << " was overwritten";
            }
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Puzzles, WholeRun,
    testing::Values(
        RunCase{"worked-example", "worked-example-solution", 44, 2, 39, SOLVED_STEP},
        // No fall-back: E placements, then the step that reports the solution.
        RunCase{"easy", "easy-solution", 52, 0, 51, SOLVED_STEP},
        RunCase{"hard-17", "hard-17-solution", 9607, 4771, 64, SOLVED_STEP},
        // The empty grid branches on (0,0) and is filled without a fall-back.
        RunCase{"empty", "empty-solution", 82, 0, 81, SOLVED_STEP},
        RunCase{"one-empty", "worked-example-solution", 2, 0, 1, SOLVED_STEP},
        RunCase{"worked-example-solution", "worked-example-solution", 1, 0, 0, SOLVED_STEP},
        // Falls back from level 0 at once; no refresh, the bar shows the 16 givens.
        RunCase{"dead-cell", nullptr, 1, 1, -1, {"progress 16", "stop timer", NO_SOLUTION}}));
// clang-format on

TEST_F(SteppingSearch, OneEmptyCellIsPlacedInOneStep) {
    StartOn("one-empty");
    EXPECT_EQ(m_pSearch->Step(), (Events{"progress 80", "refresh"}));
    EXPECT_EQ(m_pSearch->Refreshes().back(), LoadPuzzle("worked-example-solution"));
}

TEST_F(SteppingSearch, SolvingAgainAfterSolvedEndsAtOnce) {
    StartOn("easy");
    RunToEnd(*m_pSearch);
    // The cells now show the solution, and a new start reads them.
    StartOn("easy-solution");
    EXPECT_EQ(m_pSearch->Givens(), LoadPuzzle("easy-solution"));
    EXPECT_EQ(m_pSearch->Step(), SOLVED_STEP);
    EXPECT_EQ(m_pSearch->Depth(), 0);
}

TEST_F(SteppingSearch, StepDoesNothingAfterNoSolution) {
    StartOn("dead-cell");
    ASSERT_EQ(m_pSearch->Step(), (Events{"progress 16", "stop timer", NO_SOLUTION}));
    EXPECT_EQ(m_pSearch->Step(), Events{});
    EXPECT_EQ(m_pSearch->Depth(), -1);
}

// ---- Cells read into the current grid while a run goes on

struct FailedStartCase {
    const char* pszCells;    // what the cells show at the second start
    const char* pszLastText; // replaces the text of cell (8,8) when not null
    Events startEvents;
};

void PrintTo(const FailedStartCase& c, std::ostream* pOut) {
    *pOut << c.pszCells << (c.pszLastText != nullptr ? "+bad-last-cell" : "");
}

class FailedStartDuringRun : public CSearchWithParam<FailedStartCase> {};

// A failed start leaves the run as it was: its depth, its levels, the givens and the display.
// The current grid holds what was read, yet the next steps follow the run's own levels and end
// as the run would have ended without the failed click.
TEST_P(FailedStartDuringRun, RunGoesOnAsBefore) {
    const FailedStartCase& c = GetParam();
    StartOn("worked-example");
    StepTimes(3);
    const Grid before = m_pSearch->CurrentGrid();
    const size_t nRefreshes = m_pSearch->Refreshes().size();

    const Grid cells = LoadPuzzle(c.pszCells);
    m_pSearch->ShowGrid(cells);
    Grid expectedRead = cells;
    if (c.pszLastText != nullptr) {
        m_pSearch->SetCellText(GRID_CELLS - 1, c.pszLastText);
        expectedRead[GRID_CELLS - 1] = before[GRID_CELLS - 1];
    }
    int nResult = 1;
    EXPECT_EQ(m_pSearch->Start(nResult), c.startEvents);
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(m_pSearch->Depth(), 3);
    EXPECT_EQ(m_pSearch->CurrentGrid(), expectedRead);
    EXPECT_EQ(m_pSearch->Givens(), LoadPuzzle("worked-example"));
    EXPECT_EQ(m_pSearch->Refreshes().size(), nRefreshes);

    ExpectWorkedStepsFrom(*m_pSearch, 4);
    EXPECT_EQ(m_pSearch->CurrentGrid(), LoadPuzzle("worked-example-solution"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cells, FailedStartDuringRun,
    testing::Values(
        // A full grid in the current grid must not pass for a solution.
        FailedStartCase{"solved-with-repeat", nullptr, {"read controls", "read cells", "check duplicates", "message Cell [1][1] and Cell [1][2]\nare duplicated in same row"}},
        // The read stops at (8,8) with the 80 cells before it written.
        FailedStartCase{"worked-example-solution", "x", {"read controls", "read cells", "message ERROR - Bad Cell Data\nin Spot [8] [8]"}}));
// clang-format on

// A run that fell back to level 0 keeps that level's place among its candidates: the failed
// start must not send it back to a level it has used up.
TEST_F(SteppingSearch, FailedStartKeepsEveryStepOfTheRun) {
    std::unique_ptr<CRecordingSearch> pUndisturbed = std::make_unique<CRecordingSearch>();
    pUndisturbed->ShowGrid(LoadPuzzle("hard-17"));
    ASSERT_EQ(pUndisturbed->StartSolve(), 1);
    RunToEnd(*pUndisturbed);

    StartOn("hard-17");
    StepTimes(2000);
    m_pSearch->ShowGrid(LoadPuzzle("solved-with-repeat"));
    ASSERT_EQ(m_pSearch->StartSolve(), 0);
    const RunResult result = RunToEnd(*m_pSearch);
    EXPECT_EQ(result.lastStep, SOLVED_STEP);
    EXPECT_EQ(m_pSearch->Refreshes(), pUndisturbed->Refreshes());
}

TEST_F(SteppingSearch, FailedStartAfterTheRunEndedStartsNothing) {
    StartOn("dead-cell");
    ASSERT_EQ(m_pSearch->Step(), (Events{"progress 16", "stop timer", NO_SOLUTION}));
    m_pSearch->SetCellText(0, "x");
    ASSERT_EQ(m_pSearch->StartSolve(), 0);
    EXPECT_EQ(m_pSearch->Depth(), -1);
    EXPECT_EQ(m_pSearch->Step(), Events{});
}

class ReReadDuringRun : public CSearchWithParam<const char*> {};

// The hidden-solution switch reads the cells into the current grid; the run goes on as if
// nothing had been read.
TEST_P(ReReadDuringRun, RunGoesOnUndisturbed) {
    StartOn("worked-example");
    StepTimes(3);
    m_pSearch->ShowGrid(LoadPuzzle(GetParam()));
    ASSERT_EQ(m_pSearch->ReReadCells(), 1);

    ExpectWorkedStepsFrom(*m_pSearch, 4);
}

// The user typed the whole solution, or cleared the cells.
INSTANTIATE_TEST_SUITE_P(Cells, ReReadDuringRun,
                         testing::Values("worked-example-solution", "empty"));

} // namespace
