#include "NonagridSession.h"

#include "NonagridWindows.h"
#include "Timing.h"
#include "driver/Screen.h"
#include "driver/Wait.h"
#include "driver/Window.h"

namespace pacing {

namespace {

const int SPEED_IDS[] = {e2e::IDC_SPEED_SLOW, e2e::IDC_SPEED_MEDIUM, e2e::IDC_SPEED_FAST};

HANDLE OpenGuiThread(HWND hDlg) {
    const DWORD dwThreadId = ::GetWindowThreadProcessId(hDlg, nullptr);
    const HANDLE hThread = ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, dwThreadId);
    if (hThread == nullptr) {
        e2e::Fail("expected to open the GUI thread " + std::to_string(dwThreadId) +
                  " of the program, saw error " + std::to_string(::GetLastError()));
    }
    return hThread;
}

} // namespace

CNonagridSession::CNonagridSession(const std::string& strExePath)
    : m_app(strExePath),
      m_main(m_app.WaitForDialog(e2e::MAIN_CAPTION, nullptr, e2e::START_TIMEOUT_MS)),
      m_hStep(m_main.Item(e2e::IDC_STEP)), m_fence(m_hStep),
      m_hGuiThread(OpenGuiThread(m_main.GetHwnd())) {
    Settle();
}

CNonagridSession::~CNonagridSession() {
    ::CloseHandle(m_hGuiThread);
}

void CNonagridSession::Settle() const {
    m_fence.Pass();
    e2e::PaintNow(m_main.GetHwnd());
    m_main.WaitIdle();
}

void CNonagridSession::Type(const Grid& grid) const {
    for (int k = 0; k < GRID_CELLS; ++k) {
        const char szText[2] = {grid[k] == 0 ? '\0' : static_cast<char>('0' + grid[k]), '\0'};
        m_main.SetText(e2e::IDC_CELL_FIRST + k, szText);
    }
}

void CNonagridSession::SelectSpeed(int nSpeedId) const {
    for (const int nId : SPEED_IDS) {
        m_main.SetCheck(nId, nId == nSpeedId ? BST_CHECKED : BST_UNCHECKED);
    }
}

HWND CNonagridSession::WaitForOutcome(DWORD dwTimeoutMs) const {
    HWND hBox = nullptr;
    auto isShown = [&] {
        for (HWND hWnd : m_app.TopWindows()) {
            if (hWnd != m_main.GetHwnd() && e2e::ClassOf(hWnd) == "#32770" &&
                e2e::CaptionOf(hWnd) == e2e::MAIN_CAPTION) {
                hBox = hWnd;
                return true;
            }
        }
        return !m_app.IsRunning();
    };
    if (!PollUntil(isShown, dwTimeoutMs) || hBox == nullptr) {
        e2e::Fail("expected the outcome box within " + std::to_string(dwTimeoutMs) + " ms, saw " +
                  (m_app.IsRunning() ? m_app.DescribeWindows() : "the process ended"));
    }
    return hBox;
}

void CNonagridSession::CloseOutcome(HWND hBox) const {
    e2e::PostTo(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    m_app.WaitUntilGone(hBox);
}

} // namespace pacing
