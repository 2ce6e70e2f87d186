// What only the real process shows: Ctrl+C, SIGTERM and SIGHUP in the middle of a batch or of
// a wait for input, and a terminal on standard input and standard error.

#include <gtest/gtest.h>

#include <signal.h>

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

struct StopCase {
    const char* pszName;
    int nSignal;
    const char* pszJobs;
    int nExit;
    bool bSlowOutput; // the signal lands while the program waits to write: it stops after
                      // some of the lines, each whole
};

void PrintTo(const StopCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class Stop : public testing::TestWithParam<StopCase> {};

// The puzzles before the one that runs on are printed, whole; nothing after it. Past a second,
// so that a sign of life would show, were standard error a terminal: it is a pipe. The batch's
// lines fill the output's buffer many times over: none may be cut or lost where it was cut.
TEST_P(Stop, LeavesEveryFinishedLineWrittenWholeAndExitsBy128AndTheSignal) {
    std::string strBatch;
    for (int i = 0; i < 1500; ++i) {
        strBatch += Line(i % 2 == 0 ? "easy" : "worked-example") + "\n";
    }
    // A name of the case's own: the cases may run at the same time.
    const std::string strName = std::string("solve-cli-stop-") + GetParam().pszName;
    std::string strExpected;
    {
        const CTempFile batch(strBatch, strName);
        strExpected = Printed({Line("easy"), batch.Path()});
    }
    const CTempFile batch(strBatch + EXPLODING + "\n" + Line("easy") + "\n", strName);
    CProcessPlan plan;
    plan.nSignal = GetParam().nSignal;
    plan.nSignalMs = GetParam().bSlowOutput ? 500 : 1500;
    plan.bSlowOutput = GetParam().bSlowOutput;
    const CProcessRun run =
        RunSolveProcess({"--jobs", GetParam().pszJobs, Line("easy"), batch.Path()}, plan);
    EXPECT_EQ(run.nExit, GetParam().nExit);
    if (GetParam().bSlowOutput) {
        ASSERT_FALSE(run.strOut.empty());
        EXPECT_EQ(run.strOut.back(), '\n');
        EXPECT_EQ(run.strOut, strExpected.substr(0, run.strOut.size()));
    } else {
        EXPECT_EQ(run.strOut, strExpected);
    }
    EXPECT_EQ(run.strErr, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Signals, Stop,
    testing::Values(StopCase{"CtrlCOnOneThread", SIGINT, "1", 130, false},
                    StopCase{"CtrlCOnFourThreads", SIGINT, "4", 130, false},
                    StopCase{"TerminateOnOneThread", SIGTERM, "1", 143, false},
                    StopCase{"TerminateOnFourThreads", SIGTERM, "4", 143, false},
                    StopCase{"HangUpOnFourThreads", SIGHUP, "4", 129, false},
                    StopCase{"TerminateWhileTheOutputWaits", SIGTERM, "1", 143, true},
                    StopCase{"CtrlCWhileTheOutputWaitsOnFourThreads", SIGINT, "4", 130, true}),
    testing::PrintToStringParamName());
// clang-format on

// A read that waits for input is not taken up again after the signal: the program ends while
// its input is still open, as it does at a terminal.
TEST_P(Stop, EndsAWaitForInputAtOnce) {
    for (const Input nInput : {Input::HeldPipe, Input::Terminal}) {
        CProcessPlan plan;
        plan.nSignal = GetParam().nSignal;
        plan.nSignalMs = 300;
        plan.nInput = nInput;
        const CProcessRun run = RunSolveProcess({"--jobs", GetParam().pszJobs, "-"}, plan);
        EXPECT_EQ(run.nExit, GetParam().nExit);
        EXPECT_EQ(run.strOut, "");
        EXPECT_TRUE(run.bEndedFirst) << "waited for its input to end";
    }
}

// With no PUZZLE, standard input that is not a terminal is read; at a terminal the program
// says what is missing, and waits for nothing.
TEST(SolveProcess, ReadsStandardInputWithNoPuzzleUnlessItIsATerminal) {
    CProcessPlan plan;
    plan.nInput = Input::Terminal;
    const CProcessRun run = RunSolveProcess({"--summary"}, plan);
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strErr,
              "nonagrid-solve: no puzzle given (nonagrid-solve --help says how it is used)\r\n");
    plan.nInput = Input::HeldPipe;
    plan.nSignal = SIGINT;
    plan.nSignalMs = 300;
    EXPECT_EQ(RunSolveProcess({"--summary"}, plan).nExit, 130) << "did not wait for its input";
}

// While the program waits for what the user types, nothing is written over it.
TEST(SignOfLife, ShowsNothingWhileTheInputIsAwaited) {
    CProcessPlan plan;
    plan.nInput = Input::Terminal;
    plan.nSignal = SIGINT;
    plan.nSignalMs = 1700;
    const CProcessRun run = RunSolveProcess({"-"}, plan);
    EXPECT_EQ(run.nExit, 130);
    EXPECT_EQ(run.strErr, "");
}

TEST(SignOfLife, ShowsOnATerminalOnceTheWorkLastsASecondAndIsClearedAtTheEnd) {
    CProcessPlan plan;
    plan.nSignal = SIGINT;
    plan.nSignalMs = 2200;
    plan.bTerminal = true;
    const CProcessRun run = RunSolveProcess({Line("easy"), EXPLODING}, plan);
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
