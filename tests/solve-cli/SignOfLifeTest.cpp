// What only the real process shows: Ctrl+C in the middle of a batch, and the sign of life on a
// terminal.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "solve-cli/Report.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "tests/solve-cli/SolveProcess.h"
#include "tests/solve-cli/SolveRun.h"

namespace {

// 16 givens and no solution: some 10^9 steps, far more than a test waits for.
const std::string EXPLODING =
    "..3...51248........2.......9.2......5.......1.......2..1.4........1...........2..";

std::string Line(const char* pszName) {
    return solve::GridSymbols(support::LoadPuzzle(pszName));
}

// The lines nonagrid-solve prints for the arguments, as one text.
std::string Printed(const std::vector<std::string>& args) {
    std::string strText;
    for (const std::string& strLine : RunSolveWith(args).lines) {
        strText += strLine + "\n";
    }
    return strText;
}

class Interrupt : public testing::TestWithParam<const char*> {};

// The puzzles before the one that runs on are printed, whole; nothing after it. Past a second,
// so that a sign of life would show, were standard error a terminal: it is a pipe.
TEST_P(Interrupt, CtrlCLeavesEveryPrintedLineWholeAndExits130) {
    const CProcessRun run = RunSolveProcess(
        {"--jobs", GetParam(), Line("easy"), Line("worked-example"), EXPLODING, Line("easy")}, 1500,
        false);
    EXPECT_EQ(run.nExit, 130);
    EXPECT_EQ(run.strOut, Printed({Line("easy"), Line("worked-example")}));
    EXPECT_EQ(run.strErr, "");
}

INSTANTIATE_TEST_SUITE_P(Jobs, Interrupt, testing::Values("1", "4"));

TEST(SignOfLife, ShowsOnATerminalOnceTheWorkLastsASecondAndIsClearedAtTheEnd) {
    const CProcessRun run = RunSolveProcess({Line("easy"), EXPLODING}, 2200, true);
    EXPECT_EQ(run.nExit, 130);
    EXPECT_EQ(run.strOut, Printed({Line("easy")}));
    const std::string strSign = "\rnonagrid-solve: 1 puzzles done, ";
    const std::size_t nFirst = run.strErr.find(strSign);
    ASSERT_NE(nFirst, std::string::npos) << run.strErr;
    // Shown about twice a second, in place: at 1 s, 1.5 s and 2 s.
    EXPECT_NE(run.strErr.find(strSign, nFirst + 1), std::string::npos) << run.strErr;
    EXPECT_NE(run.strErr.find(" steps in the running one, "), std::string::npos);
    // Blanked at the end: the terminal is left on an empty line.
    const std::size_t nLast = run.strErr.find_last_not_of(' ', run.strErr.size() - 2);
    EXPECT_EQ(run.strErr.back(), '\r');
    EXPECT_EQ(run.strErr[nLast], '\r') << run.strErr;
}

} // namespace
