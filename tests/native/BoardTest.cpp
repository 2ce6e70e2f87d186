#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/Board.h"
#include "testkit/fixtures/PuzzleFile.h"

namespace {

using support::LoadPuzzle;

Grid GridOf(const CBoard& board) {
    Grid grid{};
    board.CopyGrid(grid);
    return grid;
}

std::unique_ptr<CBoard> LoadedBoard(const char* pszPuzzle) {
    auto pBoard = std::make_unique<CBoard>();
    pBoard->LoadGrid(LoadPuzzle(pszPuzzle));
    return pBoard;
}

void ExpectFreshLevel(const CBoard& board) {
    EXPECT_FALSE(board.IsAnalysed());
    EXPECT_EQ(board.GetBranchRow(), 0);
    EXPECT_EQ(board.GetBranchCol(), 0);
    EXPECT_EQ(board.GetNextValue(), 0);
    for (int k = 0; k < GRID_CELLS; ++k) {
        for (int v = 1; v <= 9; ++v) {
            EXPECT_FALSE(board.IsExcluded(k, v)) << "cell " << k << " value " << v;
        }
    }
}

TEST(Board, ConstructedLevelIsEmptyAndHasNoCandidateUntilAnalysed) {
    CBoard board;
    ExpectFreshLevel(board);
    EXPECT_EQ(GridOf(board), Grid{});

    EXPECT_EQ(board.TryNextValue(), 0);
    EXPECT_EQ(GridOf(board), Grid{}) << "TryNextValue before Analyse must write nothing";

    // An empty grid branches on its first cell, so the search can fill it.
    EXPECT_EQ(board.Analyse(), 9);
    EXPECT_EQ(board.TryNextValue(), 1);
    EXPECT_EQ(board.GetValue(0), 1);
    EXPECT_EQ(board.GetNextValue(), 2);
}

struct BranchCase {
    const char* pszPuzzle;
    int nCount; // what Analyse returns
    int nRow;
    int nCol;
    int nNext;
    int nTried; // what the first TryNextValue returns
};

void PrintTo(const BranchCase& c, std::ostream* pOut) {
    *pOut << c.pszPuzzle;
}

class BranchCell : public testing::TestWithParam<BranchCase> {};

TEST_P(BranchCell, IsTheFirstEmptyCellWithFewestOpenValues) {
    const BranchCase& c = GetParam();
    auto pBoard = LoadedBoard(c.pszPuzzle);
    const Grid loaded = GridOf(*pBoard);

    EXPECT_EQ(pBoard->Analyse(), c.nCount);
    EXPECT_TRUE(pBoard->IsAnalysed());
    EXPECT_EQ(pBoard->GetBranchRow(), c.nRow);
    EXPECT_EQ(pBoard->GetBranchCol(), c.nCol);
    EXPECT_EQ(pBoard->GetNextValue(), c.nNext);

    Grid expected = loaded;
    if (c.nNext != 0) {
        expected[CellIndex(c.nRow, c.nCol)] = c.nNext;
    }
    EXPECT_EQ(pBoard->TryNextValue(), c.nTried);
    EXPECT_EQ(GridOf(*pBoard), expected) << "only the branch cell may change, to its first value";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Grids, BranchCell,
    testing::Values(
        // A later cell with fewer open values beats the earlier ones: (2,3) has one.
        BranchCase{"worked-example", 1, 2, 3, 6, 1},
        // Cells with nine open values come first in row-major order but are never chosen.
        BranchCase{"center-five", 8, 0, 4, 1, 1},
        // (0,0), (0,7) and (0,8) tie at three open values.
        BranchCase{"open-2-5-7", 3, 0, 0, 2, 1},
        // The first cell without any open value, despite cells with one before it.
        BranchCase{"dead-cell", 0, 2, 1, 0, 0},
        BranchCase{"empty", 9, 0, 0, 1, 1},
        // A full grid has no branch cell: nothing is tried.
        BranchCase{"worked-example-solution", 9, 0, 0, 0, 0}));
// clang-format on

TEST(Board, ExcludesADigitFromItsRowColumnAndMacroCellOnly) {
    auto pBoard = LoadedBoard("center-five");
    pBoard->Analyse();
    for (int k = 0; k < GRID_CELLS; ++k) {
        const int nRow = CellRow(k);
        const int nCol = CellCol(k);
        const bool bShares = nRow == 4 || nCol == 4 || (nRow / 3 == 1 && nCol / 3 == 1);
        for (int v = 1; v <= 9; ++v) {
            EXPECT_EQ(pBoard->IsExcluded(k, v), v == 5 && bShares)
                << "cell (" << nRow << "," << nCol << ") value " << v;
        }
    }
}

TEST(Board, TriesTheOpenValuesInAscendingOrderThenStops) {
    auto pBoard = LoadedBoard("open-2-5-7");
    const Grid loaded = GridOf(*pBoard);
    pBoard->Analyse();

    const struct {
        int nWritten;
        int nNext;
    } tries[] = {{2, 5}, {5, 7}, {7, 0}};
    for (const auto& t : tries) {
        EXPECT_EQ(pBoard->TryNextValue(), 1) << "writing " << t.nWritten;
        EXPECT_EQ(pBoard->GetValue(0), t.nWritten);
        EXPECT_EQ(pBoard->GetNextValue(), t.nNext) << "after writing " << t.nWritten;
    }
    EXPECT_EQ(pBoard->TryNextValue(), 0);
    Grid expected = loaded;
    expected[0] = 7;
    EXPECT_EQ(GridOf(*pBoard), expected) << "an exhausted level keeps its last value";
}

TEST(Board, AnalyseWorksOncePerLoad) {
    auto pBoard = LoadedBoard("open-2-5-7");
    pBoard->Analyse();
    ASSERT_EQ(pBoard->TryNextValue(), 1);
    bool abExcluded[GRID_CELLS][9];
    for (int k = 0; k < GRID_CELLS; ++k) {
        for (int v = 1; v <= 9; ++v) {
            abExcluded[k][v - 1] = pBoard->IsExcluded(k, v);
        }
    }

    // The branch cell now holds 2; analysing that grid afresh would choose another cell.
    EXPECT_EQ(pBoard->Analyse(), 1);
    EXPECT_EQ(pBoard->GetBranchRow(), 0);
    EXPECT_EQ(pBoard->GetBranchCol(), 0);
    EXPECT_EQ(pBoard->GetNextValue(), 5);
    for (int k = 0; k < GRID_CELLS; ++k) {
        for (int v = 1; v <= 9; ++v) {
            EXPECT_EQ(pBoard->IsExcluded(k, v), abExcluded[k][v - 1])
                << "cell " << k << " value " << v;
        }
    }
    EXPECT_EQ(pBoard->TryNextValue(), 1);
    EXPECT_EQ(pBoard->GetValue(0), 5);
}

TEST(Board, RepeatedDigitMakesEveryCandidateFail) {
    // 5 twice in row 0: (0,1) is the first cell with eight open values, 1-4 and 6-9.
    auto pBoard = LoadedBoard("repeat-in-row");
    pBoard->Analyse();
    ASSERT_EQ(pBoard->GetBranchRow(), 0);
    ASSERT_EQ(pBoard->GetBranchCol(), 1);

    EXPECT_EQ(pBoard->TryNextValue(), 0);
    EXPECT_EQ(pBoard->GetValue(1), 9) << "the branch cell keeps the last value written";
    EXPECT_EQ(pBoard->GetNextValue(), 0);
}

struct ConsistencyCase {
    const char* pszPuzzle;
    int nConsistent;
};

void PrintTo(const ConsistencyCase& c, std::ostream* pOut) {
    *pOut << c.pszPuzzle;
}

class Consistency : public testing::TestWithParam<ConsistencyCase> {};

TEST_P(Consistency, SeesEveryRepeatedDigit) {
    auto pBoard = LoadedBoard(GetParam().pszPuzzle);
    EXPECT_EQ(pBoard->IsConsistent(), GetParam().nConsistent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Grids, Consistency,
    testing::Values(
        ConsistencyCase{"repeat-in-row", 0},
        ConsistencyCase{"repeat-in-column", 0},
        // Different rows and columns: only the box sees it.
        ConsistencyCase{"repeat-in-macro-cell", 0},
        ConsistencyCase{"solved-with-repeat", 0},
        ConsistencyCase{"empty", 1},
        ConsistencyCase{"worked-example", 1},
        ConsistencyCase{"worked-example-solution", 1}));
// clang-format on

TEST(Board, LoadGridForgetsWhatAnEarlierSolveLeft) {
    auto pBoard = LoadedBoard("worked-example");
    pBoard->Analyse();
    pBoard->TryNextValue();

    const Grid grid = LoadPuzzle("center-five");
    pBoard->LoadGrid(grid);
    ExpectFreshLevel(*pBoard);
    EXPECT_EQ(GridOf(*pBoard), grid);
    EXPECT_EQ(pBoard->Analyse(), 8);
    EXPECT_EQ(pBoard->GetBranchCol(), 4);
}

} // namespace
