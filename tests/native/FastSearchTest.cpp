// The fast search against the window's own (testkit/fixtures/SearchPair.h), step for step and in
// counted runs cut at sampled steps, on the puzzle files and on made puzzles of every kind a
// batch holds; and cut at every step on the shorter ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "puzzle/CellEntry.h"
#include "puzzle/PuzzleText.h"
#include "remote/NonagridWindows.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/PuzzleMaker.h"
#include "testkit/fixtures/SearchPair.h"

namespace {

using support::PuzzleKind;

// Far beyond any puzzle of the files (hard-17 takes 9607 steps, qqwing's at most 23 855).
const std::int64_t FILE_STEPS = 1000000;

// Three steps of a run of nSteps, drawn from the seed, in order.
std::vector<std::int64_t> SampledCuts(std::int64_t nSteps, std::uint32_t nSeed) {
    std::mt19937 random(nSeed);
    std::vector<std::int64_t> cuts;
    for (int i = 0; i < 3; ++i) {
        cuts.push_back(
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(nSteps + 1)));
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// The traced steps, then runs cut at steps sampled from the seed: the first fault of either.
std::string CompareWays(support::CSearchPair& pair, const Grid& puzzle, std::int64_t nMaxSteps,
                        std::uint32_t nSeed) {
    std::string strFault;
    const std::int64_t nSteps = pair.Compare(puzzle, nMaxSteps, strFault);
    if (strFault.empty()) {
        pair.CompareRuns(puzzle, SampledCuts(nSteps, nSeed), nMaxSteps, strFault);
    }
    return strFault;
}

// The puzzles of a file that the search runs: those that read, without a repeated digit.
std::vector<Grid> SearchedPuzzles(const char* pszFile) {
    std::ifstream file(support::DataFilePath(pszFile));
    std::vector<Grid> grids;
    std::string strLine;
    while (std::getline(file, strLine)) {
        // puzzles.txt starts each line with a name: its cells are the second field.
        const std::size_t nSpace = strLine.find(' ');
        const std::string strCells = nSpace == std::string::npos
                                         ? strLine
                                         : strLine.substr(strLine.find_first_not_of(' ', nSpace));
        Grid grid{};
        PuzzleTextError textError{};
        EntryError entryError{};
        if (strLine.empty() || strLine[0] == '#' ||
            !ReadPuzzleText(strCells.data(), strCells.size(), grid, textError) ||
            !FindDuplicate(grid, entryError)) {
            continue;
        }
        grids.push_back(grid);
    }
    return grids;
}

struct FileCase {
    const char* pszFile;
    std::size_t nFirst; // a share of the file, so that the shares run side by side
    std::size_t nCount;
    std::size_t nAtLeast; // puzzles the share holds at least
};

void PrintTo(const FileCase& c, std::ostream* pOut) {
    *pOut << c.pszFile << " from " << c.nFirst;
}

class FileDifferential : public testing::TestWithParam<FileCase> {};

TEST_P(FileDifferential, EveryStepIsTheWindowsStep) {
    const std::vector<Grid> grids = SearchedPuzzles(GetParam().pszFile);
    const std::size_t nEnd = std::min(grids.size(), GetParam().nFirst + GetParam().nCount);
    ASSERT_GE(nEnd - std::min(nEnd, GetParam().nFirst), GetParam().nAtLeast);
    support::CSearchPair pair;
    for (std::size_t i = GetParam().nFirst; i < nEnd; ++i) {
        ASSERT_EQ(CompareWays(pair, grids[i], FILE_STEPS, static_cast<std::uint32_t>(i)), "")
            << "puzzle " << i << " of " << GetParam().pszFile;
        ASSERT_NE(pair.GetOutcome(), nullptr) << "puzzle " << i << " did not end";
    }
}

// The qqwing file in eight shares of 500: its 2.3 M steps take seconds under the sanitizers.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, FileDifferential,
    testing::Values(FileCase{"puzzles.txt", 0, 100, 12},
                    FileCase{"qqwing-puzzles.txt", 0, 500, 500}, FileCase{"qqwing-puzzles.txt", 500, 500, 500},
                    FileCase{"qqwing-puzzles.txt", 1000, 500, 500}, FileCase{"qqwing-puzzles.txt", 1500, 500, 500},
                    FileCase{"qqwing-puzzles.txt", 2000, 500, 500}, FileCase{"qqwing-puzzles.txt", 2500, 500, 500},
                    FileCase{"qqwing-puzzles.txt", 3000, 500, 500}, FileCase{"qqwing-puzzles.txt", 3500, 500, 500}));
// clang-format on

struct KindCase {
    PuzzleKind nKind;
    int nPuzzles;
    std::int64_t nMaxSteps;
    const char* pszEnd; // how a run ends when it ends
    bool bMayRunOn;     // whether a run may go on past the bound
};

void PrintTo(const KindCase& c, std::ostream* pOut) {
    *pOut << support::PuzzleKindName(c.nKind);
}

class MadeDifferential : public testing::TestWithParam<KindCase> {};

TEST_P(MadeDifferential, EveryStepIsTheWindowsStep) {
    support::CSearchPair pair;
    for (int nSeed = 1; nSeed <= GetParam().nPuzzles; ++nSeed) {
        const Grid puzzle =
            support::MakePuzzle(GetParam().nKind, static_cast<std::uint32_t>(nSeed));
        EntryError error{};
        ASSERT_TRUE(FindDuplicate(puzzle, error)) << "seed " << nSeed << ": " << error.szMessage;
        ASSERT_EQ(
            CompareWays(pair, puzzle, GetParam().nMaxSteps, static_cast<std::uint32_t>(nSeed)), "")
            << "seed " << nSeed;
        std::string strFault;
        pair.CompareRuns(puzzle, {}, GetParam().nMaxSteps, strFault);
        ASSERT_EQ(strFault, "") << "seed " << nSeed << ", uncut";
        if (pair.GetOutcome() != nullptr || !GetParam().bMayRunOn) {
            EXPECT_STREQ(pair.GetOutcome(), GetParam().pszEnd) << "seed " << nSeed;
        }
    }
}

// Few givens leave many solutions, mostly found soon; the exploding kind has none and mostly
// runs for hours: each is bounded, at a few seconds of the window's search under the sanitizers.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, MadeDifferential,
    testing::Values(KindCase{PuzzleKind::Solvable, 300, FILE_STEPS, remote::SOLVED_TEXT, false},
                    KindCase{PuzzleKind::FewGivens, 150, 100000, remote::SOLVED_TEXT, true},
                    KindCase{PuzzleKind::Full, 20, 1, remote::SOLVED_TEXT, false},
                    KindCase{PuzzleKind::OneEmpty, 50, 2, remote::SOLVED_TEXT, false},
                    KindCase{PuzzleKind::NoSolution, 100, FILE_STEPS, remote::NO_SOLUTION_TEXT, false},
                    KindCase{PuzzleKind::Exploding, 6, 150000, remote::NO_SOLUTION_TEXT, true}));
// clang-format on

// A counted run cut at each step in turn ends just where the traced steps are, on the short
// puzzles of the project's file and on made ones of the kinds that end soon.
TEST(EveryCut, LeavesTheWindowsStateOfThatStep) {
    std::vector<Grid> puzzles = SearchedPuzzles("puzzles.txt");
    for (const PuzzleKind nKind : {PuzzleKind::Full, PuzzleKind::OneEmpty, PuzzleKind::NoSolution,
                                   PuzzleKind::Solvable, PuzzleKind::FewGivens}) {
        for (std::uint32_t nSeed = 1; nSeed <= 3; ++nSeed) {
            puzzles.push_back(support::MakePuzzle(nKind, nSeed));
        }
    }
    support::CSearchPair pair;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        std::string strFault;
        pair.CompareEveryCut(puzzles[i], 10000, strFault);
        EXPECT_EQ(strFault, "") << "puzzle " << i;
    }
}

} // namespace
