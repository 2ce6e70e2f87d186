#include "ui/SolverDlg.h"

#include <cstdio>
#include <cstring>

void CSolverDlg::RefreshCells() {
    UpdateData(TRUE); // m_nSpeed follows the buttons at every refresh; only OnSolve reads it
    for (int k = 0; k < GRID_CELLS; ++k) {
        CellText szShown;
        ReadCellText(k, szShown);
        int nShown = 0;
        if (!ReadCellNumber(szShown, nShown)) {
            nShown = 0;
        }
        const std::int32_t nOldMark = m_marks[k];
        m_marks[k] = NextMark(nOldMark, nShown, m_grid[k]);

        CellText szNew = "";
        if (m_grid[k] != 0) {
            std::snprintf(szNew, sizeof szNew, "%d", static_cast<int>(m_grid[k]));
        }
        // Repainting all 92 controls every step would set the pace, so only the cells whose
        // text or colour changes are written and repainted. The colour follows the mark; the
        // givens and the hidden mask change only where the whole dialog is repainted anyway.
        const bool bTextChanged = std::strcmp(szShown, szNew) != 0;
        if (bTextChanged) {
            ::SetWindowTextA(m_cells[k].GetHwnd(), szNew);
        }
        if (bTextChanged || m_marks[k] != nOldMark) {
            ::InvalidateRect(m_cells[k].GetHwnd(), nullptr, TRUE);
        }
    }
}

int CSolverDlg::FindCell(HWND hWnd) const {
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (m_cells[k].GetHwnd() == hWnd) {
            return k;
        }
    }
    return -1;
}

HBRUSH CSolverDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const HBRUSH hbrDefault = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor != CTLCOLOR_EDIT) {
        return hbrDefault;
    }
    const int k = FindCell(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr);
    if (k < 0) {
        return hbrDefault;
    }
    switch (m_marks[k]) {
    case MARK_UNCHANGED:
        pDC->SetBkColor(COLOUR_LIGHT_GREEN);
        if (IsCellHidden(m_givens[k], m_hidden[k])) {
            pDC->SetTextColor(COLOUR_LIGHT_GREEN);
        }
        return m_brGreen;
    case MARK_APPEARED:
        pDC->SetBkColor(COLOUR_LIGHT_YELLOW);
        return m_brYellow;
    case MARK_DISAPPEARED:
        pDC->SetBkColor(COLOUR_LIGHT_RED);
        return m_brRed;
    default:
        return hbrDefault;
    }
}

void CSolverDlg::OnHideSolution() {
    // Switching on shows the hint box, and a bad cell its error box: at the bound, no switch.
    if (!HasRoomForBox()) {
        return;
    }
    CWnd* pButton = GetDlgItem(IDC_HIDE_SOLUTION);
    m_bHiding = ~m_bHiding;
    if (m_bHiding == -1) {
        ShowMessage("To display a Cell's value\njust click that Cell", MB_OK);
        pButton->SetWindowText("Show Solution");
        for (std::int32_t& nHidden : m_hidden) {
            nHidden = 1;
        }
    } else {
        for (std::int32_t& nHidden : m_hidden) {
            nHidden = 0;
        }
        pButton->SetWindowText("Hide Solution");
    }
    // The new mask changes the look of every unsolved cell, which the refresh alone does not
    // repaint; repainting before the read shows the new look while its error box is open.
    Invalidate(FALSE);
    // A failed read has shown its message; writing the grid over the cells then would
    // destroy what the user typed, so the cells keep their texts and marks.
    if (ReadCells()) {
        RefreshCells();
    }
}

void CSolverDlg::OnSetFocusCell(UINT nID) {
    const int k = static_cast<int>(nID) - IDC_CELL_FIRST;
    if (m_bHiding != 0 && m_hidden[k] != 0) {
        m_hidden[k] = 0;
    }
    Invalidate(FALSE);
}
