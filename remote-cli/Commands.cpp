#include "Commands.h"

#include "Report.h"
#include "remote/NonagridWindows.h"
#include "remote/Window.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

namespace {

using remote::CellTexts;
using remote::CNonagridSession;

constexpr char SOLVED[] = "Puzzle is Solved";
constexpr char NO_SOLUTION[] = "No solution was found";

// How often the outcome of a solve is looked for; the fastest speed steps every 10 ms.
constexpr DWORD OUTCOME_POLL_MS = 20;
// Reads of the cells that may disagree before a running solve is taken as the reason.
constexpr int CELL_READS = 10;

std::string BoxText(HWND hBox) {
    return remote::OneLine(remote::ReadMessageBox(hBox).strText);
}

// A solve may take a step between two of the 81 reads: the cells count once two reads in a
// row agree. Under a fast solve they may never agree; then the last read is taken, and said so.
CellTexts SteadyCells(const CNonagridSession& session) {
    CellTexts last = session.Cells();
    for (int nRead = 1; nRead < CELL_READS; ++nRead) {
        CellTexts now = session.Cells();
        if (now == last) {
            return now;
        }
        last.swap(now);
    }
    std::fprintf(stderr, "nonagrid-remote: a solve is running: the cells read may mix two of "
                         "its steps\n");
    return last;
}

bool IsSpeedChecked(const CNonagridSession& session) {
    for (const int nId :
         {remote::IDC_SPEED_SLOW, remote::IDC_SPEED_MEDIUM, remote::IDC_SPEED_FAST}) {
        if (session.Main().Check(nId) == BST_CHECKED) {
            return true;
        }
    }
    return false;
}

// Waits as long as the solve takes, but fails as soon as the window stops answering or goes.
HWND WaitForOutcome(const CNonagridSession& session) {
    for (;;) {
        const std::vector<HWND> boxes = session.MessageBoxes();
        if (!boxes.empty()) {
            return boxes.front();
        }
        session.Main().WaitIdle();
        ::Sleep(OUTCOME_POLL_MS);
    }
}

} // namespace

int RunType(const CNonagridSession& session, const Grid& grid) {
    session.Type(grid);
    session.Settle();
    return EXIT_DONE;
}

int RunRead(const CNonagridSession& session) {
    const CellTexts cells = SteadyCells(session);
    std::printf("%s\n%d\n", GridLine(cells).c_str(), session.Progress());
    for (HWND hBox : session.MessageBoxes()) {
        std::printf("%s\n", BoxText(hBox).c_str());
    }
    return EXIT_DONE;
}

int RunSolve(const CNonagridSession& session, int nSpeedId, bool bWait) {
    // The box's own loop would run the click: a second solve under the first one's box.
    const std::vector<HWND> boxes = session.MessageBoxes();
    if (!boxes.empty()) {
        std::fprintf(stderr, "nonagrid-remote: Nonagrid shows \"%s\": close that box first\n",
                     BoxText(boxes.front()).c_str());
        return EXIT_REFUSED;
    }
    if (nSpeedId != 0) {
        session.SelectSpeed(nSpeedId);
    }
    if (bWait && !IsSpeedChecked(session)) {
        std::fprintf(stderr, "nonagrid-remote: no speed is checked, so the solve would not step: "
                             "give slow, medium or fast\n");
        return EXIT_REFUSED;
    }
    session.Click(remote::IDC_SOLVE);
    session.Settle();
    if (!bWait) {
        // A check that fails shows its error box before "Solve it!" returns; an outcome box
        // of a fast solve may be there as well, and has no icon.
        for (HWND hBox : session.MessageBoxes()) {
            if (remote::ReadMessageBox(hBox).bIcon) {
                std::printf("%s\n", BoxText(hBox).c_str());
                return EXIT_REFUSED;
            }
        }
        return EXIT_DONE;
    }
    const std::string strBox = BoxText(WaitForOutcome(session));
    std::printf("%s\n", strBox.c_str());
    if (strBox != SOLVED && strBox != NO_SOLUTION) {
        return EXIT_REFUSED; // the error box of a check that failed
    }
    std::printf("%s\n", GridLine(SteadyCells(session)).c_str());
    return strBox == SOLVED ? EXIT_DONE : EXIT_NO_SOLUTION;
}

} // namespace cli
