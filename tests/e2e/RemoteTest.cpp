// nonagrid-remote.exe on a running Nonagrid: puzzles typed in each format and read back, bad
// puzzles refused without touching a cell, solves waited for, a running solve and an open box
// left alone, boxes closed for a script to go on, two remotes at once, output that is lost,
// and the exit codes that tell a script what happened.
#include "cli-common/PuzzleArgument.h"
#include "cli-common/WideText.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/WorkedExampleGrid.h"
#include "tests/e2e/RemoteHooks.h"
#include "tests/e2e/RemoteRun.h"
#include "tests/e2e/SolvingTest.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

namespace e2e {

namespace {

// The worked example as 9 lines of 9, boxed in the layout characters, with a comment, and
// "\n" line ends.
std::string WorkedBoxed() {
    std::string strText = WORKED_GRID_DRAWN;
    strText.erase(std::remove(strText.begin(), strText.end(), '\r'), strText.end());
    return strText;
}

// The worked example on one line with the symbol of cell k replaced.
std::string WorkedLineWith(int k, const std::string& strSymbol) {
    return std::string(WORKED_GRID_LINE).replace(static_cast<size_t>(k), 1, strSymbol);
}

// The worked example on 9 lines whose eighth ends a symbol early: 8 symbols, then 10.
std::string WorkedRowsOfOddLength() {
    std::string strRows;
    for (int nRow = 0; nRow < GRID_SIDE; ++nRow) {
        strRows.append(WORKED_GRID_LINE + nRow * GRID_SIDE, GRID_SIDE).append("\n");
    }
    const size_t nEighthEnd = 8 * (GRID_SIDE + 1) - 1;
    std::swap(strRows[nEighthEnd - 1], strRows[nEighthEnd]);
    return strRows;
}

const std::string WORKED_EXAMPLE_SOLVED =
    std::string(SOLVED_TEXT) + "\n" + support::PuzzleCells("worked-example-solution") + "\n";

// How a puzzle file's text is stored, as editors save it.
enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

std::string Encode(const std::string& strText, Encoding nEncoding) {
    if (nEncoding == Encoding::Utf8) {
        return strText;
    }
    const bool bLittle = nEncoding == Encoding::Utf16LittleEndian;
    std::string strBytes = bLittle ? "\xFF\xFE" : "\xFE\xFF";
    for (const wchar_t ch : cli_common::Widen(strText)) {
        const char lo = static_cast<char>(ch & 0xFF);
        const char hi = static_cast<char>(ch >> 8);
        strBytes += bLittle ? std::string{lo, hi} : std::string{hi, lo};
    }
    return strBytes;
}

// A file in the temporary folder holding strBytes, removed with this object; its name is
// strName (UTF-8), or one the system makes up.
class CTextFile {
public:
    explicit CTextFile(const std::string& strBytes, const std::string& strName = "") {
        wchar_t szDir[MAX_PATH] = L"";
        wchar_t szPath[MAX_PATH] = L"";
        ::GetTempPathW(MAX_PATH, szDir);
        if (strName.empty()) {
            ::GetTempFileNameW(szDir, L"pzl", 0, szPath);
            m_strPath = szPath;
        } else {
            m_strPath = szDir + cli_common::Widen(strName);
        }
        const HANDLE hFile = ::CreateFileW(m_strPath.c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD dwWritten = 0;
        if (hFile == INVALID_HANDLE_VALUE ||
            !::WriteFile(hFile, strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwWritten,
                         nullptr)) {
            Fail("expected to write a temporary file, saw error " +
                 std::to_string(::GetLastError()));
        }
        ::CloseHandle(hFile);
    }
    ~CTextFile() { ::DeleteFileW(m_strPath.c_str()); }
    // UTF-8, as the remote's command line is written here.
    std::string Path() const {
        const int nSize = static_cast<int>(m_strPath.size());
        const int nBytes = ::WideCharToMultiByte(CP_UTF8, 0, m_strPath.data(), nSize, nullptr, 0,
                                                 nullptr, nullptr);
        std::string strPath(static_cast<size_t>(nBytes), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, m_strPath.data(), nSize, &strPath[0], nBytes, nullptr,
                              nullptr);
        return strPath;
    }

private:
    std::wstring m_strPath;
};

// PaintNow on a thread of its own, so that a wait without a bound cannot hold the test.
struct CPaintCall {
    HWND hWnd;
    bool bNoAnswer; // it failed, saying that the window did not answer
};

DWORD WINAPI PaintOnItsOwnThread(LPVOID pParam) {
    auto* pCall = static_cast<CPaintCall*>(pParam);
    try {
        remote::PaintNow(pCall->hWnd);
    } catch (const remote::CRemoteError& error) {
        pCall->bNoAnswer = error.Fault() == remote::RemoteFault::NoAnswer;
    }
    return 0;
}

bool Holds(const std::string& strText, const std::string& strPart) {
    return strText.find(strPart) != std::string::npos;
}

// A hook of remote_hooks.dll (RemoteHooks.cpp) on Nonagrid's one thread, removed with this
// object.
class CHookOnNonagrid {
public:
    CHookOnNonagrid(const CNonagridSession& session, int nType, const char* pszHook)
        : m_hDll(::LoadLibraryA(NONAGRID_REMOTE_HOOKS_DLL)), m_hHook(nullptr) {
        // Through void*: GetProcAddress names no signature of its own.
        const auto pfnHook =
            reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(m_hDll, pszHook)));
        if (pfnHook == nullptr) {
            Fail(std::string("expected the hook ") + pszHook + " in " +
                 Quote(NONAGRID_REMOTE_HOOKS_DLL) + ", saw error " +
                 std::to_string(::GetLastError()));
        }
        const HWND hMain = session.Main().GetHwnd();
        m_hHook =
            ::SetWindowsHookExA(nType, pfnHook, m_hDll, ::GetWindowThreadProcessId(hMain, nullptr));
        if (m_hHook == nullptr) {
            Fail("expected a hook on the program's thread, saw error " +
                 std::to_string(::GetLastError()));
        }
    }
    ~CHookOnNonagrid() {
        ::UnhookWindowsHookEx(m_hHook);
        ::FreeLibrary(m_hDll);
    }
    CHookOnNonagrid(const CHookOnNonagrid&) = delete;
    CHookOnNonagrid& operator=(const CHookOnNonagrid&) = delete;

private:
    HMODULE m_hDll;
    HHOOK m_hHook;
};

DWORD WINAPI ShowForeignBox(LPVOID) {
    ::MessageBoxA(nullptr, "Not Nonagrid's", MAIN_CAPTION, MB_OK);
    return 0;
}

BOOL CALLBACK AddDialog(HWND hWnd, LPARAM lParam) {
    if (ClassOf(hWnd) == "#32770" && ::IsWindowVisible(hWnd)) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    }
    return TRUE;
}

// A message box of the test's own with Nonagrid's caption, which no driver of Nonagrid may
// take for one of its boxes; closed with this object.
class CForeignBox {
public:
    CForeignBox()
        : m_hThread(::CreateThread(nullptr, 0, ShowForeignBox, nullptr, 0, &m_dwThreadId)) {
        std::vector<HWND> boxes;
        const bool bShown = WaitUntil([&] {
            ::EnumThreadWindows(m_dwThreadId, AddDialog, reinterpret_cast<LPARAM>(&boxes));
            return !boxes.empty();
        });
        m_hBox = bShown ? boxes.front() : nullptr;
    }
    ~CForeignBox() {
        ::PostMessageA(m_hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ::WaitForSingleObject(m_hThread, TIMEOUT_MS);
        ::CloseHandle(m_hThread);
    }
    CForeignBox(const CForeignBox&) = delete;
    CForeignBox& operator=(const CForeignBox&) = delete;

    // Null if it never showed.
    HWND Box() const { return m_hBox; }

private:
    DWORD m_dwThreadId = 0;
    HANDLE m_hThread;
    HWND m_hBox;
};

// The event that lets a thread held by StopAtTheMiddleCell go on; set with this object at the
// latest.
class CGoEvent {
public:
    CGoEvent() : m_hEvent(::CreateEventA(nullptr, TRUE, FALSE, GO_EVENT_NAME)) {}
    ~CGoEvent() {
        Set();
        ::CloseHandle(m_hEvent);
    }
    CGoEvent(const CGoEvent&) = delete;
    CGoEvent& operator=(const CGoEvent&) = delete;

    void Set() const { ::SetEvent(m_hEvent); }

private:
    HANDLE m_hEvent;
};

} // namespace

class Remote : public CSolvingTest {};

// Where the puzzle is given: on the command line, or in a file.
enum class Given { Argument, File };

struct FormatCase {
    const char* pszName;
    std::string strText;
    Given nGiven;
    Encoding nEncoding;
    const char* pszFileName; // UTF-8; null for one the system makes up
};

void PrintTo(const FormatCase& format, std::ostream* pOut) {
    *pOut << format.pszName;
}

class RemoteType : public Remote, public testing::WithParamInterface<FormatCase> {};

TEST_P(RemoteType, TypesThePuzzleAndReadGivesItBack) {
    const FormatCase& format = GetParam();
    // A full grid first, so that the empty cells must be blanked.
    Session().Type(Puzzle("worked-example-solution"));
    const CTextFile file(Encode(format.strText, format.nEncoding),
                         format.pszFileName ? format.pszFileName : "");

    const CRemoteRun type =
        RunRemote({"type", format.nGiven == Given::File ? file.Path() : format.strText});
    ASSERT_EQ(0u, type.dwExitCode) << Describe(type);
    EXPECT_TRUE(SameTexts(TextsOf(Puzzle("worked-example")), Session().Cells()));

    const CRemoteRun read = RunRemote({"read"});
    EXPECT_EQ(0u, read.dwExitCode) << Describe(read);
    EXPECT_EQ(std::string(WORKED_GRID_LINE) + "\n1\n", read.strOut)
        << "the cells, then the bar at its first position, and no box";
}

constexpr Encoding UTF8 = Encoding::Utf8;

INSTANTIATE_TEST_SUITE_P(
    , RemoteType,
    testing::Values(
        FormatCase{"LineWithDots", WORKED_GRID_LINE, Given::Argument, UTF8, nullptr},
        FormatCase{"LineWithZeros", WORKED_GRID_ZEROS, Given::Argument, UTF8, nullptr},
        FormatCase{"NineLinesBoxed", WorkedBoxed(), Given::Argument, UTF8, nullptr},
        FormatCase{"FileOfOneLine", WORKED_GRID_LINE, Given::File, UTF8, nullptr},
        FormatCase{"FileOfNineLinesBoxed", WorkedBoxed(), Given::File, UTF8, nullptr},
        // Outside any ANSI code page: Cyrillic and Japanese.
        FormatCase{"FileWithAUnicodeName", WORKED_GRID_LINE, Given::File, UTF8,
                   "\xD1\x81\xD1\x83\xD0\xB4\xD0\xBE\xD0\xBA\xD1\x83-\xE6\x95\xB0\xE7\x8B\xAC.txt"},
        FormatCase{"FileInUtf16LittleEndian", WorkedBoxed(), Given::File,
                   Encoding::Utf16LittleEndian, nullptr},
        FormatCase{"FileInUtf16BigEndian", WorkedBoxed(), Given::File, Encoding::Utf16BigEndian,
                   nullptr}),
    testing::PrintToStringParamName());

struct BadPuzzleCase {
    const char* pszName;
    std::string strText;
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
    Session().Type(typed);

    const CRemoteRun run = RunRemote({"type", bad.strText});
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, bad.pszMessage)) << Describe(run);
    EXPECT_TRUE(SameTexts(typed, Session().Cells()));
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteBadPuzzle,
    testing::Values(
        BadPuzzleCase{"OneCellShort", WORKED_GRID_LINE + 1, "81 cell symbols needed, 80 found"},
        BadPuzzleCase{"Letter", WorkedLineWith(79, "x"), "Bad symbol 'x' at line 1, column 80"},
        BadPuzzleCase{"NineLinesOfOddLength", WorkedRowsOfOddLength(),
                      "9 cell symbols needed on line 8, 8 found"},
        // Digits are ASCII digits, on the command line as in a file: the fullwidth six is
        // named as typed.
        BadPuzzleCase{"FullwidthDigit", WorkedLineWith(79, "\xEF\xBC\x96"),
                      "Bad symbol '\xEF\xBC\x96' (U+FF16) at line 1, column 80"},
        // Names of devices, with or without an extension, and a folder: said at once, where
        // reading them would wait for good or fail as a text.
        BadPuzzleCase{"DeviceName", "COM1", "COM1: not a regular file: a device"},
        BadPuzzleCase{"DeviceNameWithAnExtension", "aux.txt",
                      "aux.txt: not a regular file: a device"},
        BadPuzzleCase{"Folder", "C:\\windows", "C:\\windows: not a regular file: a directory"}),
    testing::PrintToStringParamName());

TEST_F(Remote, SolveFastWaitPrintsTheOutcomeAndTheSolution) {
    Session().Type(Puzzle("worked-example"));
    Session().SelectSpeed(IDC_SPEED_SLOW);

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(0u, run.dwExitCode) << Describe(run);
    EXPECT_EQ(WORKED_EXAMPLE_SOLVED, run.strOut);
    EXPECT_EQ(BST_CHECKED, Session().Main().Check(IDC_SPEED_FAST));
    EXPECT_EQ(BST_UNCHECKED, Session().Main().Check(IDC_SPEED_SLOW));
}

TEST_F(Remote, SolveWaitOnAContradictionExitsThree) {
    Session().Type(Puzzle("dead-cell"));

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(3u, run.dwExitCode) << Describe(run);
    EXPECT_EQ(
        std::string(NO_SOLUTION_TEXT) + "\n" +
            ".23456789............789456....................1................1................\n",
        run.strOut);
}

// The error box's text on one line; read then shows the odd cell and the box still open.
TEST_F(Remote, SolveOnABadCellExitsOneWithTheErrorBoxText) {
    CellTexts typed = TextsOf(Puzzle("worked-example"));
    typed[3 * GRID_SIDE + 7] = "x5";
    Session().Type(typed);

    const CRemoteRun run = RunRemote({"solve", "fast", "--wait"});
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("ERROR - Bad Cell Data in Spot [3] [7]\n", run.strOut);

    const std::string strLine = WorkedLineWith(3 * GRID_SIDE + 7, "?");
    const CRemoteRun read = RunRemote({"read"});
    EXPECT_EQ(0u, read.dwExitCode) << Describe(read);
    EXPECT_EQ(strLine + "\n1\nERROR - Bad Cell Data in Spot [3] [7]\n", read.strOut);
}

// The user closes the window while the remote waits for the outcome of a slow solve.
TEST_F(Remote, SolveWaitExitsTwoWhenTheWindowCloses) {
    Session().Type(Puzzle("worked-example"));
    const auto solveAndWait = [] { return RunRemote({"solve", "slow", "--wait"}); };
    std::future<CRemoteRun> pending = std::async(std::launch::async, solveAndWait);
    // The bar moves off its first position once the remote's click has started the solve; a
    // slow solve of the worked example then takes 44 steps of 200 ms.
    const bool bStarted = WaitUntil([this] { return Session().Progress() > 1; }, START_TIMEOUT_MS);
    Session().Main().SysCommand(SC_CLOSE);
    const CRemoteRun run = pending.get();
    ASSERT_TRUE(bStarted) << "the solve never started: " << Describe(run);

    EXPECT_EQ(0u, Session().App().WaitForExit());
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_EQ("nonagrid-remote: the Nonagrid window closed\n", run.strErr) << Describe(run);
    EXPECT_EQ("", run.strOut);
}

TEST_F(Remote, AProcessWithoutTheWindowExitsTwo) {
    const CRemoteRun run =
        RunRemote({"--pid", std::to_string(::GetCurrentProcessId()), "type", WORKED_GRID_LINE});
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, "has no Nonagrid window")) << Describe(run);
    EXPECT_TRUE(SameTexts(CellTexts{}, Session().Cells()));
}

// The program's one thread held still, as a program that hangs in a handler: the remote's
// bounded wait ends with exit code 4.
TEST_F(Remote, AWindowThatStopsAnsweringExitsFour) {
    const DWORD dwThreadId = ::GetWindowThreadProcessId(Session().Main().GetHwnd(), nullptr);
    const HANDLE hThread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, dwThreadId);
    ASSERT_NE(nullptr, hThread) << "error " << ::GetLastError();
    ASSERT_NE(static_cast<DWORD>(-1), ::SuspendThread(hThread)) << "error " << ::GetLastError();
    const CRemoteRun run = RunRemote({"read"});
    ::ResumeThread(hThread);
    ::CloseHandle(hThread);
    EXPECT_EQ(4u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, "Nonagrid did not answer within 5 seconds (expected"))
        << Describe(run);
}

// A paint pending when the program's thread stops: painting it from outside fails within the
// bound of every other call rather than waiting for the thread.
TEST_F(Remote, PaintingAWindowThatStoppedAnsweringFailsInTime) {
    CPaintCall call = {Session().Main().GetHwnd(), false};
    const DWORD dwThreadId = ::GetWindowThreadProcessId(Session().Main().GetHwnd(), nullptr);
    const HANDLE hProgram = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, dwThreadId);
    ASSERT_NE(nullptr, hProgram) << "error " << ::GetLastError();
    ASSERT_NE(static_cast<DWORD>(-1), ::SuspendThread(hProgram)) << "error " << ::GetLastError();
    ::InvalidateRect(Session().Main().GetHwnd(), nullptr, TRUE);
    const HANDLE hCaller = ::CreateThread(nullptr, 0, PaintOnItsOwnThread, &call, 0, nullptr);
    // Twice the bound, so that only a wait without one fails here.
    const DWORD dwWait = ::WaitForSingleObject(hCaller, 2 * TIMEOUT_MS);
    ::ResumeThread(hProgram);
    ::WaitForSingleObject(hCaller, 2 * TIMEOUT_MS);
    ::CloseHandle(hCaller);
    ::CloseHandle(hProgram);
    EXPECT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), dwWait) << "PaintNow still waiting";
    EXPECT_TRUE(call.bNoAnswer);
}

// A time in the system's 100 ns units; 0 for one that is none.
ULONGLONG Units(const SYSTEMTIME& time) {
    FILETIME stamp = {};
    if (!::SystemTimeToFileTime(&time, &stamp)) {
        return 0;
    }
    return (static_cast<ULONGLONG>(stamp.dwHighDateTime) << 32) | stamp.dwLowDateTime;
}

// A local time "YYYY-MM-DD HH:MM:SS" at the start of strText, in the system's 100 ns units; 0
// for none.
ULONGLONG LocalTimeAt(const std::string& strText) {
    SYSTEMTIME time = {};
    unsigned int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
    if (std::sscanf(strText.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &nYear, &nMonth, &nDay, &nHour,
                    &nMinute, &nSecond) != 6) {
        return 0;
    }
    time.wYear = static_cast<WORD>(nYear);
    time.wMonth = static_cast<WORD>(nMonth);
    time.wDay = static_cast<WORD>(nDay);
    time.wHour = static_cast<WORD>(nHour);
    time.wMinute = static_cast<WORD>(nMinute);
    time.wSecond = static_cast<WORD>(nSecond);
    return Units(time);
}

ULONGLONG LocalTimeNow() {
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    return Units(now);
}

TEST_F(Remote, ListGivesTheProcessIdThatPidTakes) {
    const CRemoteRun list = RunRemote({"list"});
    ASSERT_EQ(0u, list.dwExitCode) << Describe(list);
    const std::string strPid = std::to_string(Session().App().GetId());
    const std::string strStarted = strPid + "\tstarted ";
    EXPECT_EQ(0u, list.strOut.find(strStarted)) << Describe(list);
    EXPECT_EQ(1, std::count(list.strOut.begin(), list.strOut.end(), '\n')) << Describe(list);
    // The window was started by this test's set-up, a few seconds ago by the local clock.
    const ULONGLONG nStarted = LocalTimeAt(list.strOut.substr(strStarted.size()));
    const ULONGLONG nNow = LocalTimeNow();
    constexpr ULONGLONG UNITS_PER_SECOND = 10000000;
    EXPECT_TRUE(nStarted <= nNow && nNow - nStarted < 120 * UNITS_PER_SECOND)
        << "the start time is not within two minutes before now: " << Describe(list);

    const CRemoteRun read = RunRemote({"--pid", strPid, "read"});
    EXPECT_EQ(0u, read.dwExitCode) << Describe(read);
}

// ---- A running solve is left to run

// A slow solve of the hard puzzle, thousands of steps long: it is still running when the test
// ends.
class RemoteDuringASolve : public Remote {
protected:
    void SetUp() override {
        Remote::SetUp();
        Session().Type(Puzzle("hard-17"));
        Session().SelectSpeed(IDC_SPEED_SLOW);
        Session().Click(IDC_SOLVE);
        const CellTexts given = TextsOf(Puzzle("hard-17"));
        ASSERT_TRUE(WaitUntil([&] { return Session().Cells() != given; })) << "no step was taken";
    }
};

struct RunningSolveCase {
    const char* pszName;
    std::vector<std::string> args;
    DWORD dwExitCode;
    const char* pszMessage; // what the error output must hold
};

void PrintTo(const RunningSolveCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteRunningSolve : public RemoteDuringASolve,
                           public testing::WithParamInterface<RunningSolveCase> {};

TEST_P(RemoteRunningSolve, IsRefusedSayingWhatWouldHappen) {
    const RunningSolveCase& c = GetParam();
    const CRemoteRun run = RunRemote(c.args);
    EXPECT_EQ(c.dwExitCode, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, c.pszMessage)) << Describe(run);
    EXPECT_FALSE(SameTexts(TextsOf(Puzzle("worked-example")), Session().Cells()))
        << "typed after all";
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteRunningSolve,
    testing::Values(
        RunningSolveCase{"Type",
                         {"type", WORKED_GRID_LINE},
                         1,
                         "a solve is running, and its next step would write over the typed cells"},
        RunningSolveCase{"SolveWait",
                         {"solve", "fast", "--wait"},
                         1,
                         "a solve is running: \"Solve it!\" now would restart it from the cells "
                         "as they stand"},
        // Asked for, the restart is the user's.
        RunningSolveCase{"SolveRestart", {"solve", "--restart"}, 0, ""}),
    testing::PrintToStringParamName());

TEST_F(Remote, WaitGivesTheRunningSolvesOutcomeWithoutClicking) {
    Session().Type(Puzzle("worked-example"));
    Session().SelectSpeed(IDC_SPEED_MEDIUM);
    Session().Click(IDC_SOLVE);
    // The running solve keeps its speed; a click now would restart it with none, and no step
    // would follow.
    Session().Settle();
    Session().SelectSpeed(0);

    const CRemoteRun run = RunRemote({"wait"});
    EXPECT_EQ(0u, run.dwExitCode) << Describe(run);
    EXPECT_EQ(WORKED_EXAMPLE_SOLVED, run.strOut);
}

TEST_F(Remote, WaitWithNoSolveRunningIsRefused) {
    const CRemoteRun run = RunRemote({"wait"});
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, "no solve is running and no outcome is shown")) << Describe(run);
}

// The hint box of "Hide Solution", clicked during the run, is not the solve's outcome.
TEST_F(Remote, SolveWaitLeavesABoxThatOpensDuringTheRunToTheUser) {
    Session().Type(Puzzle("worked-example"));
    CRemoteProcess solve({"solve", "medium", "--wait"});
    const CellTexts given = TextsOf(Puzzle("worked-example"));
    ASSERT_TRUE(WaitUntil([&] { return Session().Cells() != given; }, START_TIMEOUT_MS));
    Session().Click(IDC_HIDE_SOLUTION);
    const CMessageSeen hint = Session().WaitForMessage();

    const CRemoteRun run = solve.Finish();
    EXPECT_EQ(0u, run.dwExitCode) << Describe(run);
    EXPECT_EQ(WORKED_EXAMPLE_SOLVED, run.strOut);
    EXPECT_TRUE(::IsWindowVisible(hint.hBox)) << "the hint is the user's to close";
}

// ---- A box the user would have to close first

enum class OpenBox { About, Info, Error };

struct OpenBoxCase {
    const char* pszName;
    OpenBox nBox;
    std::vector<std::string> args;
    const char* pszMessage;
};

void PrintTo(const OpenBoxCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteUnderABox : public Remote, public testing::WithParamInterface<OpenBoxCase> {
protected:
    void Open(OpenBox nBox) const {
        switch (nBox) {
        case OpenBox::About:
            Session().Main().SysCommand(IDM_ABOUTBOX);
            Session().WaitForBox(ABOUT_CAPTION);
            break;
        case OpenBox::Info:
            Session().Click(IDC_INFO);
            Session().WaitForBox(INFO_CAPTION);
            break;
        case OpenBox::Error:
            Session().SelectSpeed(0);
            Session().Click(IDC_SOLVE);
            Session().WaitForMessage();
            break;
        }
    }
};

TEST_P(RemoteUnderABox, IsRefusedNamingTheBox) {
    const OpenBoxCase& c = GetParam();
    CellTexts typed = TextsOf(Puzzle("easy"));
    typed[40] = "x5";
    Session().Type(typed);
    Session().SelectSpeed(IDC_SPEED_FAST);
    Open(c.nBox);

    const CRemoteRun run = RunRemote(c.args);
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, c.pszMessage)) << Describe(run);
    // A fast solve started behind the box would have taken many steps by now.
    ::Sleep(SOLVE_WATCH_MS);
    EXPECT_TRUE(SameTexts(typed, Session().Cells()));
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteUnderABox,
    testing::Values(
        OpenBoxCase{"TypeUnderTheAboutBox",
                    OpenBox::About,
                    {"type", WORKED_GRID_LINE},
                    "Nonagrid shows the box \"About Nonagrid\": close it first, then type again"},
        OpenBoxCase{"SolveUnderTheInfoBox",
                    OpenBox::Info,
                    {"solve", "fast"},
                    "Nonagrid shows the box \"Info\": close it first, then solve again"},
        OpenBoxCase{"TypeUnderAnErrorBox",
                    OpenBox::Error,
                    {"type", WORKED_GRID_LINE},
                    "Nonagrid shows the message \"ERROR - Bad Cell Data in Spot [4] [4]\": close "
                    "it first (nonagrid-remote close does), then type again"}),
    testing::PrintToStringParamName());

// ---- Two remotes at once

// Rounds of two types and then two solves started together. The two types both type; of the
// two solves one clicks and the other finds that solve running or its outcome shown. No round
// may end in "did not answer": the window answers throughout.
TEST_F(Remote, TwoAtOnceLeaveEachOtherAlone) {
    for (int nRound = 0; nRound < 5; ++nRound) {
        SCOPED_TRACE("round " + std::to_string(nRound));
        CRemoteProcess firstType({"type", WORKED_GRID_LINE});
        CRemoteProcess secondType({"type", WORKED_GRID_LINE});
        for (const CRemoteRun& run : {firstType.Finish(), secondType.Finish()}) {
            EXPECT_EQ(0u, run.dwExitCode) << Describe(run);
        }
        ASSERT_TRUE(SameTexts(TextsOf(Puzzle("worked-example")), Session().Cells()));

        CRemoteProcess firstSolve({"solve", "fast", "--wait"});
        CRemoteProcess secondSolve({"solve", "fast", "--wait"});
        int nSolved = 0;
        for (const CRemoteRun& run : {firstSolve.Finish(), secondSolve.Finish()}) {
            if (run.dwExitCode == 0) {
                ++nSolved;
                EXPECT_EQ(WORKED_EXAMPLE_SOLVED, run.strOut);
            } else {
                EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
                EXPECT_TRUE(Holds(run.strErr, "a solve is running") ||
                            Holds(run.strErr, "Nonagrid shows the message " + Quote(SOLVED_TEXT)))
                    << Describe(run);
            }
        }
        EXPECT_EQ(1, nSolved);
        for (HWND hBox : Session().MessageBoxes()) {
            Session().CloseBox(hBox);
        }
    }
}

struct CommandLineCase {
    const char* pszName;
    std::vector<std::string> args;
    const char* pszMessage;
};

void PrintTo(const CommandLineCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(RemoteCommandLine, IsRefusedWithWhatIsWrong) {
    const CommandLineCase& c = GetParam();
    const CRemoteRun run = RunRemote(c.args);
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, c.pszMessage)) << Describe(run);
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteCommandLine,
    testing::Values(
        CommandLineCase{"PidPastTheLargest",
                        {"--pid", "4294967296", "read"},
                        "--pid needs a Windows process id, 1 to 4294967295"},
        CommandLineCase{"PidInFullwidthDigits",
                        {"--pid", "\xEF\xBC\x91\xEF\xBC\x92", "read"},
                        "--pid needs a Windows process id, 1 to 4294967295 in digits 0 to 9 "
                        "(nonagrid-remote list shows them), not \"\xEF\xBC\x91\xEF\xBC\x92\""},
        CommandLineCase{"PidTwice", {"--pid", "1", "--pid", "2", "read"}, "--pid is given twice"},
        CommandLineCase{"WaitTwice", {"solve", "--wait", "--wait"}, "unexpected \"--wait\""},
        CommandLineCase{"CloseWithoutWait",
                        {"solve", "fast", "--close"},
                        "--close closes the outcome that --wait waits for: give --wait too"},
        CommandLineCase{"CloseWithAnOperand", {"close", "--wait"}, "unexpected \"--wait\""}),
    testing::PrintToStringParamName());

// check reads PUZZLE as type does, with no window needed.
struct CheckCase {
    const char* pszName;
    std::string strBytes; // of a file, whose path stands for FILE in the argument
    std::string strArgument;
    DWORD dwExitCode;
    const char* pszOutput; // what standard output (exit code 0) or standard error must hold
};

void PrintTo(const CheckCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(RemoteCheck, ReadsThePuzzleAsTypeDoes) {
    const CheckCase& c = GetParam();
    const CTextFile file(c.strBytes);
    std::string strArgument = c.strArgument;
    const size_t nFile = strArgument.find("FILE");
    if (nFile != std::string::npos) {
        strArgument.replace(nFile, 4, file.Path());
    }
    const CRemoteRun run = RunRemote({"check", strArgument});
    EXPECT_EQ(c.dwExitCode, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(c.dwExitCode == 0 ? run.strOut : run.strErr, c.pszOutput)) << Describe(run);
}

// The worked example's line, then comment lines up to nBytes in all.
std::string WorkedPaddedTo(size_t nBytes) {
    std::string strText = std::string(WORKED_GRID_LINE) + "\n";
    const std::string strComment = "# " + std::string(76, '-') + "\n";
    while (strText.size() + strComment.size() <= nBytes) {
        strText += strComment;
    }
    if (strText.size() < nBytes) {
        strText += "#" + std::string(nBytes - strText.size() - 1, '-');
    }
    return strText;
}

// The worked example's line in UTF-16 little endian, with its byte order mark.
const std::string WORKED_UTF16 = Encode(WORKED_GRID_LINE, Encoding::Utf16LittleEndian);

INSTANTIATE_TEST_SUITE_P(
    , RemoteCheck,
    testing::Values(
        // Windows would open the current folder by the name "." and 80 more dots.
        CheckCase{"DotsThatNameAFolder", "", std::string(81, '.'), 0, "........."},
        CheckCase{"NameOfAFileAndADot", WORKED_GRID_LINE, "FILE.", 1,
                  "no such file, and not a puzzle text"},
        // The same words as nonagrid-solve's for the same file.
        CheckCase{"FileOfNothingToRead", "# a comment\r\n\r\n", "FILE", 1,
                  "holds no puzzle: only blank lines, comments and layout"},
        // What was there is named, never a character that stands in for it.
        CheckCase{"Utf16OfAnOddLength", WORKED_UTF16 + "\x0A", "FILE", 1,
                  "Odd last byte (0x0A) at line 1, column 82"},
        CheckCase{"Utf16WithALoneSurrogate", std::string(WORKED_UTF16).insert(10, "\x3D\xD8"),
                  "FILE", 1, "Lone UTF-16 surrogate (code unit 0xD83D) at line 1, column 5"},
        // A file is read up to 64 KiB, and not a byte more.
        CheckCase{"FileOfTheMostBytes",
                  WorkedPaddedTo(static_cast<size_t>(cli_common::MAX_PUZZLE_FILE)), "FILE", 0,
                  WORKED_GRID_LINE},
        CheckCase{"FileOfOneByteTooMany",
                  WorkedPaddedTo(static_cast<size_t>(cli_common::MAX_PUZZLE_FILE) + 1), "FILE", 1,
                  "more than 64 KiB, too long for a puzzle"}),
    testing::PrintToStringParamName());

// ---- What a script needs to go on after a solve

// Every dialog that Nonagrid makes from the start of the test on ignores all commands but OK:
// a box that closes was closed by its OK.
class RemoteClosing : public Remote {
protected:
    void SetUp() override {
        Remote::SetUp();
        m_pOnlyOk = std::make_unique<CHookOnNonagrid>(Session(), WH_CBT, "OnlyOkClosesBoxes");
    }
    void TearDown() override {
        m_pOnlyOk.reset();
        Remote::TearDown();
    }

private:
    std::unique_ptr<CHookOnNonagrid> m_pOnlyOk;
};

TEST_F(RemoteClosing, ClosePressesOkOnEachMessageOfNonagridTheOutcomeFirst) {
    Session().Type(Puzzle("worked-example"));
    const CRemoteRun solve = RunRemote({"solve", "fast", "--wait"});
    ASSERT_EQ(0u, solve.dwExitCode) << Describe(solve);
    // The hint opens over the outcome, the topmost of the two.
    Session().Click(IDC_HIDE_SOLUTION);
    ASSERT_TRUE(WaitUntil([this] { return Session().MessageBoxes().size() == 2; }))
        << Session().App().DescribeWindows();
    const CForeignBox foreign;
    ASSERT_NE(nullptr, foreign.Box());

    const CRemoteRun close = RunRemote({"close"});
    EXPECT_EQ(0u, close.dwExitCode) << Describe(close);
    EXPECT_EQ(std::string(SOLVED_TEXT) + "\nTo display a Cell's value just click that Cell\n",
              close.strOut);
    EXPECT_EQ("", close.strErr);
    EXPECT_EQ(std::vector<HWND>{}, Session().MessageBoxes(true))
        << Session().App().DescribeWindows();
    EXPECT_TRUE(::IsWindowVisible(foreign.Box())) << "another program's box was closed";

    const CRemoteRun type = RunRemote({"type", WORKED_GRID_LINE});
    EXPECT_EQ(0u, type.dwExitCode) << Describe(type);
}

struct CloseOptionCase {
    const char* pszName;
    const char* pszPuzzle;
    bool bStartedByTheUser; // the solve runs before the remote is started
    std::vector<std::string> args;
    DWORD dwExitCode;
    std::string strOut;
};

void PrintTo(const CloseOptionCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteCloseOption : public RemoteClosing,
                          public testing::WithParamInterface<CloseOptionCase> {};

TEST_P(RemoteCloseOption, ClosesTheOutcomeItWaitedFor) {
    const CloseOptionCase& c = GetParam();
    Session().Type(Puzzle(c.pszPuzzle));
    if (c.bStartedByTheUser) {
        Session().SelectSpeed(IDC_SPEED_MEDIUM);
        Session().Click(IDC_SOLVE);
        Session().Settle();
    }
    const CRemoteRun run = RunRemote(c.args);
    EXPECT_EQ(c.dwExitCode, run.dwExitCode) << Describe(run);
    EXPECT_EQ(c.strOut, run.strOut);
    EXPECT_EQ(std::vector<HWND>{}, Session().MessageBoxes(true))
        << Session().App().DescribeWindows();
}

INSTANTIATE_TEST_SUITE_P(
    , RemoteCloseOption,
    testing::Values(
        CloseOptionCase{"SolveWaitClose",
                        "worked-example",
                        false,
                        {"solve", "fast", "--wait", "--close"},
                        0,
                        WORKED_EXAMPLE_SOLVED},
        // Its outcome is there before the remote starts to wait.
        CloseOptionCase{"SolveWaitCloseOfASolveThatEndsAtOnce",
                        "dead-cell",
                        false,
                        {"solve", "fast", "--wait", "--close"},
                        3,
                        std::string(NO_SOLUTION_TEXT) + "\n" +
                            ".23456789............789456.."
                            "..................1................1................\n"},
        CloseOptionCase{
            "WaitClose", "worked-example", true, {"wait", "--close"}, 0, WORKED_EXAMPLE_SOLVED}),
    testing::PrintToStringParamName());

// The solve that "Solve it!" started counts, however soon it ends: its outcome is for wait.
TEST_F(Remote, SolveWithoutWaitExitsZeroHoweverSoonTheSolveEnds) {
    Session().Type(Puzzle("dead-cell"));
    const CRemoteRun solve = RunRemote({"solve", "fast"});
    EXPECT_EQ(0u, solve.dwExitCode) << Describe(solve);
    EXPECT_EQ("", solve.strOut);

    const CRemoteRun wait = RunRemote({"wait"});
    EXPECT_EQ(3u, wait.dwExitCode) << Describe(wait);
}

// The program's thread stops when the middle cell is written: the cells before it have been
// changed, those after it not.
TEST_F(Remote, ATypeThatCouldNotFinishSaysHowManyCellsItChanged) {
    const CGoEvent go;
    const CHookOnNonagrid stop(Session(), WH_CALLWNDPROC, "StopAtTheMiddleCell");
    const CRemoteRun run = RunRemote({"type", WORKED_GRID_LINE});
    go.Set();
    EXPECT_EQ(4u, run.dwExitCode) << Describe(run);
    // The worked example has 42 givens, 19 of them before the middle cell.
    EXPECT_TRUE(Holds(run.strErr, "\nnonagrid-remote: type stopped part-way: it changed 19 of "
                                  "the 42 cells to change; row 5, column 5 may yet change when "
                                  "Nonagrid answers, and the other 22 show what they showed\n"))
        << Describe(run);

    Session().Settle();
    CellTexts expected = TextsOf(Puzzle("worked-example"));
    for (int k = STOP_CELL + 1; k < GRID_CELLS; ++k) {
        expected[k].clear();
    }
    expected[STOP_CELL] = Session().Cells()[STOP_CELL]; // the one it was writing: either
    EXPECT_TRUE(SameTexts(expected, Session().Cells()));
}

// ---- Output that cannot be written

// The system's text of a reason may differ between versions of Windows (and of Wine); its code
// and where it stands may not.
testing::AssertionResult IsLostOutput(const std::string& strErr, const std::string& strStart,
                                      const std::string& strEnd) {
    const std::string strPrefix = "nonagrid-remote: the results could not be written: " + strStart;
    const std::string strSuffix = strEnd + "\n";
    if (strErr.size() >= strPrefix.size() + strSuffix.size() &&
        strErr.compare(0, strPrefix.size(), strPrefix) == 0 &&
        strErr.compare(strErr.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "expected " << Quote(strPrefix + "..." + strSuffix) << ", saw " << Quote(strErr);
}

// What close had to print is lost, what it says after that is not: the exit code is still 1.
TEST_F(Remote, CloseToAFullDeviceStillClosesAndExitsOne) {
    CellTexts typed = TextsOf(Puzzle("easy"));
    typed[40] = "x5";
    Session().Type(typed);
    Session().SelectSpeed(0);
    Session().Click(IDC_SOLVE);
    Session().WaitForMessage();
    Session().Main().SysCommand(IDM_ABOUTBOX);
    const CRemoteDialog about = Session().WaitForBox(ABOUT_CAPTION);

    const CRemoteRun run = RunRemote({"close"}, StdOut::FullDevice);
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    const std::string strNote = "nonagrid-remote: Nonagrid still shows the box \"About "
                                "Nonagrid\", which close leaves to the user\n";
    EXPECT_EQ(0u, run.strErr.find(strNote)) << Describe(run);
    EXPECT_TRUE(IsLostOutput(run.strErr.substr(std::min(strNote.size(), run.strErr.size())),
                             "standard output: ", "(error 112)"));
    EXPECT_EQ(std::vector<HWND>{about.GetHwnd()}, Session().Boxes())
        << Session().App().DescribeWindows();
}

struct LostOutputCase {
    const char* pszName;
    std::vector<std::string> args;
    StdOut nOut;
    const char* pszReasonStart;
    const char* pszReasonEnd;
};

void PrintTo(const LostOutputCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class RemoteLostOutput : public testing::TestWithParam<LostOutputCase> {};

TEST_P(RemoteLostOutput, ExitsOneSayingWhy) {
    const LostOutputCase& c = GetParam();
    const CRemoteRun run = RunRemote(c.args, c.nOut);
    EXPECT_EQ(1u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(IsLostOutput(run.strErr, c.pszReasonStart, c.pszReasonEnd));
}

INSTANTIATE_TEST_SUITE_P(, RemoteLostOutput,
                         testing::Values(LostOutputCase{"HelpToAFullDevice",
                                                        {"--help"},
                                                        StdOut::FullDevice,
                                                        "standard output: ",
                                                        "(error 112)"},
                                         LostOutputCase{"HelpWithoutAnOutput",
                                                        {"--help"},
                                                        StdOut::Closed,
                                                        "standard output is closed",
                                                        ""},
                                         LostOutputCase{"CheckToAPipeWithoutReader",
                                                        {"check", WORKED_GRID_LINE},
                                                        StdOut::PipeWithoutReader,
                                                        "standard output: ",
                                                        "(error 232)"}),
                         testing::PrintToStringParamName());

TEST(RemoteWithoutNonagrid, ExitsTwo) {
    const CRemoteRun run = RunRemote({"read"});
    EXPECT_EQ(2u, run.dwExitCode) << Describe(run);
    EXPECT_TRUE(Holds(run.strErr, "no Nonagrid window is open")) << Describe(run);
}

} // namespace e2e
