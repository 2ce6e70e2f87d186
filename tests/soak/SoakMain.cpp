// soak.exe [--seed S] [--minutes M] [--actions N] [--batch K] [--warmup SECONDS] [--slack H]
//          [--exit-rarity R] [--quick] PATH\Nonagrid.exe
// Gives Nonagrid.exe seeded random input for M minutes (or N actions), floods of posted ticks and
// clicks among it, and checks after every batch of K actions that the program is alive, answers
// a message within 1 s, has no more boxes open than the batch can have opened nor than the
// program allows at once, each of them one of its own; then closes them by OK, as a user would,
// and checks that its GDI handles and windows stay within H of what the soak's first SECONDS
// reached. Enter or Escape in the main window ends the program with exit code 0, as it should,
// once the boxes open have closed; the soak then starts it again. At the end it closes the boxes
// and the program by Escape. Prints the seed and figures; on a failure the last actions, so that
// the seed replays them. --quick: four batches, to see that the soak itself works.
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"
#include "testkit/wine-driver/BenchMain.h"
#include "testkit/wine-driver/ProcessResources.h"
#include "testkit/wine-driver/Timing.h"
#include "tests/soak/Boxes.h"
#include "tests/soak/HandleWatch.h"
#include "tests/soak/RandomInput.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>

namespace soak {

namespace {

const DWORD ANSWER_MS = 1000;
// No limit on the actions: the minutes end the run.
const int ALL_ACTIONS = 0x7FFFFFFF;
const size_t LOG_ACTIONS = 40;
const DWORD PROGRESS_MS = 60000;
const int CLOSE_TRIES = 20;
// Closing a box can open the next (the mode switch reads the cells once its hint has closed, and
// a live solve can end meanwhile): rounds of closing until none is open.
const int CLOSE_ROUNDS = 10;
const int READ_TRIES = 5;

// "1 restart", "2 restarts".
std::string Counted(long nCount, const char* pszOne, const char* pszMany) {
    return std::to_string(nCount) + " " + (nCount == 1 ? pszOne : pszMany);
}

// A new seed for every run that is given none, so that soaks go where none went before.
int FreshSeed() {
    return static_cast<int>((::GetTickCount() ^ ::GetCurrentProcessId()) & 0x7FFFFFFF) | 1;
}

struct CSettings {
    int nSeed = FreshSeed();
    int nMinutes = 2;
    int nActions = ALL_ACTIONS;
    int nBatch = 25;
    int nWarmupS = 120;
    int nSlack = 8;
    int nExitRarity = 400;
    bool bQuick = false;
};

class CSoak {
public:
    CSoak(const std::string& strExePath, const CSettings& settings);

    int Run();

private:
    void Start();
    void RunBatch();
    void Act();
    void CheckBatch();
    // Closes every box with its OK button, the one in front first, as a user would, round after
    // round until none is open; each box is held first to what the batch can have opened. False
    // when the program ended meanwhile.
    bool CloseBoxes();
    // Fails when a box is not the program's, more boxes of its kind came up than the batch can
    // have opened, or more are open than the program allows.
    void HoldBoxes(const std::vector<HWND>& open);
    // The handle counts, read with no box open; fails when they have risen.
    void CheckHandles();
    // After an action that ended the program, or may have: it must end by itself with exit code
    // 0, at the latest once every box that was open has closed.
    void EndedBy(const std::string& strWhat);
    // Waits until what was posted has been handled; false when the program ended meanwhile.
    bool SettleUnlessEnded() const;
    // Fails when more boxes are open than the program allows at once; strAlso adds to the
    // failure what else went wrong.
    void CheckBound(int nOpen, const std::string& strAlso) const;
    void CloseByEscape();
    void PrintFigures() const;
    void PrintFailure(const std::string& strWhat) const;
    DWORD RunAgeMs() const { return ::GetTickCount() - m_dwRunStart; }
    DWORD SoakAgeMs() const { return ::GetTickCount() - m_dwStart; }

    std::string m_strExePath;
    CSettings m_settings;
    CRandomInput m_input;
    CHandleWatch m_handles;
    std::unique_ptr<remote::CNonagridSession> m_pSession;
    std::unique_ptr<winebench::CProcessResources> m_pResources;
    DWORD m_dwStart;
    DWORD m_dwRunStart;
    long m_nActions;
    long m_nBatches;
    long m_nFloods;
    long m_nFlooded;
    int m_nRestarts;
    double m_dLongestAnswerMs;
    std::string m_strLongestAfter;
    // The boxes open at the last check before it closed them, and those that the batch since can
    // have opened.
    int m_nBoxesOpen;
    int m_nMostBoxes;
    CBoxCounts m_batchBoxes;
    bool m_bBatchMayEnd;
    int m_nBatchSolves;
    // A solve may have started since the last outcome box came up.
    bool m_bSolveMayRun;
    // The boxes of this check held so far, and how many of each kind.
    std::map<HWND, EBox> m_boxesHeld;
    CBoxCounts m_heldBoxes;
    std::deque<std::string> m_log;
};

CSoak::CSoak(const std::string& strExePath, const CSettings& settings)
    : m_strExePath(strExePath),
      m_settings(settings),
      m_input(static_cast<std::uint32_t>(settings.nSeed),
              static_cast<std::uint32_t>(settings.nExitRarity)),
      m_handles(static_cast<DWORD>(settings.nWarmupS) * 1000, settings.nSlack),
      m_dwStart(::GetTickCount()),
      m_dwRunStart(0),
      m_nActions(0),
      m_nBatches(0),
      m_nFloods(0),
      m_nFlooded(0),
      m_nRestarts(0),
      m_dLongestAnswerMs(0),
      m_nBoxesOpen(0),
      m_nMostBoxes(0),
      m_batchBoxes{},
      m_bBatchMayEnd(false),
      m_nBatchSolves(0),
      m_bSolveMayRun(false),
      m_heldBoxes{} {}

int CSoak::Run() {
    const std::string strActions = m_settings.nActions == ALL_ACTIONS
                                       ? ""
                                       : " or " + Counted(m_settings.nActions, "action", "actions");
    std::printf("Seed %d; %s%s, batches of %d; GDI handles and windows flat within %d after the "
                "first %d s, at most %d boxes open at once\n",
                m_settings.nSeed, Counted(m_settings.nMinutes, "minute", "minutes").c_str(),
                strActions.c_str(), m_settings.nBatch, m_settings.nSlack, m_settings.nWarmupS,
                remote::MAX_OPEN_BOXES);
    std::fflush(stdout);
    try {
        std::string strGdiCheck;
        if (!winebench::CanCountGdiHandles(strGdiCheck)) {
            remote::Fail("expected this Wine's GDI handle table to be countable, saw " +
                         strGdiCheck);
        }
        Start();
        const DWORD dwRunMs = static_cast<DWORD>(m_settings.nMinutes) * 60000;
        DWORD dwNextProgress = PROGRESS_MS;
        while (::GetTickCount() - m_dwStart < dwRunMs && m_nActions < m_settings.nActions) {
            RunBatch();
            if (::GetTickCount() - m_dwStart >= dwNextProgress) {
                std::printf("%lu min: %ld actions, %s, %s open at the last check (at most "
                            "%d), longest answer %.1f ms\n",
                            dwNextProgress / 60000, m_nActions,
                            Counted(m_nRestarts, "restart", "restarts").c_str(),
                            Counted(m_nBoxesOpen, "box", "boxes").c_str(), m_nMostBoxes,
                            m_dLongestAnswerMs);
                std::fflush(stdout);
                dwNextProgress += PROGRESS_MS;
            }
        }
        CloseByEscape();
        if (m_handles.Compared() == 0 && !m_settings.bQuick) {
            remote::Fail("expected the handle counts to be compared after at least one batch, "
                         "saw every batch in the first " +
                         std::to_string(m_settings.nWarmupS) + " s");
        }
    } catch (const remote::CRemoteError& error) {
        PrintFailure(error.what());
        return 1;
    }
    PrintFigures();
    std::printf("Closed by Escape with exit code 0\n");
    return 0;
}

void CSoak::Start() {
    m_pResources.reset();
    m_pSession.reset();
    m_pSession = std::make_unique<remote::CNonagridSession>(m_strExePath);
    m_pResources = std::make_unique<winebench::CProcessResources>(m_pSession->App().GetId());
    m_dwRunStart = ::GetTickCount();
    m_input.Restart();
    m_nBoxesOpen = 0;
    m_batchBoxes = {};
    m_bBatchMayEnd = false;
    m_nBatchSolves = 0;
    m_bSolveMayRun = false;
    m_boxesHeld.clear();
    m_heldBoxes = {};
    std::string strWhy;
    if (!m_handles.Add(m_pResources->Read(), SoakAgeMs(), strWhy)) {
        remote::Fail("expected the handle counts to be readable, saw " + strWhy);
    }
}

void CSoak::RunBatch() {
    for (int i = 0; i < m_settings.nBatch && m_nActions < m_settings.nActions; ++i) {
        Act();
    }
    CheckBatch();
    ++m_nBatches;
}

void CSoak::Act() {
    ++m_nActions;
    char szWhen[64];
    std::snprintf(szWhen, sizeof szWhen, "#%ld (run %d, %.1f s): ", m_nActions, m_nRestarts + 1,
                  RunAgeMs() / 1000.0);
    while (m_log.size() >= LOG_ACTIONS) {
        m_log.pop_front();
    }
    CActionResult result;
    try {
        result = m_input.Next(*m_pSession);
    } catch (const remote::CRemoteError&) {
        m_log.push_back(szWhen + m_input.Drawn() + ", not finished");
        throw;
    }
    m_log.push_back(szWhen + result.strWhat);
    m_nFloods += result.nFlooded > 0 ? 1 : 0;
    m_nFlooded += result.nFlooded;
    for (int k = 0; k < BOX_KINDS; ++k) {
        m_batchBoxes[k] += result.boxes[k];
    }
    m_bBatchMayEnd = m_bBatchMayEnd || result.bMayEnd || result.bMustEnd;
    m_nBatchSolves += result.bStartsSolve ? 1 : 0;
    if (result.bMustEnd || (result.bMayEnd && !SettleUnlessEnded())) {
        EndedBy(result.strWhat);
    } else if (result.bMayEnd && !::IsWindowVisible(m_pSession->Main().GetHwnd())) {
        // The dialog has ended (ending hides it first); the process ends soon after.
        EndedBy(result.strWhat);
    } else if (!m_pSession->App().IsRunning()) {
        remote::Fail("expected the program to keep running, saw it end with exit code " +
                     std::to_string(m_pSession->App().WaitForExit()));
    }
}

bool CSoak::SettleUnlessEnded() const {
    try {
        m_pSession->Settle();
        return true;
    } catch (const remote::CRemoteError& error) {
        // A window that has gone does not answer; the process ends soon after.
        if (remote::WaitUntil([this] { return !m_pSession->App().IsRunning(); })) {
            return false;
        }
        // A flood that opens a box for each of its messages keeps the program busy for long.
        CheckBound(static_cast<int>(m_pSession->Boxes(true).size()), error.what());
        throw;
    }
}

void CSoak::CheckBound(int nOpen, const std::string& strAlso) const {
    if (nOpen > remote::MAX_OPEN_BOXES) {
        remote::Fail("expected at most " + std::to_string(remote::MAX_OPEN_BOXES) +
                     " boxes open at once, saw " + std::to_string(nOpen) +
                     (strAlso.empty() ? "" : "; and " + strAlso));
    }
}

void CSoak::EndedBy(const std::string& strWhat) {
    const remote::CAppProcess& app = m_pSession->App();
    // The key may have ended the main dialog under boxes whose loops run on: it ends once they
    // have closed, as the user closes them.
    const bool bBoxesOpen = app.IsRunning() && !m_pSession->Boxes(true).empty();
    if (bBoxesOpen) {
        CloseBoxes(); // false when the program ended as the last of them closed
    }
    if (!remote::WaitUntil([&app] { return !app.IsRunning(); })) {
        remote::Fail("expected the program to end after " + strWhat +
                     (bBoxesOpen ? " once every box that was open had closed" : "") +
                     ", saw it running with " + app.DescribeWindows());
    }
    const DWORD dwExitCode = app.WaitForExit();
    if (dwExitCode != 0) {
        remote::Fail("expected exit code 0 after " + strWhat + ", saw " +
                     std::to_string(dwExitCode));
    }
    ++m_nRestarts;
    Start();
}

bool CSoak::CloseBoxes() {
    m_boxesHeld.clear();
    m_heldBoxes = {};
    for (int nRound = 0; nRound < CLOSE_ROUNDS; ++nRound) {
        if (!SettleUnlessEnded()) {
            return false;
        }
        const std::vector<HWND> open = m_pSession->Boxes(true);
        if (open.empty()) {
            return true;
        }
        HoldBoxes(open);
        for (const HWND hBox : open) {
            // A box whose OK a click of the batch pressed has gone already: nothing to post to.
            ::PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    }
    remote::Fail("expected the boxes to have closed after " + std::to_string(CLOSE_ROUNDS) +
                 " rounds of OK, saw " + m_pSession->App().DescribeWindows());
}

void CSoak::HoldBoxes(const std::vector<HWND>& open) {
    // Each box that has come up since the last check was opened by an action of the batch, or
    // follows from an earlier one. One solve at most is live (there is one timer), so its outcome
    // is due once a solve may have started since the last outcome box came up; a solve started
    // while that box is open ends with a box of its own, so each "Solve it!" of the batch may
    // add one more. The mode switch's error box follows its hint, both counted to its click.
    const int nOpen = static_cast<int>(open.size());
    m_nBoxesOpen = nOpen > m_nBoxesOpen ? nOpen : m_nBoxesOpen;
    m_nMostBoxes = nOpen > m_nMostBoxes ? nOpen : m_nMostBoxes;
    CheckBound(nOpen, "");
    CBoxCounts allowed = m_batchBoxes;
    allowed[BOX_OUTCOME] += m_nBatchSolves + (m_bSolveMayRun ? 1 : 0);
    for (const HWND hBox : open) {
        if (m_boxesHeld.count(hBox) != 0) {
            continue;
        }
        EBox kind = BOX_ERROR;
        std::string strSeen;
        if (!KindOfBox(hBox, kind, strSeen)) {
            remote::Fail("expected only the program's own boxes, saw " + strSeen);
        }
        m_boxesHeld[hBox] = kind;
        if (++m_heldBoxes[kind] > allowed[kind]) {
            remote::Fail("expected at most " + std::to_string(allowed[kind]) + " new " +
                         BoxName(kind) + " boxes since the last check, saw " +
                         std::to_string(m_heldBoxes[kind]) + ", the last " + strSeen + ", in " +
                         m_pSession->App().DescribeWindows());
        }
    }
}

void CSoak::CheckBatch() {
    const remote::CAppProcess& app = m_pSession->App();
    const HWND hMain = m_pSession->Main().GetHwnd();
    const double dAskedMs = winebench::NowMs();
    DWORD_PTR dwResult = 0;
    const bool bAnswered =
        ::SendMessageTimeoutA(hMain, WM_NULL, 0, 0, SMTO_NORMAL, ANSWER_MS, &dwResult) != 0;
    const double dAnswerMs = winebench::NowMs() - dAskedMs;
    if (!bAnswered && !app.IsRunning() && m_bBatchMayEnd) {
        EndedBy("Enter in the main window");
        return;
    }
    if (!app.IsRunning()) {
        remote::Fail("expected the program to be running, saw it end with exit code " +
                     std::to_string(app.WaitForExit()));
    }
    if (!bAnswered) {
        remote::Fail("expected the program to answer WM_NULL within " + std::to_string(ANSWER_MS) +
                     " ms, saw no answer (error " + std::to_string(::GetLastError()) + ")");
    }
    if (dAnswerMs > m_dLongestAnswerMs) {
        m_dLongestAnswerMs = dAnswerMs;
        m_strLongestAfter = m_log.empty() ? "the start" : m_log.back();
    }
    m_nBoxesOpen = 0;
    const bool bRunning = CloseBoxes();
    m_bSolveMayRun = m_nBatchSolves > 0 || (m_bSolveMayRun && m_heldBoxes[BOX_OUTCOME] == 0);
    m_nBatchSolves = 0;
    m_batchBoxes = {};
    if (!bRunning && m_bBatchMayEnd) {
        EndedBy("Enter in the main window");
        return;
    }
    if (!bRunning) {
        remote::Fail("expected the program to keep running while its boxes closed, saw it end");
    }
    m_bBatchMayEnd = false;
    CheckHandles();
}

void CSoak::CheckHandles() {
    // A box holds windows and GDI objects of its own, and a live solve can end with its outcome
    // box while the table is read: a reading counts only with no box open before and after it.
    for (int nTry = 0; nTry < READ_TRIES; ++nTry) {
        const winebench::CResourceReading reading = m_pResources->Read();
        if (!m_pSession->Boxes(true).empty()) {
            if (!CloseBoxes()) {
                remote::Fail("expected the program to keep running while its boxes closed, saw "
                             "it end");
            }
            continue;
        }
        std::string strWhy;
        if (!m_handles.Add(reading, SoakAgeMs(), strWhy)) {
            remote::Fail("expected the handle counts to stay flat, saw " + strWhy);
        }
        return;
    }
    remote::Fail("expected a moment with no box open to read the handle counts, saw a box each "
                 "of " +
                 std::to_string(READ_TRIES) + " times");
}

// Closes the boxes, then the main window by Escape. A solve may put its outcome box up meanwhile;
// then Escape reaches that box, and the round goes on.
void CSoak::CloseByEscape() {
    const remote::CAppProcess& app = m_pSession->App();
    const remote::CRemoteDialog& main = m_pSession->Main();
    for (int nTry = 0; nTry < CLOSE_TRIES && app.IsRunning(); ++nTry) {
        if (!CloseBoxes()) {
            remote::Fail("expected the program to keep running until the closing Escape, saw "
                         "it end");
        }
        const HWND hFocus = main.Focus();
        main.PressKey(hFocus != nullptr ? hFocus : main.GetHwnd(), VK_ESCAPE);
        remote::WaitUntil([&app] { return !app.IsRunning(); });
    }
    if (app.IsRunning()) {
        remote::Fail("expected Escape to end the program, saw it running with " +
                     app.DescribeWindows());
    }
    const DWORD dwExitCode = app.WaitForExit();
    if (dwExitCode != 0) {
        remote::Fail("expected exit code 0 after the closing Escape, saw " +
                     std::to_string(dwExitCode));
    }
}

void CSoak::PrintFigures() const {
    const CHandleCounts start = m_handles.Start();
    const CHandleCounts peak = m_handles.Peak();
    const CHandleCounts end = m_handles.End();
    std::printf("Ran %.1f min: %ld actions in %ld batches, %ld of them floods (%ld messages "
                "posted in all); %s (Enter or Escape in the main window, exit code 0 each)\n",
                (::GetTickCount() - m_dwStart) / 60000.0, m_nActions, m_nBatches, m_nFloods,
                m_nFlooded, Counted(m_nRestarts, "restart", "restarts").c_str());
    std::printf("Longest answer to WM_NULL after a batch: %.1f ms, after %s\n"
                "At most %d boxes open at once at a check, each closed by OK there\n",
                m_dLongestAnswerMs, m_strLongestAfter.c_str(), m_nMostBoxes);
    std::printf("Handle counts with no box open, read after every batch: %d readings, %d of them "
                "held against the level that the first %d s set\n",
                m_handles.Readings(), m_handles.Compared(), m_settings.nWarmupS);
    std::printf("GDI handles %d at the start, %d at the peak, %d at the end; windows %d, %d, %d\n",
                start.nGdi, peak.nGdi, end.nGdi, start.nWindows, peak.nWindows, end.nWindows);
}

void CSoak::PrintFailure(const std::string& strWhat) const {
    std::fflush(stdout);
    std::fprintf(stderr, "soak: FAILED after %ld actions, %s: %s\nThe last actions:\n", m_nActions,
                 Counted(m_nRestarts, "restart", "restarts").c_str(), strWhat.c_str());
    for (const std::string& strAction : m_log) {
        std::fprintf(stderr, "  %s\n", strAction.c_str());
    }
    std::fprintf(stderr,
                 "Replay: soak.exe --seed %d --actions %ld (the same draws; the program's "
                 "timing may differ)\n",
                 m_settings.nSeed, m_nActions);
    PrintFigures();
}

} // namespace

} // namespace soak

int main(int argc, char** argv) {
    std::string strExePath;
    soak::CSettings settings;
    if (!winebench::ParseArgs(
            argc, argv,
            {{"seed", &settings.nSeed},
             {"minutes", &settings.nMinutes},
             {"actions", &settings.nActions},
             {"batch", &settings.nBatch},
             {"warmup", &settings.nWarmupS},
             {"slack", &settings.nSlack},
             {"exit-rarity", &settings.nExitRarity}},
            strExePath, settings.bQuick,
            "usage: soak.exe [--seed S] [--minutes M] [--actions N] [--batch K] "
            "[--warmup SECONDS] [--slack H] [--exit-rarity R] [--quick] PATH\\Nonagrid.exe\n")) {
        return 2;
    }
    if (settings.bQuick) {
        // Four batches: every check runs, none of them long; they may all fall in the warm-up.
        settings.nActions = 4 * settings.nBatch;
    }
    return winebench::RunGuarded("soak", [&] { return soak::CSoak(strExePath, settings).Run(); });
}
