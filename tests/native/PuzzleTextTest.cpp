#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "puzzle/PuzzleText.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/WorkedExampleGrid.h"

namespace {

using support::LoadPuzzle;

using namespace std::string_literals; // "...\0..."s keeps a NUL inside a text

// The worked example as 9 rows, the last with zeros for its empty cells.
const char* const WORKED_ROWS[GRID_SIDE] = {"4.81..73.", ".374..9..", "..9.738..",
                                            "..63.71..", "..1269.7.", ".74518...",
                                            "9..7.4...", ".1.9.6.47", "745820360"};

// The rows joined, each followed by pszEnd.
std::string WorkedRows(const char* pszEnd) {
    std::string strText;
    for (const char* pszRow : WORKED_ROWS) {
        strText += pszRow;
        strText += pszEnd;
    }
    return strText;
}

// A grid no text can give, so that every cell the reader writes or leaves shows.
Grid Untouched() {
    Grid grid;
    grid.fill(-1);
    return grid;
}

int Read(const std::string& strText, Grid& grid, PuzzleTextError& error) {
    return ReadPuzzleText(strText.data(), strText.size(), grid, error);
}

// ---- Texts that are read

struct FormatCase {
    const char* pszName;
    std::string strText;
    const char* pszPuzzle; // the line of puzzles.txt it gives
};

void PrintTo(const FormatCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class PuzzleFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(PuzzleFormat, GivesThePuzzleInEveryCell) {
    const FormatCase& c = GetParam();
    Grid grid = Untouched();
    PuzzleTextError error{};
    ASSERT_EQ(Read(c.strText, grid, error), 1) << error.szMessage;
    EXPECT_EQ(grid, LoadPuzzle(c.pszPuzzle));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, PuzzleFormat,
    testing::Values(
        FormatCase{"OneLineOfDots", WORKED_GRID_LINE, "worked-example"},
        FormatCase{"OneLineOfZeros", WORKED_GRID_ZEROS, "worked-example"},
        FormatCase{"OneLineInBlanksAndALineFeed", " \t"s + WORKED_GRID_LINE + " \r\n\n", "worked-example"},
        FormatCase{"OneLineSpacedOut", "4 . 8 1 . . 7 3 . . 3 7 4 . . 9 . . . . 9 . 7 3 8 . . . . 6 3 . 7 1 . . . . 1 2 6 9 . 7 . . 7 4 5 1 8 . . . 9 . . 7 . 4 . . . . 1 . 9 . 6 . 4 7 7 4 5 8 2 . 3 6 .", "worked-example"},
        FormatCase{"OneLineInBoxes", "|4.8|1..|73.|+|.37|4..|9..|-|..9|.73|8..|+|..6|3.7|1..|..1|269|.7.|.74|518|...|9..|7.4|...|.1.|9.6|.47|745|82.|36.|", "worked-example"},
        FormatCase{"OneLineAfterAByteOrderMark", "\xEF\xBB\xBF"s + WORKED_GRID_LINE, "worked-example"},
        FormatCase{"NineLines", WorkedRows("\n"), "worked-example"},
        FormatCase{"NineLinesWithoutTheLastLineFeed", WorkedRows("\n").substr(0, WorkedRows("\n").size() - 1), "worked-example"},
        FormatCase{"NineLinesOfWindows", WorkedRows("\r\n"), "worked-example"},
        FormatCase{"NineLinesOfOldMacs", WorkedRows("\r"), "worked-example"},
        FormatCase{"CommentThenOneLineOfOldMacs", "# from the paper\r"s + WORKED_GRID_LINE + "\r", "worked-example"},
        FormatCase{"DrawnGridWithComment", WORKED_GRID_DRAWN, "worked-example"},
        FormatCase{"IndentedCommentsAndBlankLines", "  # from the paper\n\n\t#\t9 lines follow\n" + WorkedRows("\n\n") + "# end", "worked-example"},
        FormatCase{"CommentMarkInsideACommentLine", "## 4.81 # x\n"s + WORKED_GRID_LINE, "worked-example"},
        FormatCase{"EmptyGrid", std::string(81, '.'), "empty"},
        FormatCase{"ZerosAndDotsMixed", "0." + std::string(79, '0'), "empty"}),
    testing::PrintToStringParamName());
// clang-format on

TEST(ReadPuzzleText, ReadsOnlyTheGivenLength) {
    // Exactly the 81 characters and no NUL after them: reading one more is an overrun.
    const std::string strLine = WORKED_GRID_LINE;
    const std::vector<char> text(strLine.begin(), strLine.end());
    Grid grid = Untouched();
    PuzzleTextError error{};
    ASSERT_EQ(ReadPuzzleText(text.data(), text.size(), grid, error), 1) << error.szMessage;
    EXPECT_EQ(grid, LoadPuzzle("worked-example"));

    // What lies past the length does not count.
    const std::string strLonger = strLine + "x";
    ASSERT_EQ(ReadPuzzleText(strLonger.data(), strLine.size(), grid, error), 1) << error.szMessage;
}

TEST(ReadPuzzleText, TakesAnEmptyTextAsNoPointer) {
    Grid grid = Untouched();
    PuzzleTextError error{};
    ASSERT_EQ(ReadPuzzleText(nullptr, 0, grid, error), 0);
    EXPECT_EQ(error.nKind, PuzzleTextFault::SymbolCount);
    EXPECT_EQ(error.nSymbols, 0u);
}

// ---- Texts that are refused

struct FaultCase {
    const char* pszName;
    std::string strText;
    PuzzleTextFault nKind;
    std::size_t nLine;
    std::size_t nColumn;
    unsigned long nBad;
    bool bBadByte;
    std::size_t nSymbols;
    std::size_t nLines;
    const char* pszMessage;
};

void PrintTo(const FaultCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class PuzzleFault : public testing::TestWithParam<FaultCase> {};

TEST_P(PuzzleFault, SaysWhatAndWhereLeavingTheGrid) {
    const FaultCase& c = GetParam();
    Grid grid = Untouched();
    PuzzleTextError error{};
    ASSERT_EQ(Read(c.strText, grid, error), 0);
    EXPECT_STREQ(error.szMessage, c.pszMessage);
    EXPECT_EQ(error.nKind, c.nKind);
    EXPECT_EQ(error.nLine, c.nLine);
    EXPECT_EQ(error.nColumn, c.nColumn);
    EXPECT_EQ(error.nBad, c.nBad);
    EXPECT_EQ(error.bBadByte, c.bBadByte);
    EXPECT_EQ(error.nSymbols, c.nSymbols);
    EXPECT_EQ(error.nLines, c.nLines);
    EXPECT_EQ(grid, Untouched());
}

// Replaces the character at i of the worked example's line.
std::string WorkedLineWith(std::size_t i, const std::string& strWith) {
    return std::string(WORKED_GRID_LINE).replace(i, 1, strWith);
}

const PuzzleTextFault BAD = PuzzleTextFault::BadSymbol;
const PuzzleTextFault COUNT = PuzzleTextFault::SymbolCount;
const PuzzleTextFault LINES = PuzzleTextFault::LineCount;
const PuzzleTextFault LENGTH = PuzzleTextFault::LineLength;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadSymbols, PuzzleFault,
    testing::Values(
        FaultCase{"LetterInOneLine", WorkedLineWith(4, "x"), BAD, 1, 5, 'x', false, 0, 0, "Bad symbol 'x' at line 1, column 5: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"OnlyTheFirstOfTwo", WorkedLineWith(80, "*").replace(10, 1, "?"), BAD, 1, 11, '?', false, 0, 0, "Bad symbol '?' at line 1, column 11: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        // Comment lines and layout count in the place; a CR is white space.
        FaultCase{"InADrawnGrid", "# The worked example\r\n4 . 8 | 1 . . | 7 3 .\r\n. 3 7 | 4 _ . | 9 . .\r\n", BAD, 3, 11, '_', false, 0, 0, "Bad symbol '_' at line 3, column 11: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"AfterOldMacLineEnds", "# The worked example\r4.81\r..x", BAD, 3, 3, 'x', false, 0, 0, "Bad symbol 'x' at line 3, column 3: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"AfterTabs", "\t\t5x", BAD, 1, 4, 'x', false, 0, 0, "Bad symbol 'x' at line 1, column 4: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        // A comment mark counts only first on its line.
        FaultCase{"CommentMarkAfterASymbol", "4.8 # 1..73.", BAD, 1, 5, '#', false, 0, 0, "Bad symbol '#' at line 1, column 5: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"CommentMarkAfterLayout", "|# 4.81..73.", BAD, 1, 2, '#', false, 0, 0, "Bad symbol '#' at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"NulInside", "4.81..73.\0"s + WORKED_GRID_LINE, BAD, 1, 10, '\0', false, 0, 0, "Bad symbol (byte 0x00) at line 1, column 10: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        // UTF-8: a character outside ASCII is named as typed, with its code point.
        FaultCase{"AccentedLetter", "\n\n ..\xC3\xA9", BAD, 3, 4, 0xE9, false, 0, 0, "Bad symbol '\xC3\xA9' (U+00E9) at line 3, column 4: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"FullwidthDigit", WorkedLineWith(79, "\xEF\xBC\x96"), BAD, 1, 80, 0xFF16, false, 0, 0, "Bad symbol '\xEF\xBC\x96' (U+FF16) at line 1, column 80: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"CharacterOutsideTheBasicPlane", "4.\xF0\x9F\x98\x80", BAD, 1, 3, 0x1F600, false, 0, 0, "Bad symbol '\xF0\x9F\x98\x80' (U+1F600) at line 1, column 3: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"NoBreakSpace", "4\xC2\xA0.", BAD, 1, 2, 0xA0, false, 0, 0, "Bad symbol '\xC2\xA0' (U+00A0) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"ControlCharacterOutsideAscii", "4\xC2\x85.", BAD, 1, 2, 0x85, false, 0, 0, "Bad symbol (U+0085) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"ByteOrderMarkNotFirst", "\n\xEF\xBB\xBF"s + WORKED_GRID_LINE, BAD, 2, 1, 0xFEFF, false, 0, 0, "Bad symbol '\xEF\xBB\xBF' (U+FEFF) at line 2, column 1: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        // Bytes that begin no well-formed character are named as bytes.
        FaultCase{"Latin1Letter", "\n\n ..\xE9.", BAD, 3, 4, 0xE9, true, 0, 0, "Bad symbol (byte 0xE9) at line 3, column 4: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"Utf16ByteOrderMark", "\xFF\xFE" "4\0.\0"s, BAD, 1, 1, 0xFF, true, 0, 0, "Bad symbol (byte 0xFF) at line 1, column 1: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"OverlongSlash", "4\xC0\xAF", BAD, 1, 2, 0xC0, true, 0, 0, "Bad symbol (byte 0xC0) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"Surrogate", "4\xED\xA0\x80", BAD, 1, 2, 0xED, true, 0, 0, "Bad symbol (byte 0xED) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"PastTheLastCodePoint", "4\xF4\x90\x80\x80", BAD, 1, 2, 0xF4, true, 0, 0, "Bad symbol (byte 0xF4) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"CutShortByTheLineEnd", "4\xE2\x82\n", BAD, 1, 2, 0xE2, true, 0, 0, "Bad symbol (byte 0xE2) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"CutShortByTheEnd", "4\xE2\x82"s, BAD, 1, 2, 0xE2, true, 0, 0, "Bad symbol (byte 0xE2) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        FaultCase{"LoneContinuationByte", "4\x80", BAD, 1, 2, 0x80, true, 0, 0, "Bad symbol (byte 0x80) at line 1, column 2: a cell is a digit 1 to 9, or '.' or '0' when empty"},
        // A bad symbol is reported even when the count is wrong too.
        FaultCase{"BeforeACountFault", "123 abc", BAD, 1, 5, 'a', false, 0, 0, "Bad symbol 'a' at line 1, column 5: a cell is a digit 1 to 9, or '.' or '0' when empty"}),
    testing::PrintToStringParamName());
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shapes, PuzzleFault,
    testing::Values(
        FaultCase{"Empty", "", COUNT, 0, 0, 0, false, 0, 0, "81 cell symbols needed, 0 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"OnlyCommentsAndLayout", "# 4.81..73.\n+---+\n | \n", COUNT, 0, 0, 0, false, 0, 0, "81 cell symbols needed, 0 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"OneShort", std::string(WORKED_GRID_LINE, 80), COUNT, 0, 0, 0, false, 80, 0, "81 cell symbols needed, 80 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"OneOver", WorkedLineWith(0, "45"), COUNT, 0, 0, 0, false, 82, 0, "81 cell symbols needed, 82 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"TwoPuzzles", WORKED_GRID_LINE + "\n"s + WORKED_GRID_LINE, COUNT, 0, 0, 0, false, 162, 0, "81 cell symbols needed, 162 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"NineLinesOneShort", WorkedRows("\n").erase(40, 1), COUNT, 0, 0, 0, false, 80, 0, "81 cell symbols needed, 80 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"},
        FaultCase{"ThreeLinesOf27", WorkedRows(" ").replace(29, 1, "\n").replace(59, 1, "\n"), LINES, 0, 0, 0, false, 81, 3, "The 81 cell symbols lie on 3 lines: write them on one line, or on 9 lines of 9"},
        FaultCase{"LastSymbolOnALineOfItsOwn", WorkedLineWith(80, "\n."), LINES, 0, 0, 0, false, 81, 2, "The 81 cell symbols lie on 2 lines: write them on one line, or on 9 lines of 9"},
        FaultCase{"TenLines", WorkedRows("\n").replace(4, 0, "\n"), LINES, 0, 0, 0, false, 81, 10, "The 81 cell symbols lie on 10 lines: write them on one line, or on 9 lines of 9"},
        // A symbol slipped from the fifth row to the fourth; comment and blank lines count.
        FaultCase{"NineLinesNotOfNine", "# rows\n\n" + WorkedRows("\n").erase(40, 1).replace(38, 0, "."), LENGTH, 6, 0, 0, false, 10, 0, "9 cell symbols needed on line 6, 10 found: a grid on 9 lines has 9 on each"}),
    testing::PrintToStringParamName());
// clang-format on

// ---- A line's kept characters, as a batch of puzzles counts them

struct KeptCase {
    const char* pszName;
    std::string strLine;
    std::size_t nKept;
};

void PrintTo(const KeptCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class KeptCharacters : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptCharacters, CountsWhatTheReaderKeeps) {
    const KeptCase& c = GetParam();
    EXPECT_EQ(CountKeptCharacters(c.strLine.data(), c.strLine.size()), c.nKept);
    EXPECT_EQ(HoldsKeptCharacter(c.strLine.data(), c.strLine.size()), c.nKept > 0 ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, KeptCharacters,
    testing::Values(
        KeptCase{"Blank", " \t\v\f", 0},
        KeptCase{"IndentedComment", " \t# 4.81..73.", 0},
        KeptCase{"LayoutAlone", "------+-------+------", 0},
        KeptCase{"GridRow", "4 . 8 | 1 . . | 7 3 .", 9},
        KeptCase{"BadSymbolsCountToo", "4.8x\0#"s, 6},
        KeptCase{"WholePuzzle", WORKED_GRID_LINE, 81}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace
