// step_bench.exe [--steps N] [--batch B] [--boxes M] [--quick] PATH\Nonagrid.exe
// What handling one step costs Nonagrid.exe: the step, the refresh of the cells and their
// repainting. With no speed button checked "Solve it!" starts no timer; the benchmark then sends
// the hidden "Step it" button's click itself. A sent click returns once the program's handler has
// returned, which makes it the exact sync point for the step; the painting that the step left
// pending is then forced and waited for (RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN, then
// a WM_NULL round trip). An empty round does the same with WM_NULL in place of the click, so
// "step round - empty round" is the step's own cost. Rounds run in alternating batches of B, N
// steps in all, over the first N steps of hard-17; CPU time is read per batch, since Wine counts
// it in 10 ms ticks. Then, to show where a step's time goes, the window operations that a step
// makes the program do, each sent to its controls from outside, round by round in the same way.
// Last, the time from the click of a puzzle's last step to its visible "Puzzle is Solved" box,
// M times. --quick: 3 steps in batches of 1, one box.
#include "bench/wine/BenchPuzzles.h"
#include "remote/CellTexts.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/wine-driver/BenchMain.h"
#include "testkit/wine-driver/Timing.h"

#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace winebench {

namespace {

// One round: something sent to the program, then the painting it left pending forced and an
// idle round trip after it. The wall times of the two parts.
struct CRound {
    double dHandleMs;
    double dPaintMs;
};

CRound TimeRound(const remote::CNonagridSession& session, const std::function<void()>& fnSend) {
    const HWND hMain = session.Main().GetHwnd();
    const double dStartMs = NowMs();
    fnSend();
    const double dHandledMs = NowMs();
    remote::PaintNow(hMain);
    session.Main().WaitIdle();
    return {dHandledMs - dStartMs, NowMs() - dHandledMs};
}

void SendNull(const remote::CNonagridSession& session) {
    remote::SendTimed(session.Main().GetHwnd(), WM_NULL);
}

WPARAM StepClick() {
    return MAKEWPARAM(remote::IDC_STEP, BN_CLICKED);
}

void SendStep(const remote::CNonagridSession& session) {
    remote::SendTimed(session.Main().GetHwnd(), WM_COMMAND, StepClick(),
                      reinterpret_cast<LPARAM>(session.StepButton()));
}

// The rounds of one kind (steps, or empty rounds), part by part.
struct CRoundTimes {
    std::vector<double> handle; // the sent click (or WM_NULL) until it returned
    std::vector<double> paint;  // forcing the pending painting and the idle round trip after it
    std::vector<double> total;
    std::vector<double> cpuPerRound; // one entry per batch
};

void RunBatch(const remote::CNonagridSession& session, const CThreadClock& clock,
              void (*pfnSend)(const remote::CNonagridSession&), int nRounds, CRoundTimes& times) {
    const double dCpuStartMs = clock.CpuMs();
    for (int i = 0; i < nRounds; ++i) {
        const CRound round = TimeRound(session, [&] { pfnSend(session); });
        times.handle.push_back(round.dHandleMs);
        times.paint.push_back(round.dPaintMs);
        times.total.push_back(round.dHandleMs + round.dPaintMs);
    }
    times.cpuPerRound.push_back((clock.CpuMs() - dCpuStartMs) / nRounds);
}

// The sync point must leave nothing to paint, or the rounds would not include the painting.
void ExpectNothingToPaint(const remote::CRemoteDialog& main) {
    if (::GetUpdateRect(main.GetHwnd(), nullptr, FALSE)) {
        remote::Fail("expected the main window painted after the sync point, saw it still invalid");
    }
    for (HWND hControl : main.Controls()) {
        if (::GetUpdateRect(hControl, nullptr, FALSE)) {
            remote::Fail("expected every control painted after the sync point, saw " +
                         remote::Describe(hControl) + " still invalid");
        }
    }
}

// After nSteps steps the cells must show what the solving core shows after as many: then every
// round was exactly one step.
void ExpectGridAfter(const remote::CNonagridSession& session, const Grid& puzzle, int nSteps) {
    const remote::CellTexts expected = remote::TextsOf(GridAfterSteps(puzzle, nSteps));
    const remote::CellTexts seen = session.Cells();
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (seen[k] != expected[k]) {
            remote::Fail("expected cell " + std::to_string(k) + " to show " +
                         remote::Quote(expected[k]) + " after " + std::to_string(nSteps) +
                         " steps, saw " + remote::Quote(seen[k]));
        }
    }
}

// One kind of time of a round (handler, painting, ...).
using RoundPart = const std::vector<double> CRoundTimes::*;

void PrintRow(const char* pszName, const CRoundTimes& step, const CRoundTimes& empty,
              RoundPart pPart) {
    const double dStep = Median(step.*pPart);
    const double dEmpty = Median(empty.*pPart);
    std::printf("| %s | %.3f ms | %.3f ms | %.3f ms |\n", pszName, dStep, dEmpty, dStep - dEmpty);
}

void MeasureSteps(const std::string& strExePath, int nSteps, int nBatch) {
    const CBenchPuzzle puzzle = NamedPuzzle("hard-17");
    const remote::CNonagridSession session(strExePath);
    const CThreadClock clock(session.Main().GetHwnd());
    session.StartStepping(puzzle.grid);
    TimeRound(session, [&] { SendStep(session); });
    ExpectNothingToPaint(session.Main());
    CRoundTimes step, empty;
    int nDone = 1;
    while (nDone < nSteps) {
        const int nRounds = nSteps - nDone < nBatch ? nSteps - nDone : nBatch;
        RunBatch(session, clock, SendNull, nRounds, empty);
        RunBatch(session, clock, SendStep, nRounds, step);
        nDone += nRounds;
    }
    ExpectGridAfter(session, puzzle.grid, nDone);

    std::printf("One step of %s: medians over %d steps (batches of %d for CPU)\n\n",
                puzzle.strName.c_str(), nSteps - 1, nBatch);
    std::printf("| Part | Step round | Empty round | Step's own |\n|---|---|---|---|\n");
    PrintRow("Handler (sent click until it returns)", step, empty, &CRoundTimes::handle);
    PrintRow("Painting (RedrawWindow + idle)", step, empty, &CRoundTimes::paint);
    PrintRow("Wall time per step", step, empty, &CRoundTimes::total);
    PrintRow("Program CPU per step", step, empty, &CRoundTimes::cpuPerRound);
}

// A window operation of the kind a step performs, sent to one of the program's controls.
struct COperation {
    const char* pszName;
    int nControlId;
    void (*pfnSend)(HWND hControl, int nRound);
};

void SendProgress(HWND hBar, int nRound) {
    remote::SendTimed(hBar, PBM_SETPOS, static_cast<WPARAM>(10 + nRound % 2));
}

// The position the bar already has: what moving it only when the count changes would save.
void SendSameProgress(HWND hBar, int) {
    remote::SendTimed(hBar, PBM_SETPOS, 10);
}

void SendCellText(HWND hCell, int nRound) {
    remote::SetTextOf(hCell, nRound % 2 == 0 ? "5" : "");
}

void SendCellRead(HWND hCell, int) {
    char szText[3] = "";
    remote::SendTimed(hCell, WM_GETTEXT, sizeof szText, reinterpret_cast<LPARAM>(szText));
}

constexpr COperation OPERATIONS[] = {
    {"PBM_SETPOS to a new position", remote::IDC_PROGRESS, SendProgress},
    {"PBM_SETPOS to the same position", remote::IDC_PROGRESS, SendSameProgress},
    {"WM_SETTEXT of a cell, new text", remote::IDC_CELL_FIRST + 40, SendCellText},
    {"WM_GETTEXT of a cell", remote::IDC_CELL_FIRST + 40, SendCellRead},
};

// Each operation's round less an empty round.
void MeasureOperations(const std::string& strExePath, int nRounds) {
    const remote::CNonagridSession session(strExePath);
    std::vector<double> empty;
    for (int i = 0; i < nRounds; ++i) {
        const CRound round = TimeRound(session, [&] { SendNull(session); });
        empty.push_back(round.dHandleMs + round.dPaintMs);
    }
    const double dEmptyMs = Median(empty);
    std::printf("\nWhere the time goes: window operations of a step, sent from outside, with the "
                "painting they cause (median of %d, less an empty round of %.3f ms)\n\n"
                "| Operation | Cost |\n|---|---|\n",
                nRounds, dEmptyMs);
    for (const COperation& operation : OPERATIONS) {
        const HWND hControl = session.Main().Item(operation.nControlId);
        std::vector<double> times;
        for (int i = 0; i < nRounds; ++i) {
            const CRound round = TimeRound(session, [&] { operation.pfnSend(hControl, i); });
            times.push_back(round.dHandleMs + round.dPaintMs);
        }
        std::printf("| %s | %.3f ms |\n", operation.pszName, Median(times) - dEmptyMs);
    }
}

void MeasureOutcomeBox(const std::string& strExePath, int nBoxes) {
    const CBenchPuzzle puzzle = NamedPuzzle("one-empty");
    const remote::CNonagridSession session(strExePath);
    std::vector<double> latency;
    for (int i = 0; i < nBoxes; ++i) {
        session.StartStepping(puzzle.grid);
        TimeRound(session, [&] { SendStep(session); });
        // The last step opens the box, so its click is posted: a sent one would not return.
        const double dStartMs = NowMs();
        remote::PostTo(session.Main().GetHwnd(), WM_COMMAND, StepClick(),
                       reinterpret_cast<LPARAM>(session.StepButton()));
        const HWND hBox = session.WaitForMessageBox(remote::TIMEOUT_MS, TIMED_POLL_MS);
        latency.push_back(NowMs() - dStartMs);
        session.CloseBox(hBox);
    }
    std::printf("\nLast step of %s until its %s box is visible: median %.1f ms of %d (polled every "
                "millisecond)\n",
                puzzle.strName.c_str(), remote::Quote(remote::SOLVED_TEXT).c_str(), Median(latency),
                nBoxes);
}

} // namespace

} // namespace winebench

int main(int argc, char** argv) {
    int nSteps = 1001;
    int nBatch = 100;
    int nBoxes = 20;
    return winebench::BenchMain(
        argc, argv, "step_bench",
        "usage: step_bench.exe [--steps N] [--batch B] [--boxes M] [--quick] PATH\\Nonagrid.exe\n",
        {{"steps", &nSteps, 3}, {"batch", &nBatch, 1}, {"boxes", &nBoxes, 1}},
        [&](const std::string& strExePath, bool) {
            winebench::MeasureSteps(strExePath, nSteps, nBatch);
            winebench::MeasureOperations(strExePath, nBatch);
            winebench::MeasureOutcomeBox(strExePath, nBoxes);
            return 0;
        });
}
