#include "ui/SolverDlg.h"

void CSolverDlg::ReadCellText(int k, CellText& szText) const {
    szText[0] = '\0';
    ::GetWindowTextA(m_cells[k].GetHwnd(), szText, sizeof szText);
}

int CSolverDlg::ReadCells() {
    CellText aszTexts[GRID_CELLS];
    const char* apszTexts[GRID_CELLS];
    for (int k = 0; k < GRID_CELLS; ++k) {
        ReadCellText(k, aszTexts[k]);
        apszTexts[k] = aszTexts[k];
    }
    EntryError error;
    if (!ParseCellTexts(apszTexts, m_grid, error)) {
        ShowMessage(error.szMessage, MB_ICONERROR);
        return 0;
    }
    return 1;
}

int CSolverDlg::CheckDuplicates() {
    EntryError error;
    if (!FindDuplicate(m_grid, error)) {
        ShowMessage(error.szMessage, MB_ICONERROR);
        return 0;
    }
    return 1;
}
