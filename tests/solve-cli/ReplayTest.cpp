// nonagrid-solve --replay from outside the page: which calls it refuses, what it prints, when it
// writes a page and when none. What the page shows is tested in a browser (tests/replay).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solve-cli/Output.h"
#include "solve-cli/Replay.h"
#include "solve-cli/ReplayPage.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "tests/solve-cli/SolveRun.h"

namespace {

const std::string WORKED = support::PuzzleCells("worked-example");
const std::string SOLVED_LINE =
    "arg 1\t44\t" + support::PuzzleCells("worked-example-solution") + "\tPuzzle is Solved";

// Where a test's page goes; removed before and after.
class CPagePath {
public:
    explicit CPagePath(const char* pszName) : m_strPath(testing::TempDir() + pszName) {
        unlink(m_strPath.c_str());
    }
    ~CPagePath() { unlink(m_strPath.c_str()); }
    CPagePath(const CPagePath&) = delete;
    CPagePath& operator=(const CPagePath&) = delete;
    const std::string& Path() const { return m_strPath; }
    bool Exists() const { return access(m_strPath.c_str(), F_OK) == 0; }
    std::string Text() const {
        std::ifstream file(m_strPath, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string m_strPath;
};

std::string Quoted(const std::string& strName, const std::string& strValue) {
    return "\"" + strName + "\":" + strValue;
}

// ---- Calls that write no page

struct RefusedCase {
    const char* pszName;
    std::vector<std::string> args; // "OUT" is the page, "BATCH" a file of two puzzles
    const char* pszError;          // in the message
    std::vector<std::string> lines;
};

void PrintTo(const RefusedCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class ReplayRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ReplayRefused, WritesNoPageAndExits1) {
    const CPagePath page("refused.html");
    const CTempFile batch(WORKED + "\n" + WORKED + "\n");
    std::vector<std::string> args;
    for (const std::string& strArg : GetParam().args) {
        args.push_back(strArg == "OUT" ? page.Path() : strArg == "BATCH" ? batch.Path() : strArg);
    }
    const CSolveRun run = RunSolveWith(args);
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.strErr.find(GetParam().pszError), std::string::npos) << run.strErr;
    EXPECT_EQ(run.lines, GetParam().lines);
    EXPECT_FALSE(page.Exists());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, ReplayRefused,
    testing::Values(
        RefusedCase{"WithTrace", {"--trace", "--replay", "OUT", WORKED}, "--replay writes a page, not a trace", {}},
        RefusedCase{"WithFormat", {"--replay", "OUT", "--format", "text", WORKED}, "not with --format", {}},
        RefusedCase{"TwoPuzzles", {"--replay", "OUT", WORKED, WORKED}, "--replay takes one PUZZLE, not 2", {}},
        RefusedCase{"NoName", {"--replay=", WORKED}, "--replay takes the name of the page", {}},
        RefusedCase{"Batch", {"--replay", "OUT", "BATCH"}, "holds 2", {}},
        RefusedCase{"BadText", {"--replay", "OUT", "4.8"}, "",
                    {"arg 1\t0\t-\tno such file, and not a puzzle text: 81 cell symbols needed, 3 found (a cell is a digit 1 to 9, or '.' or '0' when empty)"}},
        RefusedCase{"RepeatedDigit", {"--replay", "OUT", support::PuzzleCells("repeat-in-row")}, "",
                    {"arg 1\t0\t" + support::PuzzleCells("repeat-in-row") +
                     "\tCell [1][1] and Cell [1][5] are duplicated in same row"}},
        RefusedCase{"NoSuchFolder", {"--replay", "/no/such/folder/page.html", WORKED},
                    "/no/such/folder/page.html cannot be written: No such file or directory", {SOLVED_LINE}}));
// clang-format on

TEST(Replay, KeepsThePuzzlesFileItIsToldToWriteOver) {
    const CTempFile puzzle(WORKED + "\n");
    const CSolveRun run = RunSolveWith({"--replay", puzzle.Path(), puzzle.Path()});
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.strErr.find("would write over the puzzle it reads"), std::string::npos)
        << run.strErr;
    std::ifstream file(puzzle.Path());
    std::string strLine;
    std::getline(file, strLine);
    EXPECT_EQ(strLine, WORKED);
}

// A search that goes on past what a page holds is stopped there: the bound is the program's
// 10 M steps, here one of the worked example's own.
TEST(Replay, RefusesASearchPastTheBoundAndLeavesTheFileAsItWas) {
    const CPagePath page("bound.html");
    std::ofstream(page.Path()) << "kept"; // closed at the end of the statement
    solve::CSolveOptions options;
    options.puzzles = {WORKED};
    options.strReplay = page.Path();
    std::FILE* pOut = std::tmpfile();
    std::FILE* pErr = std::tmpfile();
    solve::COutput out(pOut);
    EXPECT_EQ(solve::SolveForReplay(options, 43, nullptr, out, pErr), solve::RunEnd::Bad);
    EXPECT_EQ(std::ftell(pOut), 0) << "no result line";
    EXPECT_EQ(ReadAll(pErr),
              "nonagrid-solve: the search goes on past 43 steps, the most a replay holds; "
              "no page written (--max-steps 43 replays it that far)\n");
    EXPECT_EQ(page.Text(), "kept");

    options.nMaxSteps = 43;
    EXPECT_EQ(solve::SolveForReplay(options, 43, nullptr, out, pErr), solve::RunEnd::CutShort);
    EXPECT_NE(page.Text().find(Quoted("steps", "43")), std::string::npos);
    EXPECT_EQ(solve::SolveForReplay(options, 44, nullptr, out, pErr), solve::RunEnd::CutShort);
    std::fclose(pOut);
    std::fclose(pErr);
}

// ---- Pages written

TEST(Replay, PrintsTheResultAndExitsAsWithoutIt) {
    const CPagePath page("cut.html");
    const CSolveRun cut = RunSolveWith({"--max-steps", "10", "--replay", page.Path(), WORKED});
    EXPECT_EQ(cut.nExit, 2);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_NE(cut.lines[0].find("\tCut short after 10 steps"), std::string::npos);
    EXPECT_NE(page.Text().find(Quoted("steps", "10") + "," +
                               Quoted("outcome", "\"Cut short after 10 steps\"")),
              std::string::npos);

    const CSolveRun none =
        RunSolveWith({"--replay", page.Path(), "--summary", support::PuzzleCells("dead-cell")});
    EXPECT_EQ(none.nExit, 3);
    ASSERT_EQ(none.lines.size(), 1u);
    EXPECT_NE(none.lines[0].find("\t1\t0\t1\t0\t0\t"), std::string::npos) << none.lines[0];
    EXPECT_NE(page.Text().find(Quoted("outcome", "\"No solution was found\"")), std::string::npos);
}

TEST(Replay, PageIsTheSameWhicheverSearchOrThreads) {
    const CPagePath fast("fast.html");
    const CPagePath reference("reference.html");
    const std::string HARD = support::PuzzleCells("hard-17");
    EXPECT_EQ(RunSolveWith({"--replay", fast.Path(), HARD}).nExit, 0);
    EXPECT_EQ(
        RunSolveWith({"--engine", "reference", "--jobs", "4", "--replay", reference.Path(), HARD})
            .nExit,
        0);
    EXPECT_FALSE(fast.Text().empty());
    EXPECT_TRUE(fast.Text() == reference.Text());
}

TEST(Replay, Base64IsTheStandardOne) {
    // RFC 4648's own examples.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            solve::Base64(reinterpret_cast<const std::uint8_t*>(c.first.data()), c.first.size()),
            c.second);
    }
}

} // namespace
