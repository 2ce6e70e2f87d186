#pragma once

#include "engine/CellMark.h"
#include "engine/SteppingSearch.h"
#include "framework/Framework.h"
#include "puzzle/CellEntry.h"
#include "res/resource.h"
#include "ui/CellLink.h"

// Cell background colours (COLORREF).
const COLORREF COLOUR_LIGHT_RED = 0x8080FF;
const COLORREF COLOUR_LIGHT_YELLOW = 0x80FFFF;
const COLORREF COLOUR_LIGHT_GREEN = 0x80FF80;

// The progress bar runs from this position, no cell filled, to GRID_CELLS.
const int PROGRESS_EMPTY = 1;

// The most boxes of the program open at once. A message box has no owner, so the dialog stays
// usable under it, and each box runs its message loop inside the handler that opened it: every
// box opened from under another nests one more loop on the one thread's stack, and a flood of
// clicks or ticks would overflow it. No user needs this many; at the bound, a command, tick or
// click that could open one more box does nothing at all.
const int MAX_OPEN_BOXES = 32;

// The main dialog: the 9x9 cells, the commands, and the search it animates.
class CSolverDlg : public CDialog, public CSteppingSearch {
public:
    explicit CSolverDlg(CWnd* pParent = nullptr);
    virtual ~CSolverDlg();

    // A message box of the program: no owner window, the caption "Nonagrid". (Boxes.cpp)
    int ShowMessage(const char* pszText, UINT nType);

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

    // The boxes of the program and how many are open at once (Boxes.cpp)
    int HasRoomForBox() const; // 1 while fewer than MAX_OPEN_BOXES are open
    void RunBox(CDialog& box); // the About or Info box, unless MAX_OPEN_BOXES are open

    // Commands and the timer (Commands.cpp)
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnStepIt(); // the hidden "Step it" button, and every tick: one step of the search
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
    std::int32_t m_nBoxesOpen;
    CBrush m_brRed;
    CBrush m_brYellow;
    CBrush m_brGreen;
};
