// resource_bench.exe [--solves N] [--every K] [--quick] PATH\Nonagrid.exe
// Whether Nonagrid.exe keeps its resources flat over N consecutive solves in one process (a grid
// with one empty cell at "Fast": two steps, then "Puzzle is Solved", whose box is closed), read
// before, after the first solve, every K solves and after the last; whether it still answers at
// once at the end; and whether it uses CPU while idle, for 5 s after it has started and for 5 s
// after a solve has ended. --quick: 2 solves, read after each, and 0.1 s idle. The GDI handle
// count is printed only where the table's layout checks out on this process first.
#include "bench/wine/BenchPuzzles.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/wine-driver/BenchMain.h"
#include "testkit/wine-driver/ProcessResources.h"
#include "testkit/wine-driver/Timing.h"

#include <cstdio>
#include <vector>

namespace winebench {

namespace {

constexpr int ANSWER_PROBES = 20;
constexpr int CELL_OF_ONE_EMPTY = 40; // (4, 4), the empty cell of "one-empty"

// CPU time the program's thread uses while nothing is asked of it. The wait is the measurement.
double IdleCpuMs(const CThreadClock& clock, DWORD dwIdleMs) {
    const double dStartMs = clock.CpuMs();
    ::Sleep(dwIdleMs);
    return clock.CpuMs() - dStartMs;
}

void SolveOnce(const remote::CNonagridSession& session) {
    remote::SetTextOf(session.Cell(CELL_OF_ONE_EMPTY), "");
    session.Click(remote::IDC_SOLVE);
    const HWND hBox = session.WaitForMessageBox();
    ExpectSolved(hBox);
    session.CloseBox(hBox);
}

// A count read from a table whose layout did not check out would be a number that means
// nothing, so it is left out.
void PrintReading(int nSolves, const CResourceReading& reading, bool bGdiCountable) {
    const std::string strGdi = bGdiCountable ? std::to_string(reading.nGdiHandles) : "-";
    std::printf("| %d | %lu / %lu | %s | %d | %d | %lu | %lu KiB | %lu KiB |\n", nSolves,
                reading.dwGuiGdi, reading.dwGuiUser, strGdi.c_str(), reading.nWindows,
                reading.nThreads, reading.dwHandles,
                static_cast<unsigned long>(reading.nPrivateKiB),
                static_cast<unsigned long>(reading.nWorkingKiB));
    std::fflush(stdout);
}

// The longest and the median time WM_NULL takes to come back from the program.
void PrintAnswerTimes(const remote::CNonagridSession& session) {
    std::vector<double> times;
    for (int i = 0; i < ANSWER_PROBES; ++i) {
        const double dStartMs = NowMs();
        session.Main().WaitIdle();
        times.push_back(NowMs() - dStartMs);
    }
    double dLongest = 0;
    for (const double dTime : times) {
        dLongest = dTime > dLongest ? dTime : dLongest;
    }
    std::printf("\nWM_NULL answered in %.2f ms (median of %d), %.2f ms at the longest\n",
                Median(times), ANSWER_PROBES, dLongest);
}

int RunResources(const std::string& strExePath, int nSolves, int nEvery, DWORD dwIdleMs) {
    std::string strGdiCheck;
    const bool bGdiCountable = CanCountGdiHandles(strGdiCheck);
    std::printf("GDI handle table: %s (%s)\n", bGdiCountable ? "readable" : "NOT readable",
                strGdiCheck.c_str());

    const remote::CNonagridSession session(strExePath);
    const CThreadClock clock(session.Main().GetHwnd());
    const CProcessResources resources(session.App().GetId());
    std::printf("Idle for %lu ms after start: %.0f ms CPU\n", dwIdleMs, IdleCpuMs(clock, dwIdleMs));

    session.Type(NamedPuzzle("one-empty").grid);
    session.SelectSpeed(remote::IDC_SPEED_FAST);
    session.Settle();
    std::printf("\n| Solves | GetGuiResources GDI / USER | GDI handles | Windows | Threads "
                "| Handle count | Private memory | Working set |\n"
                "|---|---|---|---|---|---|---|---|\n");
    PrintReading(0, resources.Read(), bGdiCountable);
    for (int nDone = 1; nDone <= nSolves; ++nDone) {
        SolveOnce(session);
        // The first box creates what every later one reuses, so it gets a reading of its own.
        if (nDone == 1 || nDone % nEvery == 0 || nDone == nSolves) {
            session.Settle();
            PrintReading(nDone, resources.Read(), bGdiCountable);
        }
    }
    PrintAnswerTimes(session);
    std::printf("Idle for %lu ms after the last solve: %.0f ms CPU\n", dwIdleMs,
                IdleCpuMs(clock, dwIdleMs));
    return 0;
}

} // namespace

} // namespace winebench

int main(int argc, char** argv) {
    int nSolves = 500;
    int nEvery = 100;
    return winebench::BenchMain(
        argc, argv, "resource_bench",
        "usage: resource_bench.exe [--solves N] [--every K] [--quick] PATH\\Nonagrid.exe\n",
        {{"solves", &nSolves, 2}, {"every", &nEvery, 1}},
        [&](const std::string& strExePath, bool bQuick) {
            const DWORD dwIdleMs = bQuick ? 100 : 5000;
            return winebench::RunResources(strExePath, nSolves, nEvery, dwIdleMs);
        });
}
