#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "puzzle/CellEntry.h"
#include "remote/CellTexts.h"
#include "testkit/fixtures/PuzzleFile.h"

namespace {

using support::LoadPuzzle;

// 81 cell texts, all empty unless set.
class CCellTexts {
public:
    void Set(int nRow, int nCol, const char* pszText) { m_texts[CellIndex(nRow, nCol)] = pszText; }
    void SetDigits(const Grid& grid) { m_texts = remote::TextsOf(grid); }
    int Parse(Grid& grid, EntryError& error) const {
        const char* apszTexts[GRID_CELLS];
        for (int k = 0; k < GRID_CELLS; ++k) {
            apszTexts[k] = m_texts[k].c_str();
        }
        return ParseCellTexts(apszTexts, grid, error);
    }

private:
    remote::CellTexts m_texts;
};

// A grid whose every cell differs from the worked example's solution, so that a cell the
// parser wrote can be told from one it left alone.
Grid UnlikeSolution() {
    Grid grid = LoadPuzzle("worked-example-solution");
    for (std::int32_t& nValue : grid) {
        nValue = nValue % 9 + 1;
    }
    return grid;
}

// ---- One cell text

enum class Verdict { Digit, BadData, OutOfRange };

struct TextCase {
    const char* pszText;
    int bNumber; // what ReadCellNumber returns
    int nNumber; // and the number it reads
    Verdict nVerdict;
};

void PrintTo(const TextCase& c, std::ostream* pOut) {
    *pOut << testing::PrintToString(std::string(c.pszText));
}

class CellText : public testing::TestWithParam<TextCase> {};

TEST_P(CellText, ReadsAsPercentDOnTheFirstTwoCharacters) {
    const TextCase& c = GetParam();
    const std::string strShown = testing::PrintToString(std::string(c.pszText));
    int nNumber = -1000;
    EXPECT_EQ(ReadCellNumber(c.pszText, nNumber), c.bNumber) << strShown;
    if (c.bNumber) {
        EXPECT_EQ(nNumber, c.nNumber) << strShown;
    }

    const int nRow = 4;
    const int nCol = 6;
    CCellTexts texts;
    texts.Set(nRow, nCol, c.pszText);
    Grid grid = UnlikeSolution();
    EntryError error{};
    const int bOk = texts.Parse(grid, error);
    if (c.nVerdict == Verdict::Digit) {
        ASSERT_EQ(bOk, 1) << strShown << " gave " << error.szMessage;
        EXPECT_EQ(grid[CellIndex(nRow, nCol)], c.bNumber ? c.nNumber : 0) << strShown;
        return;
    }
    ASSERT_EQ(bOk, 0) << strShown;
    EXPECT_EQ(error.nKind,
              c.nVerdict == Verdict::BadData ? EntryFault::BadCellData : EntryFault::OutOfRange)
        << strShown << " gave " << error.szMessage;
    EXPECT_EQ(error.nRow, nRow);
    EXPECT_EQ(error.nCol, nCol);
    EXPECT_EQ(error.nOtherRow, -1);
    EXPECT_EQ(error.nOtherCol, -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CellText,
    testing::Values(
        // Only an empty text is an empty cell.
        TextCase{"", 0, 0, Verdict::Digit},
        TextCase{"0", 1, 0, Verdict::OutOfRange},
        TextCase{"1", 1, 1, Verdict::Digit},
        TextCase{"9", 1, 9, Verdict::Digit},
        TextCase{"05", 1, 5, Verdict::Digit},
        TextCase{"10", 1, 10, Verdict::OutOfRange},
        TextCase{"99", 1, 99, Verdict::OutOfRange},
        // Cut to two characters before converting.
        TextCase{"123", 1, 12, Verdict::OutOfRange},
        TextCase{" 12", 1, 1, Verdict::Digit},
        TextCase{"-12", 1, -1, Verdict::OutOfRange},
        TextCase{"7777777", 1, 77, Verdict::OutOfRange},
        // What follows the number is ignored.
        TextCase{"5x", 1, 5, Verdict::Digit},
        TextCase{"5-", 1, 5, Verdict::Digit},
        TextCase{"1 2", 1, 1, Verdict::Digit},
        // Leading white space is skipped, a sign is read.
        TextCase{" 5", 1, 5, Verdict::Digit},
        TextCase{"\t7", 1, 7, Verdict::Digit},
        TextCase{"\n3", 1, 3, Verdict::Digit},
        TextCase{"+5", 1, 5, Verdict::Digit},
        TextCase{"-5", 1, -5, Verdict::OutOfRange},
        TextCase{"-0", 1, 0, Verdict::OutOfRange},
        // No number at all.
        TextCase{"x5", 0, 0, Verdict::BadData},
        TextCase{"x", 0, 0, Verdict::BadData},
        TextCase{" ", 0, 0, Verdict::BadData},
        TextCase{"  5", 0, 0, Verdict::BadData},
        TextCase{"-", 0, 0, Verdict::BadData},
        TextCase{"+", 0, 0, Verdict::BadData},
        TextCase{"+-", 0, 0, Verdict::BadData},
        TextCase{"- 5", 0, 0, Verdict::BadData}));
// clang-format on

// ---- Messages and positions of reading faults

struct ReadFaultCase {
    int nRow;
    int nCol;
    const char* pszText;
    const char* pszMessage;
};

void PrintTo(const ReadFaultCase& c, std::ostream* pOut) {
    *pOut << c.nRow << "_" << c.nCol;
}

class ReadFault : public testing::TestWithParam<ReadFaultCase> {};

TEST_P(ReadFault, MessageCountsFromZero) {
    const ReadFaultCase& c = GetParam();
    CCellTexts texts;
    texts.Set(c.nRow, c.nCol, c.pszText);
    Grid grid{};
    EntryError error{};
    ASSERT_EQ(texts.Parse(grid, error), 0);
    EXPECT_STREQ(error.szMessage, c.pszMessage);
    EXPECT_EQ(error.nRow, c.nRow);
    EXPECT_EQ(error.nCol, c.nCol);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFault,
    testing::Values(
        ReadFaultCase{0, 0, "x", "ERROR - Bad Cell Data\nin Spot [0] [0]"},
        ReadFaultCase{2, 7, "-", "ERROR - Bad Cell Data\nin Spot [2] [7]"},
        ReadFaultCase{8, 8, "0", "ERROR - Cells must have values between 1 and 9\n in Cell [8] [8]"},
        ReadFaultCase{6, 1, "10", "ERROR - Cells must have values between 1 and 9\n in Cell [6] [1]"}));
// clang-format on

TEST(ParseCellTexts, ReportsOnlyTheFirstFaultyCell) {
    CCellTexts texts;
    texts.Set(0, 5, "0");
    texts.Set(3, 1, "x");
    Grid grid{};
    EntryError error{};
    ASSERT_EQ(texts.Parse(grid, error), 0);
    EXPECT_EQ(error.nKind, EntryFault::OutOfRange);
    EXPECT_EQ(error.nRow, 0);
    EXPECT_EQ(error.nCol, 5);

    texts.Set(0, 5, "");
    texts.Set(3, 2, "99");
    ASSERT_EQ(texts.Parse(grid, error), 0);
    EXPECT_EQ(error.nKind, EntryFault::BadCellData);
    EXPECT_EQ(error.nRow, 3);
    EXPECT_EQ(error.nCol, 1);
}

class PartialWrite : public testing::TestWithParam<int> {};

TEST_P(PartialWrite, CellsBeforeTheFaultAreWrittenTheRestKept) {
    const int nFault = GetParam();
    const Grid solution = LoadPuzzle("worked-example-solution");
    const Grid before = UnlikeSolution();
    CCellTexts texts;
    texts.SetDigits(solution);
    texts.Set(CellRow(nFault), CellCol(nFault), "x");

    Grid grid = before;
    EntryError error{};
    ASSERT_EQ(texts.Parse(grid, error), 0);
    for (int k = 0; k < GRID_CELLS; ++k) {
        EXPECT_EQ(grid[k], k < nFault ? solution[k] : before[k]) << "cell " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(FaultAt, PartialWrite, testing::Values(0, 40, 80));

TEST(ParseCellTexts, ReadsEveryCellWhenAllAreGood) {
    const Grid solution = LoadPuzzle("worked-example-solution");
    CCellTexts texts;
    texts.SetDigits(solution);
    Grid grid = UnlikeSolution();
    EntryError error{};
    ASSERT_EQ(texts.Parse(grid, error), 1) << error.szMessage;
    EXPECT_EQ(grid, solution);

    Grid empty = UnlikeSolution();
    ASSERT_EQ(CCellTexts().Parse(empty, error), 1) << error.szMessage;
    EXPECT_EQ(empty, Grid{});
    EXPECT_EQ(FindDuplicate(empty, error), 1) << error.szMessage;
}

// ---- Duplicates

struct Placement {
    int nRow;
    int nCol;
    int nValue;
};

struct DuplicateCase {
    std::vector<Placement> placements;
    EntryFault nKind;
    int nRow;
    int nCol;
    int nOtherRow;
    int nOtherCol;
    const char* pszMessage;
};

void PrintTo(const DuplicateCase& c, std::ostream* pOut) {
    for (const Placement& p : c.placements) {
        *pOut << p.nValue << "@" << p.nRow << p.nCol << "_";
    }
}

class Duplicate : public testing::TestWithParam<DuplicateCase> {};

TEST_P(Duplicate, ReportsTheFirstPairCountingFromOne) {
    const DuplicateCase& c = GetParam();
    Grid grid{};
    for (const Placement& p : c.placements) {
        grid[CellIndex(p.nRow, p.nCol)] = p.nValue;
    }
    EntryError error{};
    ASSERT_EQ(FindDuplicate(grid, error), 0);
    EXPECT_STREQ(error.szMessage, c.pszMessage);
    EXPECT_EQ(error.nKind, c.nKind);
    EXPECT_EQ(error.nRow, c.nRow);
    EXPECT_EQ(error.nCol, c.nCol);
    EXPECT_EQ(error.nOtherRow, c.nOtherRow);
    EXPECT_EQ(error.nOtherCol, c.nOtherCol);
}

const EntryFault ROW = EntryFault::DuplicateInRow;
const EntryFault COLUMN = EntryFault::DuplicateInColumn;
const EntryFault BOX = EntryFault::DuplicateInMacroCell;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, Duplicate,
    testing::Values(
        DuplicateCase{{{0, 0, 5}, {0, 4, 5}}, ROW, 0, 0, 0, 4, "Cell [1][1] and Cell [1][5]\nare duplicated in same row"},
        DuplicateCase{{{0, 2, 7}, {6, 2, 7}}, COLUMN, 0, 2, 6, 2, "Cell [1][3] and Cell [7][3]\nare duplicated in same column"},
        DuplicateCase{{{0, 0, 4}, {1, 1, 4}}, BOX, 0, 0, 1, 1, "Cell [1][1] and Cell [2][2]\nare duplicated in same Macro Cell"},
        DuplicateCase{{{7, 7, 1}, {8, 8, 1}}, BOX, 7, 7, 8, 8, "Cell [8][8] and Cell [9][9]\nare duplicated in same Macro Cell"},
        // Reported from the earlier cell in row-major order.
        DuplicateCase{{{4, 5, 9}, {3, 3, 9}}, BOX, 3, 3, 4, 5, "Cell [4][4] and Cell [5][6]\nare duplicated in same Macro Cell"},
        // (0,5) comes before the row pair (0,7)-(0,8).
        DuplicateCase{{{0, 7, 1}, {0, 8, 1}, {0, 5, 8}, {8, 5, 8}}, COLUMN, 0, 5, 8, 5, "Cell [1][6] and Cell [9][6]\nare duplicated in same column"},
        // A row partner wins over a column partner, a column partner over a box partner.
        DuplicateCase{{{0, 0, 3}, {0, 8, 3}, {8, 0, 3}}, ROW, 0, 0, 0, 8, "Cell [1][1] and Cell [1][9]\nare duplicated in same row"},
        DuplicateCase{{{0, 0, 6}, {1, 2, 6}, {5, 0, 6}}, COLUMN, 0, 0, 5, 0, "Cell [1][1] and Cell [6][1]\nare duplicated in same column"},
        // Within the box, row by row.
        DuplicateCase{{{0, 0, 4}, {2, 1, 4}, {1, 2, 4}}, BOX, 0, 0, 1, 2, "Cell [1][1] and Cell [2][3]\nare duplicated in same Macro Cell"},
        // A partner in both the row and the box is a row duplicate.
        DuplicateCase{{{0, 0, 2}, {0, 1, 2}}, ROW, 0, 0, 0, 1, "Cell [1][1] and Cell [1][2]\nare duplicated in same row"},
        // Within the row, the first partner along it.
        DuplicateCase{{{4, 1, 5}, {4, 8, 5}, {4, 3, 5}}, ROW, 4, 1, 4, 3, "Cell [5][2] and Cell [5][4]\nare duplicated in same row"}));
// clang-format on

TEST(FindDuplicate, AcceptsGridsWithoutRepeatedDigits) {
    EntryError error{};
    EXPECT_EQ(FindDuplicate(LoadPuzzle("worked-example"), error), 1) << error.szMessage;
    EXPECT_EQ(FindDuplicate(LoadPuzzle("worked-example-solution"), error), 1) << error.szMessage;
}

} // namespace
