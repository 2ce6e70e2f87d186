#include "Commands.h"

#include "Console.h"
#include "Report.h"
#include "input/OneLine.h"
#include "remote/NonagridWindows.h"
#include "remote/RunningNonagrid.h"
#include "remote/Window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

namespace {

using remote::CellTexts;
using remote::CNonagridSession;

// How often the outcome of a solve is looked for; the fastest speed steps every 10 ms.
constexpr DWORD OUTCOME_POLL_MS = 20;
// Reads of the cells that may disagree before a running solve is taken as the reason.
constexpr int CELL_READS = 10;

// A box's text on one line, or false if it closed before it could be read: a user, or the
// program, may close a box at any moment between listing and reading it.
bool ReadBox(HWND hBox, std::string& strText, bool* pbIcon = nullptr) {
    try {
        const remote::CMessageSeen seen = remote::ReadMessageBox(hBox);
        strText = seen.strText;
        strText.resize(JoinLines(&strText[0], strText.size()));
        if (pbIcon != nullptr) {
            *pbIcon = seen.bIcon;
        }
        return true;
    } catch (const remote::CRemoteError&) {
        if (::IsWindow(hBox)) {
            throw;
        }
        return false;
    }
}

bool IsOutcome(const std::string& strText) {
    return strText == remote::SOLVED_TEXT || strText == remote::NO_SOLUTION_TEXT;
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
    PrintError("a solve is running: the cells read may mix two of its steps");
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

// How the user knows the box: a message box by its text, the others by their caption.
std::string BoxName(HWND hBox) {
    const std::string strCaption = remote::CaptionOf(hBox);
    std::string strText;
    if (strCaption == remote::MAIN_CAPTION && ReadBox(hBox, strText)) {
        return "the message \"" + strText + "\"";
    }
    return "the box \"" + strCaption + "\"";
}

// A box the user would have to close before clicking in the main window: the About and Info
// boxes disable it, and a message box's own loop would run a click on it (a second solve under
// the first one's box). Boxes that Wine has made but not shown yet count too.
bool RefusedForBox(const CNonagridSession& session, const char* pszWhat) {
    const std::vector<HWND> boxes = session.Boxes(true);
    if (boxes.empty()) {
        return false;
    }
    PrintError(std::string("Nonagrid shows ") + BoxName(boxes.front()) + ": close it first, then " +
               pszWhat + " again");
    return true;
}

int ReportOutcome(const CNonagridSession& session, const std::string& strOutcome) {
    PrintOut(strOutcome + "\n" + GridLine(SteadyCells(session)) + "\n");
    return strOutcome == remote::SOLVED_TEXT ? EXIT_DONE : EXIT_NO_SOLUTION;
}

// Waits as long as the solve takes for an outcome box that is not among those seen before;
// any other box (the hint, an error of the user's own click) is the user's to close. Fails as
// soon as the window stops answering or goes.
std::string WaitForOutcome(const CNonagridSession& session, std::vector<HWND> seen) {
    for (;;) {
        for (HWND hBox : session.MessageBoxes()) {
            std::string strText;
            if (std::find(seen.begin(), seen.end(), hBox) != seen.end() ||
                !ReadBox(hBox, strText)) {
                continue;
            }
            if (IsOutcome(strText)) {
                return strText;
            }
            seen.push_back(hBox);
        }
        session.Main().WaitIdle();
        ::Sleep(OUTCOME_POLL_MS);
    }
}

// An outcome box among these, or "".
std::string OutcomeAmong(const std::vector<HWND>& boxes) {
    for (HWND hBox : boxes) {
        std::string strText;
        if (ReadBox(hBox, strText) && IsOutcome(strText)) {
            return strText;
        }
    }
    return std::string();
}

// After "Solve it!": the error box of a check that refused the puzzle, which opens before the
// click's handler returns (1), an outcome box of a solve that ended at once (0 or 3), or -1 for
// neither.
int AnswerToClick(const CNonagridSession& session, const std::vector<HWND>& boxes) {
    for (HWND hBox : boxes) {
        std::string strText;
        bool bIcon = false;
        if (ReadBox(hBox, strText, &bIcon) && bIcon) {
            PrintOut(strText + "\n");
            return EXIT_REFUSED;
        }
    }
    const std::string strOutcome = OutcomeAmong(boxes);
    return strOutcome.empty() ? -1 : ReportOutcome(session, strOutcome);
}

std::string StartTimeText(const FILETIME& started) {
    FILETIME local = {};
    SYSTEMTIME time = {};
    if ((started.dwLowDateTime == 0 && started.dwHighDateTime == 0) ||
        !::FileTimeToLocalFileTime(&started, &local) || !::FileTimeToSystemTime(&local, &time)) {
        return "start time unknown";
    }
    char szTime[64];
    std::snprintf(szTime, sizeof szTime, "started %04u-%02u-%02u %02u:%02u:%02u", time.wYear,
                  time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
    return szTime;
}

} // namespace

int RunType(const CNonagridSession& session, const Grid& grid) {
    const remote::CDriverTurn turn(session.Lock());
    if (RefusedForBox(session, "type")) {
        return EXIT_REFUSED;
    }
    if (session.IsSolving()) {
        PrintError("a solve is running, and its next step would write over the typed cells: "
                   "wait for its outcome (nonagrid-remote wait), then type again");
        return EXIT_REFUSED;
    }
    session.Type(grid);
    session.Settle();
    return EXIT_DONE;
}

int RunRead(const CNonagridSession& session) {
    std::string strOut =
        GridLine(SteadyCells(session)) + "\n" + std::to_string(session.Progress()) + "\n";
    for (HWND hBox : session.MessageBoxes()) {
        std::string strText;
        if (ReadBox(hBox, strText)) {
            strOut += strText + "\n";
        }
    }
    PrintOut(strOut);
    return EXIT_DONE;
}

int RunSolve(const CNonagridSession& session, int nSpeedId, bool bWait, bool bRestart) {
    std::vector<HWND> answers;
    {
        // Until the click has been handled, so that a second remote sees this solve running.
        const remote::CDriverTurn turn(session.Lock());
        if (RefusedForBox(session, "solve")) {
            return EXIT_REFUSED;
        }
        if (!bRestart && session.IsSolving()) {
            PrintError("a solve is running: \"Solve it!\" now would restart it from the cells "
                       "as they stand, its own tentative digits taken as givens. Wait for its "
                       "outcome (nonagrid-remote wait), or restart it so (solve --restart)");
            return EXIT_REFUSED;
        }
        if (nSpeedId != 0) {
            session.SelectSpeed(nSpeedId);
        }
        if (bWait && !IsSpeedChecked(session)) {
            PrintError("no speed is checked, so the solve would not step: give slow, medium or "
                       "fast");
            return EXIT_REFUSED;
        }
        session.Click(remote::IDC_SOLVE);
        session.Settle();
        // No box was open before the click: any there now answers it.
        answers = session.MessageBoxes(true);
    }
    const int nAnswer = AnswerToClick(session, answers);
    if (nAnswer >= 0) {
        return nAnswer;
    }
    if (!bWait) {
        return EXIT_DONE;
    }
    return ReportOutcome(session, WaitForOutcome(session, answers));
}

int RunWait(const CNonagridSession& session) {
    // Listed before the watch, so that an outcome that comes during it counts as new.
    const std::vector<HWND> before = session.MessageBoxes(true);
    if (session.IsSolving()) {
        return ReportOutcome(session, WaitForOutcome(session, before));
    }
    const std::string strOutcome = OutcomeAmong(before);
    if (!strOutcome.empty()) {
        return ReportOutcome(session, strOutcome);
    }
    PrintError("no solve is running and no outcome is shown: nothing to wait for");
    return EXIT_REFUSED;
}

int RunList() {
    std::string strOut;
    for (const remote::CRunningNonagrid& nonagrid : remote::FindRunningNonagrids()) {
        strOut +=
            std::to_string(nonagrid.dwProcessId) + "\t" + StartTimeText(nonagrid.started) + "\n";
    }
    PrintOut(strOut);
    return EXIT_DONE;
}

} // namespace cli
