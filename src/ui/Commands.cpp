#include "ui/AboutDlg.h"
#include "ui/InfoDlg.h"
#include "ui/SolverDlg.h"

namespace {

const UINT_PTR SOLVE_TIMER_ID = 1;
// Timer interval in milliseconds of "Slow", "Medium" and "Fast".
const UINT SPEED_INTERVALS[] = {200, 70, 10};

} // namespace

void CSolverDlg::OnSolve() {
    // A start over a bad cell shows its error box; at the bound nothing is read or started.
    if (!HasRoomForBox() || !StartSolve()) {
        return;
    }
    Invalidate(FALSE);
    if (m_nSpeed >= 0 && m_nSpeed <= 2) {
        // An already running timer 1 is replaced: one timer, the new interval.
        m_nTimer = SetTimer(SOLVE_TIMER_ID, SPEED_INTERVALS[m_nSpeed], nullptr);
        if (m_nTimer == 0) {
            // The solve shows as started but would never step.
            ShowMessage("The solve could not be timed:\nWindows has no timer to give.",
                        MB_ICONERROR);
        }
    }
}

void CSolverDlg::OnTimer(UINT_PTR nIDEvent) {
    OnStepIt();
    CDialog::OnTimer(nIDEvent);
}

void CSolverDlg::OnStepIt() {
    // The step that ends the run shows its outcome box, and after "Puzzle is Solved" every step
    // ends it again; at the bound the tick or click is dropped, and the run waits where it is.
    if (HasRoomForBox()) {
        OnStep();
    }
}

void CSolverDlg::OnClear() {
    for (const CCellLink& cell : m_cells) {
        ::SetWindowTextA(cell.GetHwnd(), "");
    }
    SetProgressPos(PROGRESS_EMPTY);
    UpdateData(TRUE); // m_nSpeed follows the buttons here too; only OnSolve reads it
    Invalidate(TRUE);
}

void CSolverDlg::OnInfo() {
    CInfoDlg dlg;
    RunBox(dlg);
}

void CSolverDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlg;
        RunBox(dlg);
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void CSolverDlg::ReadControls() {
    UpdateData(TRUE);
}

void CSolverDlg::SetProgressPos(int nPos) {
    GetDlgItem(IDC_PROGRESS)->SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos));
}

void CSolverDlg::StopTimer() {
    KillTimer(m_nTimer);
}

void CSolverDlg::ShowOutcome(const char* pszText) {
    ShowMessage(pszText, MB_OK);
}
