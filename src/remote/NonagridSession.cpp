#include "remote/NonagridSession.h"

#include "remote/NonagridWindows.h"
#include "remote/Screen.h"
#include "remote/Window.h"

namespace remote {

namespace {

// The 81 cells in one pass over the main dialog's controls, not one lookup each.
std::array<HWND, GRID_CELLS> FindCells(const CRemoteDialog& main) {
    std::array<HWND, GRID_CELLS> cells{};
    for (HWND hControl : main.Controls()) {
        const int k = IdOf(hControl) - IDC_CELL_FIRST;
        if (k >= 0 && k < GRID_CELLS && cells[k] == nullptr) {
            cells[k] = hControl;
        }
    }
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (cells[k] == nullptr) {
            main.Item(IDC_CELL_FIRST + k); // fails, naming the ids there are
        }
    }
    return cells;
}

} // namespace

CMessageSeen ReadMessageBox(HWND hBox) {
    const CRemoteDialog box(hBox);
    // The text is the static without an id; the icon's static has one.
    return {hBox, box.Text(NO_ID), box.ShowsIcon()};
}

CNonagridSession::CNonagridSession(const std::string& strExePath)
    : m_app(strExePath),
      m_main(m_app.WaitForDialog(MAIN_CAPTION, nullptr, START_TIMEOUT_MS)),
      m_lock(m_main.GetHwnd()),
      m_cells(FindCells(m_main)),
      m_hStep(m_main.Item(IDC_STEP)),
      m_fence(m_hStep, m_lock) {
    Settle();
}

CNonagridSession::CNonagridSession(DWORD dwProcessId, HWND hMain)
    : m_app(dwProcessId),
      m_main(hMain),
      m_lock(hMain),
      m_cells(FindCells(m_main)),
      m_hStep(m_main.Item(IDC_STEP)),
      m_fence(m_hStep, m_lock) {
    Settle();
}

void CNonagridSession::Settle() const {
    m_fence.Pass();
    PaintNow(m_main.GetHwnd());
    m_main.WaitIdle();
}

CScreenImage CNonagridSession::WindowImage() const {
    PaintNow(m_main.GetHwnd());
    RECT window = {};
    ::GetWindowRect(m_main.GetHwnd(), &window);
    return CScreenImage(window);
}

void CNonagridSession::ShowCaptionActive() const {
    SendTimed(m_main.GetHwnd(), WM_NCACTIVATE, TRUE);
}

void CNonagridSession::Type(const Grid& grid) const {
    Type(TextsOf(grid));
}

void CNonagridSession::Type(const CellTexts& texts) const {
    for (int k = 0; k < GRID_CELLS; ++k) {
        SetTextOf(m_cells[k], texts[k]);
    }
}

CellTexts CNonagridSession::Cells() const {
    CellTexts texts;
    for (int k = 0; k < GRID_CELLS; ++k) {
        // A cell holds at most a few characters: one message each, not two.
        char szText[16] = "";
        SendTimed(m_cells[k], WM_GETTEXT, sizeof szText, reinterpret_cast<LPARAM>(szText));
        texts[k] = szText;
    }
    return texts;
}

int CNonagridSession::Progress() const {
    return m_main.ProgressPos(IDC_PROGRESS);
}

void CNonagridSession::SelectSpeed(int nSpeedId) const {
    for (const int nId : {IDC_SPEED_SLOW, IDC_SPEED_MEDIUM, IDC_SPEED_FAST}) {
        m_main.SetCheck(nId, nId == nSpeedId ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CNonagridSession::Click(int nId) const {
    m_main.Click(nId);
}

void CNonagridSession::StartStepping(const Grid& grid) const {
    Type(grid);
    SelectSpeed(0);
    Click(IDC_SOLVE);
    Settle();
}

void CNonagridSession::Step() const {
    Click(IDC_STEP);
    Settle();
}

bool CNonagridSession::IsSolving() const {
    const CellTexts cells = Cells();
    const int nProgress = Progress();
    // A read may mix two steps: then it differs too, and a step was taken.
    return WaitUntil([&] { return Cells() != cells || Progress() != nProgress; }, SOLVE_WATCH_MS,
                     POLL_MS);
}

std::vector<HWND> CNonagridSession::MessageBoxes(bool bHiddenToo) const {
    std::vector<HWND> boxes;
    for (HWND hWnd : Boxes(bHiddenToo)) {
        if (CaptionOf(hWnd) == MAIN_CAPTION) {
            boxes.push_back(hWnd);
        }
    }
    return boxes;
}

std::vector<HWND> CNonagridSession::Boxes(bool bHiddenToo) const {
    std::vector<HWND> boxes;
    for (HWND hWnd : m_app.TopWindows(bHiddenToo)) {
        if (hWnd != m_main.GetHwnd() && ClassOf(hWnd) == "#32770") {
            boxes.push_back(hWnd);
        }
    }
    return boxes;
}

CRemoteDialog CNonagridSession::WaitForBox(const std::string& strCaption) const {
    return CRemoteDialog(m_app.WaitForDialog(strCaption, m_main.GetHwnd()));
}

HWND CNonagridSession::WaitForMessageBox(DWORD dwTimeoutMs, DWORD dwIntervalMs) const {
    return m_app.WaitForDialog(MAIN_CAPTION, m_main.GetHwnd(), dwTimeoutMs, dwIntervalMs);
}

CMessageSeen CNonagridSession::WaitForMessage(DWORD dwTimeoutMs) const {
    return ReadMessageBox(WaitForMessageBox(dwTimeoutMs));
}

bool CNonagridSession::CloseBox(HWND hBox) const {
    try {
        PostTo(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    } catch (const CRemoteError&) {
        if (::IsWindow(hBox)) {
            throw;
        }
        return false;
    }
    m_app.WaitUntilGone(hBox);
    Settle();
    return true;
}

} // namespace remote
