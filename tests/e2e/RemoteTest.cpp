// nonagrid-remote.exe on a running Nonagrid: puzzles typed in each format and read back, bad
// puzzles refused without touching a cell, solves waited for, and the exit codes that tell a
// script what happened.
#include "RemoteRun.h"
#include "SolvingTest.h"

#include <cstdio>
#include <future>

namespace e2e {

namespace {

constexpr char WORKED_EXAMPLE_LINE[] =
    "4.81..73..374..9....9.738....63.71....1269.7..74518...9..7.4....1.9.6.4774582.36.";

// The worked example as 9 lines of 9, boxed in the layout characters, with a comment.
constexpr char WORKED_EXAMPLE_BOXED[] = "# worked example\n"
                                        "4 . 8 | 1 . . | 7 3 .\n"
                                        ". 3 7 | 4 . . | 9 . .\n"
                                        ". . 9 | . 7 3 | 8 . .\n"
                                        "------+-------+------\n"
                                        ". . 6 | 3 . 7 | 1 . .\n"
                                        ". . 1 | 2 6 9 | . 7 .\n"
                                        ". 7 4 | 5 1 8 | . . .\n"
                                        "------+-------+------\n"
                                        "9 . . | 7 . 4 | . . .\n"
                                        ". 1 . | 9 . 6 | . 4 7\n"
                                        "7 4 5 | 8 2 . | 3 6 .\n";

// A file in the temporary folder holding strText, removed with this object.
class CTextFile {
public:
    explicit CTextFile(const std::string& strText) {
        char szDir[MAX_PATH] = "";
        char szPath[MAX_PATH] = "";
        ::GetTempPathA(sizeof szDir, szDir);
        ::GetTempFileNameA(szDir, "pzl", 0, szPath);
        m_strPath = szPath;
        FILE* pFile = std::fopen(szPath, "wb");
        if (pFile == nullptr) {
            Fail("expected to write " + m_strPath);
        }
        std::fwrite(strText.data(), 1, strText.size(), pFile);
        std::fclose(pFile);
    }
    ~CTextFile() { ::DeleteFileA(m_strPath.c_str()); }
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

std::string Describe(const CRemoteRun& run) {
    return "exit code " + std::to_string(run.dwExitCode) + ", out " + Quote(run.strOut) + ", err " +
           Quote(run.strErr);
}

} // namespace

class Remote : public CSolvingTest {};

struct FormatCase {
    const char* pszName;
    const char* pszText;
    bool bInFile;
};

void PrintTo(const FormatCase& format, std::ostream* pOut) {
    *pOut << format.pszName;
}

class RemoteType : public Remote, public testing::WithParamInterface<FormatCase> {};

TEST_P(RemoteType, TypesThePuzzleAndReadGivesItBack) {
    const FormatCase& format = GetParam();
    // A full grid first, so that the empty cells must be blanked.
    Type(Puzzle("worked-example-solution"));
    const CTextFile file(format.pszText);

    const CRemoteRun type = RunRemote({"type", format.bInFile ? file.Path() : format.pszText});
    ASSERT_EQ(0u, type.dwExitCode) << Describe(type);
    EXPECT_TRUE(SameTexts(TextsOf(Puzzle("worked-example")), Cells()));

    const CRemoteRun read = RunRemote({"read"});
    EXPECT_EQ(0u, read.dwExitCode) << Describe(read);
    EXPECT_EQ(std::string(WORKED_EXAMPLE_LINE) + "\n1\n", read.strOut)
        << "the cells, then the bar at its first position, and no box";
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteType,
    testing::Values(FormatCase{"LineWithDots", WORKED_EXAMPLE_LINE, false},
                    FormatCase{"LineWithZeros",
                               "408100730037400900009073800006307100001269070074518000900704000"
                               "010906047745820360",
                               false},
                    FormatCase{"NineLinesBoxed", WORKED_EXAMPLE_BOXED, false},
                    FormatCase{"FileOfOneLine", WORKED_EXAMPLE_LINE, true},
                    FormatCase{"FileOfNineLinesBoxed", WORKED_EXAMPLE_BOXED, true}),
    testing::PrintToStringParamName());

struct BadPuzzleCase {
    const char* pszName;
    const char* pszText;
    const char* pszMessage; // what the message must hold
};

void PrintTo(const BadPuzzleCase& bad, std::ostream* pOut) {
    *pOut << bad.pszName;
}

class RemoteBadPuzzle : public Remote, public testing::WithParamInterface<BadPuzzleCase> {};

TEST_P(RemoteBadPuzzle, IsRefusedAndNoCellIsTouched) {
    const BadPuzzleCase& bad = GetParam();
    CellTexts typed = TextsOf(Puzzle("easy"));
    typed[40] = "x5"; // not a digit: kept as typed too
    Type(typed);

    const CRemoteRun run = RunRemote({"type", bad.pszText});
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_NE(std::string::npos, run.strErr.find(bad.pszMessage)) << Describe(run);
    EXPECT_TRUE(SameTexts(typed, Cells()));
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteBadPuzzle,
    testing::Values(
        BadPuzzleCase{"OneCellShort", WORKED_EXAMPLE_LINE + 1, "81 cell symbols needed, 80 found"},
        BadPuzzleCase{"Letter",
                      "4.81..73..374..9....9.738....63.71....1269.7..74518...9..7.4....1.9.6.477"
                      "4582.3x.",
                      "Bad symbol 'x' at line 1, column 80"},
        BadPuzzleCase{"NineLinesOfOddLength",
                      "4.81..73.\n.374..9..\n..9.738..\n..63.71..\n..1269.7.\n.74518...\n"
                      "9..7.4...\n.1.9.6.4\n774582.36.\n",
                      "9 cell symbols needed on line 8, 8 found"}),
    testing::PrintToStringParamName());

TEST_F(Remote, SolveFastWaitPrintsTheOutcomeAndTheSolution) {
    Type(Puzzle("worked-example"));
    SelectSpeed(IDC_SPEED_SLOW);

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(0u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("Puzzle is Solved\n"
              "458192736637485912129673854596347128381269475274518693962734581813956247745821369\n",
              run.strOut);
    EXPECT_EQ(BST_CHECKED, Main().Check(IDC_SPEED_FAST));
    EXPECT_EQ(BST_UNCHECKED, Main().Check(IDC_SPEED_SLOW));
}

TEST_F(Remote, SolveWaitOnAContradictionExitsThree) {
    Type(Puzzle("dead-cell"));

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(3u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("No solution was found\n"
              ".23456789............789456....................1................1................\n",
              run.strOut);
}

// The error box's text on one line; read then shows the odd cell and the box still open.
TEST_F(Remote, SolveOnABadCellExitsOneWithTheErrorBoxText) {
    CellTexts typed = TextsOf(Puzzle("worked-example"));
    typed[3 * GRID_SIDE + 7] = "x5";
    Type(typed);

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("ERROR - Bad Cell Data in Spot [3] [7]\n", run.strOut);

    std::string strLine = WORKED_EXAMPLE_LINE;
    strLine[3 * GRID_SIDE + 7] = '?';
    const CRemoteRun read = RunRemote({"read"});
    EXPECT_EQ(0u, read.dwExitCode) << Describe(read);
    EXPECT_EQ(strLine + "\n1\nERROR - Bad Cell Data in Spot [3] [7]\n", read.strOut);
}

// The user closes the window while the remote waits for the outcome of a slow solve.
TEST_F(Remote, SolveWaitExitsTwoWhenTheWindowCloses) {
    Type(Puzzle("worked-example"));
    std::future<CRemoteRun> pending = std::async(std::launch::async, [] {
        return RunRemote({"solve", "slow", "--wait"});
    });
    // The bar moves off its first position once the remote's click has started the solve; a
    // slow solve of the worked example then takes 44 steps of 200 ms.
    const bool bStarted = WaitUntil([this] { return Progress() > 1; }, START_TIMEOUT_MS);
    Main().SysCommand(SC_CLOSE);
    const CRemoteRun run = pending.get();
    ASSERT_TRUE(bStarted) << "the solve never started: " << Describe(run);

    EXPECT_EQ(0u, App().WaitForExit());
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("nonagrid-remote: the Nonagrid window closed\n", run.strErr) << Describe(run);
    EXPECT_EQ("", run.strOut);
}

TEST_F(Remote, AProcessWithoutTheWindowExitsTwo) {
    const CRemoteRun run =
        RunRemote({"--pid", std::to_string(::GetCurrentProcessId()), "type", WORKED_EXAMPLE_LINE});
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_NE(std::string::npos, run.strErr.find("has no Nonagrid window")) << Describe(run);
    EXPECT_TRUE(SameTexts(CellTexts{}, Cells()));
}

// The program's one thread held still, as a program that hangs in a handler: the remote's
// bounded wait ends with exit code 4.
TEST_F(Remote, AWindowThatStopsAnsweringExitsFour) {
    const DWORD dwThreadId = ::GetWindowThreadProcessId(Main().GetHwnd(), nullptr);
    const HANDLE hThread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, dwThreadId);
    ASSERT_NE(nullptr, hThread) << "error " << ::GetLastError();
    ASSERT_NE(static_cast<DWORD>(-1), ::SuspendThread(hThread)) << "error " << ::GetLastError();
    const CRemoteRun run = RunRemote({"read"});
    ::ResumeThread(hThread);
    ::CloseHandle(hThread);
    EXPECT_EQ(4u, run.dwExitCode) << Describe(run);
    EXPECT_NE(std::string::npos, run.strErr.find("stopped answering")) << Describe(run);
}

TEST(RemoteWithoutNonagrid, ExitsTwo) {
    const CRemoteRun run = RunRemote({"read"});
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_NE(std::string::npos, run.strErr.find("no Nonagrid window is open")) << Describe(run);
}

} // namespace e2e
