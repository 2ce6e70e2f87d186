#include "remote-cli/Commands.h"

#include "cli-common/OneLine.h"
#include "remote-cli/Console.h"
#include "remote-cli/Report.h"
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

// A message box as it was read.
struct CShownMessage {
    HWND hBox; // null for none
    std::string strText;
};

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

// A message box has the main window's caption; the About and Info boxes have their own.
bool IsMessageBox(HWND hBox) {
    return remote::CaptionOf(hBox) == remote::MAIN_CAPTION;
}

// How the user knows the box: a message box by its text, the others by their caption.
std::string BoxName(HWND hBox) {
    std::string strText;
    if (IsMessageBox(hBox) && ReadBox(hBox, strText)) {
        return "the message \"" + strText + "\"";
    }
    return "the box \"" + remote::CaptionOf(hBox) + "\"";
}

// A box the user would have to close before clicking in the main window: the About and Info
// boxes disable it, and a message box's own loop would run a click on it (a second solve under
// the first one's box). Boxes that Wine has made but not shown yet count too.
bool RefusedForBox(const CNonagridSession& session, const char* pszWhat) {
    const std::vector<HWND> boxes = session.Boxes(true);
    if (boxes.empty()) {
        return false;
    }
    const char* pszHow = IsMessageBox(boxes.front()) ? " (nonagrid-remote close does)" : "";
    PrintError("Nonagrid shows " + BoxName(boxes.front()) + ": close it first" + pszHow +
               ", then " + pszWhat + " again");
    return true;
}

int ReportOutcome(const CNonagridSession& session, const CShownMessage& outcome, bool bClose) {
    PrintOut(outcome.strText + "\n" + GridLine(SteadyCells(session)) + "\n");
    if (bClose) {
        session.CloseBox(outcome.hBox);
    }
    return outcome.strText == remote::SOLVED_TEXT ? EXIT_DONE : EXIT_NO_SOLUTION;
}

// Waits as long as the solve takes for an outcome box that is not among those seen before;
// any other box (the hint, an error of the user's own click) is the user's to close. Fails as
// soon as the window stops answering or goes.
CShownMessage WaitForOutcome(const CNonagridSession& session, std::vector<HWND> seen) {
    for (;;) {
        for (HWND hBox : session.MessageBoxes()) {
            std::string strText;
            if (std::find(seen.begin(), seen.end(), hBox) != seen.end() ||
                !ReadBox(hBox, strText)) {
                continue;
            }
            if (IsOutcome(strText)) {
                return {hBox, strText};
            }
            seen.push_back(hBox);
        }
        session.Main().WaitIdle();
        ::Sleep(OUTCOME_POLL_MS);
    }
}

// An outcome box among these; its hBox is null when there is none.
CShownMessage OutcomeAmong(const std::vector<HWND>& boxes) {
    for (HWND hBox : boxes) {
        std::string strText;
        if (ReadBox(hBox, strText) && IsOutcome(strText)) {
            return {hBox, strText};
        }
    }
    return {nullptr, std::string()};
}

// After "Solve it!": whether an error box says that the check refused the puzzle; it opens
// before the click's handler returns. Its text is printed.
bool RefusedByCheck(const std::vector<HWND>& boxes) {
    for (HWND hBox : boxes) {
        std::string strText;
        bool bIcon = false;
        if (ReadBox(hBox, strText, &bIcon) && bIcon) {
            PrintOut(strText + "\n");
            return true;
        }
    }
    return false;
}

// Where a type that had to stop left the cells: toChange are the cells it was to change, in
// the order it wrote them, and the first nChanged of them answered. The one it was writing
// when it stopped may change yet, when the window gets to the message.
std::string TypeCutOff(const std::vector<int>& toChange, size_t nChanged) {
    const int k = toChange[nChanged];
    std::string strText = "type stopped part-way: it changed " + std::to_string(nChanged) +
                          " of the " + std::to_string(toChange.size()) + " cells to change; row " +
                          std::to_string(k / GRID_SIDE + 1) + ", column " +
                          std::to_string(k % GRID_SIDE + 1) +
                          " may yet change when Nonagrid answers";
    const size_t nUntouched = toChange.size() - nChanged - 1;
    if (nUntouched > 0) {
        strText += ", and the other " + std::to_string(nUntouched) + " show what they showed";
    }
    return strText;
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
    // Only the cells that show another text, so that the count of those written is the count
    // of those changed.
    const CellTexts wanted = remote::TextsOf(grid);
    const CellTexts shown = session.Cells();
    std::vector<int> toChange;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (shown[k] != wanted[k]) {
            toChange.push_back(k);
        }
    }
    size_t nChanged = 0;
    try {
        for (; nChanged < toChange.size(); ++nChanged) {
            remote::SetTextOf(session.Cell(toChange[nChanged]), wanted[toChange[nChanged]]);
        }
    } catch (const remote::CRemoteError& error) {
        const int nExitCode = ReportFault(error, session.Main().GetHwnd());
        if (nExitCode != EXIT_NO_WINDOW) {
            PrintError(TypeCutOff(toChange, nChanged));
        }
        return nExitCode;
    }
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

int RunSolve(const CNonagridSession& session, const CSolveOptions& options) {
    std::vector<HWND> answers;
    {
        // Until the click has been handled, so that a second remote sees this solve running.
        const remote::CDriverTurn turn(session.Lock());
        if (RefusedForBox(session, "solve")) {
            return EXIT_REFUSED;
        }
        if (!options.bRestart && session.IsSolving()) {
            PrintError("a solve is running: \"Solve it!\" now would restart it from the cells "
                       "as they stand, its own tentative digits taken as givens. Wait for its "
                       "outcome (nonagrid-remote wait), or restart it so (solve --restart)");
            return EXIT_REFUSED;
        }
        if (options.nSpeedId != 0) {
            session.SelectSpeed(options.nSpeedId);
        }
        if (options.bWait && !IsSpeedChecked(session)) {
            PrintError("no speed is checked, so the solve would not step: give slow, medium or "
                       "fast");
            return EXIT_REFUSED;
        }
        session.Click(remote::IDC_SOLVE);
        session.Settle();
        // No box was open before the click: any there now answers it.
        answers = session.MessageBoxes(true);
    }
    if (RefusedByCheck(answers)) {
        return EXIT_REFUSED;
    }
    // The solve has started; how soon it ends is no concern of a solve that does not wait.
    if (!options.bWait) {
        return EXIT_DONE;
    }
    CShownMessage outcome = OutcomeAmong(answers);
    if (outcome.hBox == nullptr) {
        outcome = WaitForOutcome(session, answers);
    }
    return ReportOutcome(session, outcome, options.bClose);
}

int RunWait(const CNonagridSession& session, bool bClose) {
    // Listed before the watch, so that an outcome that comes during it counts as new.
    const std::vector<HWND> before = session.MessageBoxes(true);
    if (session.IsSolving()) {
        return ReportOutcome(session, WaitForOutcome(session, before), bClose);
    }
    const CShownMessage outcome = OutcomeAmong(before);
    if (outcome.hBox != nullptr) {
        return ReportOutcome(session, outcome, bClose);
    }
    PrintError("no solve is running and no outcome is shown: nothing to wait for");
    return EXIT_REFUSED;
}

int RunClose(const CNonagridSession& session) {
    const remote::CDriverTurn turn(session.Lock());
    std::vector<CShownMessage> shown;
    for (HWND hBox : session.MessageBoxes(true)) {
        std::string strText;
        if (ReadBox(hBox, strText)) {
            shown.push_back({hBox, strText});
        }
    }
    // The outcome first, as a script that solved reads it first.
    std::stable_partition(shown.begin(), shown.end(),
                          [](const CShownMessage& box) { return IsOutcome(box.strText); });
    for (const CShownMessage& box : shown) {
        if (session.CloseBox(box.hBox)) {
            PrintOut(box.strText + "\n");
        }
    }
    for (HWND hBox : session.Boxes(true)) {
        if (IsMessageBox(hBox)) {
            continue; // closed above (a box under another goes once that one has), or new
        }
        PrintError("Nonagrid still shows " + BoxName(hBox) + ", which close leaves to the user");
    }
    return EXIT_DONE;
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

int ReportFault(const remote::CRemoteError& error, HWND hMain) {
    if (!::IsWindow(hMain)) {
        PrintError("the Nonagrid window closed");
        return EXIT_NO_WINDOW;
    }
    if (error.Fault() == remote::RemoteFault::NoAnswer) {
        PrintError("Nonagrid did not answer within 5 seconds (" + std::string(error.what()) + ")");
        return EXIT_NOT_ANSWERING;
    }
    PrintError("failed: " + std::string(error.what()));
    return EXIT_REMOTE_FAULT;
}

} // namespace cli
