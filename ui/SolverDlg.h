#pragma once

#include "engine/CellMark.h"
#include "engine/SteppingSearch.h"
#include "entry/CellEntry.h"
#include "framework/Framework.h"
#include "res/resource.h"
#include "ui/CellLink.h"

// Cell background colours (COLORREF).
const COLORREF COLOUR_LIGHT_RED = 0x8080FF;
const COLORREF COLOUR_LIGHT_YELLOW = 0x80FFFF;
const COLORREF COLOUR_LIGHT_GREEN = 0x80FF80;

// The progress bar runs from this position, no cell filled, to GRID_CELLS.
const int PROGRESS_EMPTY = 1;

// The main dialog: the 9x9 cells, the commands, and the search it animates.
class CSolverDlg : public CDialog, public CSteppingSearch {
public:
    explicit CSolverDlg(CWnd* pParent = nullptr);
    virtual ~CSolverDlg();

    // A message box of the program: no owner window, the caption "Nonagrid".
    static int ShowMessage(const char* pszText, UINT nType);

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Window life (SolverDlg.cpp)
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnLButtonDown(UINT nFlags, CPoint point);

    // Cell display and hidden-solution mode (CellDisplay.cpp)
    void RefreshCells() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHideSolution();
    void OnSetFocusCell(UINT nID);

    // Reading and checking the cells (CellReading.cpp)
    int ReadCells() override;
    int CheckDuplicates() override;

    // Commands and the timer (Commands.cpp)
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    // The search's OnStep answers the hidden "Step it" button, as a timer tick does.
    void OnSolve();
    void OnClear();
    void OnInfo();

    // What the search needs of the window (Commands.cpp)
    void ReadControls() override;
    void SetProgressPos(int nPos) override; // every move of the progress bar
    void StopTimer() override;
    void ShowOutcome(const char* pszText) override;

private:
    typedef char CellText[CELL_TEXT_CHARS + 1];

    void ReadCellText(int k, CellText& szText) const;
    int FindCell(HWND hWnd) const;

    std::int32_t m_nSpeed;
    HICON m_hIcon;
    std::int32_t m_marks[GRID_CELLS];
    CCellLink m_cells[GRID_CELLS];
    std::int32_t m_bHiding;
    std::int32_t m_hidden[GRID_CELLS];
    UINT_PTR m_nTimer;
    CBrush m_brRed;
    CBrush m_brYellow;
    CBrush m_brGreen;
};
