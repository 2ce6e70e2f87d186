// soak.exe [--seed S] [--minutes M] [--actions N] [--batch K] [--warmup SECONDS] [--slack H]
//          [--exit-rarity R] [--quick] PATH\Nonagrid.exe
// Gives Nonagrid.exe seeded random input for M minutes (or N actions) and checks after every
// batch of K actions that the program is alive, answers a message within 1 s, has no more boxes
// open than the batch can have opened, and keeps its GDI and USER handle counts within H of what
// the first SECONDS of each run reached. Enter or Escape in the main window ends the program with
// exit code 0, as it should; the soak then starts it again. At the end it closes the boxes and
// the program by Escape. Prints the seed and figures; on a failure the last actions, so that the
// seed replays them. --quick: four batches, to see that the soak itself works.
#include "BenchMain.h"
#include "HandleWatch.h"
#include "ProcessResources.h"
#include "RandomInput.h"
#include "Timing.h"
#include "remote/NonagridSession.h"
#include "remote/NonagridWindows.h"
#include "remote/Wait.h"
#include "remote/Window.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>

namespace soak {

namespace {

const DWORD ANSWER_MS = 1000;
const size_t LOG_ACTIONS = 40;
const DWORD PROGRESS_MS = 60000;
const int CLOSE_TRIES = 20;

struct CSettings {
    int nSeed;
    int nMinutes;
    int nActions;
    int nBatch;
    int nWarmupS;
    int nSlack;
    int nExitRarity;
};

class CSoak {
public:
    CSoak(const std::string& strExePath, const CSettings& settings);
    virtual ~CSoak() = default;

    int Run();

private:
    void Start();
    void RunBatch();
    void Act();
    void CheckBatch();
    // The program's dialogs other than its main window, shown or not yet: Wine shows a modal box
    // only once its loop first finds the queue empty, which may follow the checks' fence.
    std::vector<HWND> OpenBoxes() const;
    // Fails when a box that the last check did not see is not the program's, or more boxes of
    // its kind came up than the batch can have opened.
    void CheckNewBoxes();
    // After an action that ended the program: it must have ended by itself with exit code 0.
    void EndedBy(const std::string& strWhat);
    // Waits until what was posted has been handled; false when the program ended meanwhile.
    bool SettleUnlessEnded() const;
    void CloseByEscape();
    void PrintFigures() const;
    void PrintFailure(const std::string& strWhat) const;
    DWORD RunAgeMs() const { return ::GetTickCount() - m_dwRunStart; }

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
    int m_nRestarts;
    double m_dLongestAnswerMs;
    std::string m_strLongestAfter;
    // The boxes open at the last check, and those that the batch since can have opened.
    int m_nBoxesOpen;
    int m_nMostBoxes;
    CBoxCounts m_batchBoxes;
    bool m_bBatchMayEnd;
    int m_nBatchSolves;
    // A solve may have started since the last outcome box came up; the boxes the last check saw.
    bool m_bSolveMayRun;
    std::map<HWND, EBox> m_boxesSeen;
    // Error boxes that mode switches whose hint box has closed may still open.
    int m_nErrorsDue;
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
      m_nRestarts(0),
      m_dLongestAnswerMs(0),
      m_nBoxesOpen(0),
      m_nMostBoxes(0),
      m_batchBoxes{},
      m_bBatchMayEnd(false),
      m_nBatchSolves(0),
      m_bSolveMayRun(false),
      m_nErrorsDue(0) {}

int CSoak::Run() {
    std::printf("Seed %d; %d minutes or %d actions, batches of %d; handles flat within %d after "
                "%d s of each run\n",
                m_settings.nSeed, m_settings.nMinutes, m_settings.nActions, m_settings.nBatch,
                m_settings.nSlack, m_settings.nWarmupS);
    std::fflush(stdout);
    try {
        Start();
        const DWORD dwRunMs = static_cast<DWORD>(m_settings.nMinutes) * 60000;
        DWORD dwNextProgress = PROGRESS_MS;
        while (::GetTickCount() - m_dwStart < dwRunMs && m_nActions < m_settings.nActions) {
            RunBatch();
            if (::GetTickCount() - m_dwStart >= dwNextProgress) {
                std::printf("%lu min: %ld actions, %d restarts, %d boxes open (at most %d), "
                            "longest answer %.1f ms\n",
                            dwNextProgress / 60000, m_nActions, m_nRestarts, m_nBoxesOpen,
                            m_nMostBoxes, m_dLongestAnswerMs);
                std::fflush(stdout);
                dwNextProgress += PROGRESS_MS;
            }
        }
        CloseByEscape();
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
    m_handles.Restart();
    m_input.Restart();
    m_nBoxesOpen = 0;
    m_batchBoxes = {};
    m_bBatchMayEnd = false;
    m_nBatchSolves = 0;
    m_bSolveMayRun = false;
    m_boxesSeen.clear();
    m_nErrorsDue = 0;
    std::string strWhy;
    m_handles.Add(m_pResources->Read(), 0, strWhy);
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
    } catch (const remote::CRemoteError&) {
        // A window that has gone does not answer; the process ends soon after.
        if (remote::WaitUntil([this] { return !m_pSession->App().IsRunning(); })) {
            return false;
        }
        throw;
    }
}

void CSoak::EndedBy(const std::string& strWhat) {
    const remote::CAppProcess& app = m_pSession->App();
    if (!remote::WaitUntil([&app] { return !app.IsRunning(); })) {
        if (!OpenBoxes().empty()) {
            // A solve's outcome box came up before the key was handled, and took it.
            m_log.push_back("  (a box came up before the key was handled: the program runs on)");
            return;
        }
        remote::Fail("expected the program to end after " + strWhat + ", saw it running with " +
                     app.DescribeWindows());
    }
    const DWORD dwExitCode = app.WaitForExit();
    if (dwExitCode != 0) {
        remote::Fail("expected exit code 0 after " + strWhat + ", saw " +
                     std::to_string(dwExitCode));
    }
    ++m_nRestarts;
    Start();
}

std::vector<HWND> CSoak::OpenBoxes() const {
    std::vector<HWND> boxes;
    for (const HWND hWnd : m_pSession->App().TopWindows(true)) {
        if (hWnd != m_pSession->Main().GetHwnd() && remote::ClassOf(hWnd) == "#32770") {
            boxes.push_back(hWnd);
        }
    }
    return boxes;
}

void CSoak::CheckNewBoxes() {
    // Each box that has come up since the last check was opened by an action of the batch, or
    // follows from an earlier one. One solve at most is live (there is one timer), so its outcome
    // is due once a solve may have started since the last outcome box came up; a solve started
    // while that box is open ends with a box of its own, so each "Solve it!" of the batch may
    // add one more. The mode switch reads the cells only once its hint box has closed, and only
    // once the boxes opened on top of the hint have closed too: each hint box gone leaves an
    // error box due until no box is open.
    const std::vector<HWND> open = OpenBoxes();
    std::map<HWND, EBox> boxes;
    for (const HWND hBox : open) {
        const auto seen = m_boxesSeen.find(hBox);
        if (seen != m_boxesSeen.end()) {
            boxes.insert(*seen);
        }
    }
    for (const auto& seen : m_boxesSeen) {
        m_nErrorsDue += seen.second == BOX_HINT && boxes.count(seen.first) == 0 ? 1 : 0;
    }
    CBoxCounts allowed = m_batchBoxes;
    allowed[BOX_OUTCOME] += m_nBatchSolves + (m_bSolveMayRun ? 1 : 0);
    allowed[BOX_ERROR] += m_nErrorsDue;
    CBoxCounts fresh = {};
    for (const HWND hBox : open) {
        if (m_boxesSeen.count(hBox) != 0) {
            continue;
        }
        EBox kind = BOX_ERROR;
        std::string strSeen;
        if (!KindOfBox(hBox, kind, strSeen)) {
            remote::Fail("expected only the program's own boxes, saw " + strSeen);
        }
        boxes[hBox] = kind;
        if (++fresh[kind] > allowed[kind]) {
            remote::Fail("expected at most " + std::to_string(allowed[kind]) + " new " +
                         BoxName(kind) + " boxes since the last check, saw " +
                         std::to_string(fresh[kind]) + ", the last " + strSeen + ", in " +
                         m_pSession->App().DescribeWindows());
        }
    }
    m_boxesSeen = boxes;
    const int nErrorsBeyondBatch = fresh[BOX_ERROR] - m_batchBoxes[BOX_ERROR];
    m_nErrorsDue -= nErrorsBeyondBatch > 0 ? nErrorsBeyondBatch : 0;
    m_nErrorsDue = boxes.empty() ? 0 : m_nErrorsDue;
    m_bSolveMayRun = m_nBatchSolves > 0 || (m_bSolveMayRun && fresh[BOX_OUTCOME] == 0);
    m_nBatchSolves = 0;
    m_batchBoxes = {};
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
    if (!SettleUnlessEnded()) {
        EndedBy("Enter in the main window");
        return;
    }

    CheckNewBoxes();
    const int nBoxes = static_cast<int>(OpenBoxes().size());
    m_nBoxesOpen = nBoxes;
    m_nMostBoxes = nBoxes > m_nMostBoxes ? nBoxes : m_nMostBoxes;
    m_bBatchMayEnd = false;

    // A box holds windows and GDI objects of its own, so the counts compare with none there.
    std::string strWhy;
    if (nBoxes == 0 && !m_handles.Add(m_pResources->Read(), RunAgeMs(), strWhy)) {
        remote::Fail("expected the handle counts to stay flat, saw " + strWhy);
    }
}

// Closes the boxes in front one by one with their OK button, then the main window by Escape. A
// solve may put its outcome box up meanwhile; then Escape reaches that box, and the round goes on.
void CSoak::CloseByEscape() {
    const remote::CAppProcess& app = m_pSession->App();
    const remote::CRemoteDialog& main = m_pSession->Main();
    for (int nTry = 0; nTry < CLOSE_TRIES && app.IsRunning(); ++nTry) {
        m_pSession->Settle();
        for (const HWND hBox : app.TopWindows()) {
            if (hBox != main.GetHwnd()) {
                remote::PostTo(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                app.WaitUntilGone(hBox);
            }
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
    std::printf("Ran %.1f min: %ld actions in %ld batches, %d restarts (Enter or Escape in the "
                "main window, exit code 0 each)\n",
                (::GetTickCount() - m_dwStart) / 60000.0, m_nActions, m_nBatches, m_nRestarts);
    std::printf("Longest answer to WM_NULL after a batch: %.1f ms, after %s\n"
                "At most %d boxes open at once\n",
                m_dLongestAnswerMs, m_strLongestAfter.c_str(), m_nMostBoxes);
    std::printf("Handle counts with only the main window open (%d readings): GDI handles %d at "
                "start, %d at peak, %d at the end; windows %d, %d, %d\n",
                m_handles.Readings(), start.nGdi, peak.nGdi, end.nGdi, start.nUser, peak.nUser,
                end.nUser);
}

void CSoak::PrintFailure(const std::string& strWhat) const {
    std::fflush(stdout);
    std::fprintf(stderr, "soak: FAILED after %ld actions, %d restarts: %s\nThe last actions:\n",
                 m_nActions, m_nRestarts, strWhat.c_str());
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
    soak::CSettings settings = {
        static_cast<int>((::GetTickCount() ^ ::GetCurrentProcessId()) & 0x7FFFFFFF) | 1,
        2,
        0x7FFFFFFF,
        25,
        120,
        8,
        400};
    bool bQuick = false;
    if (!winebench::ParseArgs(
            argc, argv,
            {{"seed", &settings.nSeed},
             {"minutes", &settings.nMinutes},
             {"actions", &settings.nActions},
             {"batch", &settings.nBatch},
             {"warmup", &settings.nWarmupS},
             {"slack", &settings.nSlack},
             {"exit-rarity", &settings.nExitRarity}},
            strExePath, bQuick,
            "usage: soak.exe [--seed S] [--minutes M] [--actions N] [--batch K] "
            "[--warmup SECONDS] [--slack H] [--exit-rarity R] [--quick] PATH\\Nonagrid.exe\n")) {
        return 2;
    }
    if (bQuick) {
        // Four batches: every check runs, none of them long.
        settings.nActions = 4 * settings.nBatch;
    }
    return winebench::RunGuarded("soak", [&] { return soak::CSoak(strExePath, settings).Run(); });
}
