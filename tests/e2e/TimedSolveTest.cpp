// Whole solves driven by the program's own timer: how they end, the pace of each speed, and
// what "Solve it!" and "Clear Puzzle" do to a solve that is running.
#include "remote/Wait.h"
#include "tests/e2e/SolvingTest.h"

#include <algorithm>

namespace e2e {

namespace {

// Within this a timer that was not stopped, at "Fast", would have ticked many times.
constexpr DWORD STRAY_TICK_MS = 200;

} // namespace

// A puzzle solved at "Fast", and what the window shows when the outcome box opens.
struct OutcomeCase {
    const char* pszName;
    const char* pszPuzzle;
    const char* pszMessage;
    const char* pszShown; // the grid in the cells
    int nProgress;
};

void PrintTo(const OutcomeCase& outcome, std::ostream* pOut) {
    *pOut << outcome.pszName;
}

class Outcome : public CSolvingTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, EndsInAPlainBoxWithTheTimerStopped) {
    const OutcomeCase& outcome = GetParam();
    Session().Type(Puzzle(outcome.pszPuzzle));
    Session().SelectSpeed(IDC_SPEED_FAST);
    Session().Click(IDC_SOLVE);

    const CMessageSeen message = Session().WaitForMessage();
    EXPECT_EQ(Quote(outcome.pszMessage), Quote(message.strText));
    EXPECT_FALSE(message.bIcon) << "an outcome box shows no icon";
    const CellTexts expected = TextsOf(Puzzle(outcome.pszShown));
    const CellTexts seen = Session().Cells();
    EXPECT_TRUE(SameTexts(expected, seen));
    EXPECT_EQ(outcome.nProgress, Session().Progress());

    Session().CloseBox(message.hBox);
    // A tick after the outcome would show a box again: "Puzzle is Solved" finding the grid
    // full; for a dead end it would write over the cells.
    EXPECT_FALSE(MessageAppears(STRAY_TICK_MS)) << Session().App().DescribeWindows();
    EXPECT_TRUE(SameTexts(expected, Session().Cells()));
    // The box covered some cells. The solved refresh finds nothing changed; a dead end has no
    // refresh after the start's.
    EXPECT_TRUE(SameColours(ColoursOf(LIGHT_GREEN), Colours()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , Outcome,
    testing::Values(
        OutcomeCase{"WorkedExample", "worked-example", SOLVED_TEXT, "worked-example-solution", 81},
        // The empty grid branches on (0,0) with 1 and fills itself in 81 placements.
        OutcomeCase{"EmptyGrid", "empty", SOLVED_TEXT, "empty-solution", 81},
        // No refresh after the start's: the cells keep the puzzle, the bar its 16 givens.
        OutcomeCase{"DeadCell", "dead-cell", NO_SOLUTION_TEXT, "dead-cell", 16}),
    testing::PrintToStringParamName());
// clang-format on

// The speed selected when "Solve it!" is clicked, another one selected once the solve runs,
// and the pace that follows.
struct SpeedCase {
    const char* pszName;
    int nSolveSpeed;
    int nLaterSpeed;
    DWORD dwIntervalMs; // of the timer the program sets
    // Measured: 200 ms or more of them, and at least 5, so that a late first tick shortens the
    // mean by a fifth at most.
    int nTicks;
};

void PrintTo(const SpeedCase& speed, std::ostream* pOut) {
    *pOut << speed.pszName;
}

// A position of the progress bar and the tick count at which it was first seen.
struct CBarSeen {
    int nPos;
    DWORD dwTick;
};

class Speed : public CSolvingTest, public testing::WithParamInterface<SpeedCase> {
protected:
    // The bar as first seen past nPos: the moment it moved, within one poll. Each step of the
    // empty grid places a digit, so the bar moves by one a tick, and a reading that comes late
    // sees it further on: the ticks are counted from the position seen, never from nPos.
    CBarSeen WaitPast(int nPos) const {
        CBarSeen seen = {0, 0};
        const bool bPassed = WaitUntil(
            [&] {
                seen.nPos = Session().Progress();
                seen.dwTick = ::GetTickCount();
                return seen.nPos > nPos;
            },
            START_TIMEOUT_MS);
        if (!bPassed) {
            Fail("expected the progress bar to pass " + std::to_string(nPos) + " within " +
                 std::to_string(START_TIMEOUT_MS) + " ms, saw " + std::to_string(seen.nPos));
        }
        return seen;
    }
};

// The measured mean interval against the timer's. A timer never ticks early on average, so the
// lower bound is firm: it leaves room only for the polling and for a first tick that came late.
// A busy machine slows the ticks down, so the upper bound is generous; it still tells each
// speed from the next slower one.
constexpr double EARLIEST = 0.8;
constexpr double LATEST = 1.5;

TEST_P(Speed, TicksAtTheIntervalSelectedWhenTheSolveStarted) {
    const SpeedCase& speed = GetParam();
    // Every step of the empty grid places a digit, so the progress bar counts the ticks.
    Session().Type(Puzzle("empty"));
    Session().SelectSpeed(speed.nSolveSpeed);
    Session().Click(IDC_SOLVE);
    Session().Settle();
    Session().SelectSpeed(speed.nLaterSpeed);

    // The first step sets 0, which the bar's range 1 to 81 shows as 1; the bar then counts up.
    // Timed from one move of the bar to a later one: a first reading after the speed buttons
    // may find the bar some ticks past where the count should start, the more so where calls
    // across processes are slow (Wine 10).
    const int nFirst = 2;
    const CBarSeen start = WaitPast(std::max(nFirst, Session().Progress()));
    const CBarSeen end = WaitPast(start.nPos + speed.nTicks - 1);
    const int nTicks = end.nPos - start.nPos;
    const DWORD dwTookMs = end.dwTick - start.dwTick;
    const double dMeanMs = static_cast<double>(dwTookMs) / nTicks;
    const double dIntervalMs = speed.dwIntervalMs;
    const std::string strSeen = std::to_string(nTicks) + " ticks took " + std::to_string(dwTookMs) +
                                " ms; the timer's interval is " +
                                std::to_string(speed.dwIntervalMs) + " ms";
    EXPECT_GE(dMeanMs, EARLIEST * dIntervalMs) << strSeen;
    EXPECT_LE(dMeanMs, LATEST * dIntervalMs) << strSeen;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , Speed,
    testing::Values(
        SpeedCase{"Slow", IDC_SPEED_SLOW, IDC_SPEED_SLOW, 200, 5},
        SpeedCase{"Medium", IDC_SPEED_MEDIUM, IDC_SPEED_MEDIUM, 70, 5},
        SpeedCase{"Fast", IDC_SPEED_FAST, IDC_SPEED_FAST, 10, 20},
        SpeedCase{"SlowThenFastSelected", IDC_SPEED_SLOW, IDC_SPEED_FAST, 200, 5},
        SpeedCase{"FastThenSlowSelected", IDC_SPEED_FAST, IDC_SPEED_SLOW, 10, 20}),
    testing::PrintToStringParamName());
// clang-format on

// Holds the program's one thread while messages are posted to it, so that once it goes on
// they are handled one after the other with no timer tick among them: a thread is given a
// timer message only when no posted one waits. What is posted meanwhile takes effect at once
// for the program, however long each call across the processes takes.
class CHeldThread {
public:
    explicit CHeldThread(HWND hWindow)
        : m_hThread(::OpenThread(THREAD_SUSPEND_RESUME, FALSE,
                                 ::GetWindowThreadProcessId(hWindow, nullptr))) {
        if (m_hThread == nullptr || ::SuspendThread(m_hThread) == static_cast<DWORD>(-1)) {
            const DWORD dwError = ::GetLastError();
            if (m_hThread != nullptr) {
                ::CloseHandle(m_hThread);
            }
            Fail("expected to hold the thread of " + Describe(hWindow) + ", saw error " +
                 std::to_string(dwError));
        }
    }
    ~CHeldThread() {
        ::ResumeThread(m_hThread);
        ::CloseHandle(m_hThread);
    }
    CHeldThread(const CHeldThread&) = delete;
    CHeldThread& operator=(const CHeldThread&) = delete;

private:
    HANDLE m_hThread;
};

class RunningSolve : public CSolvingTest {
protected:
    // Types the grid, solves it at this speed and returns once the bar has reached nProgress.
    void SolveUntil(const Grid& grid, int nSpeedId, int nProgress) const {
        Session().Type(grid);
        Session().SelectSpeed(nSpeedId);
        Session().Click(IDC_SOLVE);
        if (!WaitUntil([this, nProgress] { return Session().Progress() >= nProgress; })) {
            Fail("expected the bar to reach " + std::to_string(nProgress) + " within " +
                 std::to_string(TIMEOUT_MS) + " ms, saw " + std::to_string(Session().Progress()));
        }
    }
    // Types the grid as keys do, by posted messages: each cell's text selected, then replaced
    // by its digit or cleared.
    void PostTyping(const Grid& grid) const {
        const CellTexts texts = TextsOf(grid);
        for (int k = 0; k < GRID_CELLS; ++k) {
            const HWND hCell = Session().Cell(k);
            PostTo(hCell, EM_SETSEL, 0, -1);
            if (texts[k].empty()) {
                PostTo(hCell, WM_CLEAR);
            } else {
                PostTo(hCell, WM_CHAR, static_cast<WPARAM>(texts[k][0]), 1);
            }
        }
    }
    // Checks this speed button alone, by posted messages.
    void PostSpeed(int nSpeedId) const {
        for (const int nId : {IDC_SPEED_SLOW, IDC_SPEED_MEDIUM, IDC_SPEED_FAST}) {
            PostTo(Session().Main().Item(nId), BM_SETCHECK,
                   nId == nSpeedId ? BST_CHECKED : BST_UNCHECKED);
        }
    }
};

TEST_F(RunningSolve, SolveItAgainRestartsFromTheCellsWithOneTimerAtTheNewSpeed) {
    // At "Slow" this puzzle would take more than half an hour; the bar at 18 shows its second
    // step taken.
    SolveUntil(Puzzle("hard-17"), IDC_SPEED_SLOW, 18);
    // Each tick's refresh writes the running search's grid over cells that differ from it, so
    // the next puzzle, the new speed and the click reach the program with no tick between.
    {
        const CHeldThread held(Session().Main().GetHwnd());
        PostTyping(Puzzle("easy"));
        PostSpeed(IDC_SPEED_FAST);
        Session().Click(IDC_SOLVE);
    }

    // 52 steps: about half a second at "Fast", more than ten seconds at "Slow".
    const CMessageSeen message = Session().WaitForMessage();
    EXPECT_EQ(Quote(SOLVED_TEXT), Quote(message.strText));
    const CellTexts expected = TextsOf(Puzzle("easy-solution"));
    const CellTexts seen = Session().Cells();
    EXPECT_TRUE(SameTexts(expected, seen));
    // A second timer would go on ticking, find the grid full and show the box again; the
    // slow one would have ticked twice by now.
    EXPECT_FALSE(MessageAppears(2 * 200 + 100, message.hBox)) << Session().App().DescribeWindows();
}

TEST_F(RunningSolve, ClearPuzzleDoesNotStopIt) {
    SolveUntil(Puzzle("worked-example"), IDC_SPEED_FAST, 55);
    Session().Click(IDC_CLEAR);

    const CMessageSeen message = Session().WaitForMessage();
    EXPECT_EQ(Quote(SOLVED_TEXT), Quote(message.strText));
    const CellTexts expected = TextsOf(Puzzle("worked-example-solution"));
    const CellTexts seen = Session().Cells();
    EXPECT_TRUE(SameTexts(expected, seen));
    EXPECT_EQ(81, Session().Progress());
}

} // namespace e2e
