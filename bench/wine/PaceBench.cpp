// pace_bench.exe [--runs N] [--quick] PATH\Nonagrid.exe
// Whether Nonagrid.exe keeps the pace of its timer. At each speed (Fast, Medium, Slow) a run
// first times a bare timer of the same interval (bare_timer.exe, next to this program), then has
// Nonagrid.exe solve a puzzle whose exact step count N the solving core tells, and times it from
// outside:
//   t1 = when the progress bar first moves: the first tick's step sets it from 1 (where "Clear
//        Puzzle" left it) to the number of givens;
//   tN = when the "Puzzle is Solved" box is visible: the Nth tick shows it;
//   steps/s = (N - 1) / (tN - t1), the bare timer's ticks/s measured the same way.
// Both are polled every millisecond. tN also includes the last step itself and the creation of
// the box (step_bench's last figure), so the program's figure errs low by that much over a run of
// several seconds. Prints each run, then the medians. --quick: one run of a 5-step puzzle at
// each speed.
#include "bench/wine/BenchPuzzles.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/wine-driver/BenchMain.h"
#include "testkit/wine-driver/Timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace winebench {

namespace {

struct CSpeed {
    const char* pszName;
    int nButtonId;
    UINT nIntervalMs;
    int nGiven; // cells of the hard-17 solution given: the run lasts a few seconds
};

constexpr CSpeed SPEEDS[] = {
    {"Fast", remote::IDC_SPEED_FAST, 10, 2},
    {"Medium", remote::IDC_SPEED_MEDIUM, 70, 25},
    {"Slow", remote::IDC_SPEED_SLOW, 200, 28},
};
constexpr int SPEED_COUNT = sizeof SPEEDS / sizeof SPEEDS[0];
constexpr int QUICK_GIVEN = 76; // 5 steps

struct CRunResult {
    double dBareTicksPerS;
    double dStepsPerS;
    double dFirstTickMs; // from the click on "Solve it!" to the first step
    double dCpuPerStepMs;
};

std::string BesideThisProgram(const char* pszFile) {
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    char* pszSlash = std::strrchr(szPath, '\\');
    return std::string(szPath, pszSlash != nullptr ? pszSlash + 1 : szPath) + pszFile;
}

// Runs a console program of ours and returns what it printed.
std::string OutputOf(const std::string& strExe, const std::string& strArgs) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE hRead = nullptr;
    HANDLE hWrite = nullptr;
    if (!::CreatePipe(&hRead, &hWrite, &inherit, 0)) {
        remote::Fail("expected a pipe for " + remote::Quote(strExe) + ", saw error " +
                     std::to_string(::GetLastError()));
    }
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    std::string strCommand = "\"" + strExe + "\" " + strArgs;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = hWrite;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    const BOOL bStarted = ::CreateProcessA(strExe.c_str(), &strCommand[0], nullptr, nullptr, TRUE,
                                           0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(hWrite);
    if (!bStarted) {
        ::CloseHandle(hRead);
        remote::Fail("expected to start " + remote::Quote(strExe) + ", saw error " +
                     std::to_string(::GetLastError()));
    }
    std::string strOutput;
    char szChunk[256];
    DWORD dwRead = 0;
    while (::ReadFile(hRead, szChunk, sizeof szChunk, &dwRead, nullptr) && dwRead > 0) {
        strOutput.append(szChunk, dwRead);
    }
    ::CloseHandle(hRead);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return strOutput;
}

// Runs bare_timer.exe and reads its ticks/s from the one line it prints.
double BareTicksPerS(UINT nIntervalMs, int nTicks) {
    static const char KEY[] = "ticks_per_s=";
    const std::string strOutput =
        OutputOf(BesideThisProgram("bare_timer.exe"),
                 std::to_string(nIntervalMs) + " " + std::to_string(nTicks));
    const size_t nAt = strOutput.find(KEY);
    if (nAt == std::string::npos) {
        remote::Fail("expected bare_timer.exe to print " + std::string(KEY) + "..., saw " +
                     remote::Quote(strOutput));
    }
    return std::atof(strOutput.c_str() + nAt + sizeof KEY - 1);
}

// The puzzle typed in, the speed chosen and the progress bar at 1, where the first step moves it
// from.
void Prepare(const remote::CNonagridSession& session, const CSpeed& speed,
             const CBenchPuzzle& puzzle) {
    session.Click(remote::IDC_CLEAR);
    session.Settle();
    session.Type(puzzle.grid);
    session.SelectSpeed(speed.nButtonId);
    session.Settle();
    if (session.Progress() != 1) {
        remote::Fail("expected \"Clear Puzzle\" to set the progress bar to 1, saw " +
                     std::to_string(session.Progress()));
    }
}

// One timed solve of the puzzle at this speed; fills in all but the bare timer's figure.
void TimeSolve(const remote::CNonagridSession& session, const CThreadClock& clock,
               const CSpeed& speed, const CBenchPuzzle& puzzle, CRunResult& result) {
    Prepare(session, speed, puzzle);
    session.Click(remote::IDC_SOLVE);
    const double dClickMs = NowMs();
    const DWORD dwFirstTimeoutMs = 20 * speed.nIntervalMs + remote::TIMEOUT_MS;
    if (!remote::WaitUntil([&] { return session.Progress() != 1; }, dwFirstTimeoutMs,
                           TIMED_POLL_MS)) {
        remote::Fail("expected the first step within " + std::to_string(dwFirstTimeoutMs) +
                     " ms of \"Solve it!\", saw the progress bar still at 1");
    }
    const double dFirstMs = NowMs();
    const double dFirstCpuMs = clock.CpuMs();
    const HWND hBox = session.WaitForMessageBox(
        3 * puzzle.nSteps * speed.nIntervalMs + remote::TIMEOUT_MS, TIMED_POLL_MS);
    const double dLastMs = NowMs();
    const double dLastCpuMs = clock.CpuMs();
    ExpectSolved(hBox);
    session.CloseBox(hBox);

    result.dStepsPerS = (puzzle.nSteps - 1) * 1000.0 / (dLastMs - dFirstMs);
    result.dFirstTickMs = dFirstMs - dClickMs;
    result.dCpuPerStepMs = (dLastCpuMs - dFirstCpuMs) / (puzzle.nSteps - 1);
}

void PrintMedians(const std::vector<CRunResult> (&results)[SPEED_COUNT],
                  const CBenchPuzzle (&puzzles)[SPEED_COUNT]) {
    std::printf("\nMedians of %d runs:\n\n", static_cast<int>(results[0].size()));
    std::printf("| Speed | Interval | Puzzle | Steps | Bare timer ticks/s | Nonagrid steps/s "
                "| Ratio | Lowest ratio | First step after | Nonagrid CPU per step |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    for (int s = 0; s < SPEED_COUNT; ++s) {
        std::vector<double> bare, steps, ratio, first, cpu;
        for (const CRunResult& run : results[s]) {
            bare.push_back(run.dBareTicksPerS);
            steps.push_back(run.dStepsPerS);
            ratio.push_back(run.dStepsPerS / run.dBareTicksPerS);
            first.push_back(run.dFirstTickMs);
            cpu.push_back(run.dCpuPerStepMs);
        }
        std::printf("| %s | %u ms | %s | %d | %.2f | %.2f | %.3f | %.3f | %.1f ms | %.2f ms |\n",
                    SPEEDS[s].pszName, SPEEDS[s].nIntervalMs, puzzles[s].strName.c_str(),
                    puzzles[s].nSteps, Median(bare), Median(steps), Median(ratio),
                    *std::min_element(ratio.begin(), ratio.end()), Median(first), Median(cpu));
    }
}

int RunPace(const std::string& strExePath, int nRuns, bool bQuick) {
    CBenchPuzzle puzzles[SPEED_COUNT];
    for (int s = 0; s < SPEED_COUNT; ++s) {
        puzzles[s] = Hard17Given(bQuick ? QUICK_GIVEN : SPEEDS[s].nGiven);
    }
    std::vector<CRunResult> results[SPEED_COUNT];
    for (int nRun = 1; nRun <= nRuns; ++nRun) {
        const remote::CNonagridSession session(strExePath);
        const CThreadClock clock(session.Main().GetHwnd());
        for (int s = 0; s < SPEED_COUNT; ++s) {
            CRunResult run = {};
            run.dBareTicksPerS = BareTicksPerS(SPEEDS[s].nIntervalMs, puzzles[s].nSteps);
            TimeSolve(session, clock, SPEEDS[s], puzzles[s], run);
            results[s].push_back(run);
            std::printf("run %d %-6s bare %7.2f ticks/s  Nonagrid %7.2f steps/s  ratio %.3f  "
                        "first step after %6.1f ms  CPU %.2f ms/step\n",
                        nRun, SPEEDS[s].pszName, run.dBareTicksPerS, run.dStepsPerS,
                        run.dStepsPerS / run.dBareTicksPerS, run.dFirstTickMs, run.dCpuPerStepMs);
            std::fflush(stdout);
        }
    }
    PrintMedians(results, puzzles);
    return 0;
}

} // namespace

} // namespace winebench

int main(int argc, char** argv) {
    int nRuns = 5;
    return winebench::BenchMain(
        argc, argv, "pace_bench", "usage: pace_bench.exe [--runs N] [--quick] PATH\\Nonagrid.exe\n",
        {{"runs", &nRuns, 1}}, [&](const std::string& strExePath, bool bQuick) {
            return winebench::RunPace(strExePath, nRuns, bQuick);
        });
}
