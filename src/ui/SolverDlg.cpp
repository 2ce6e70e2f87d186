#include "ui/SolverDlg.h"

namespace {

// The most characters a cell takes from typing and pasting. A cell cannot scroll, so it holds
// no more than fits its width: three digits, nine of the narrowest characters. Past that width
// Wine drops a paste's overflow one character at a time, measuring the whole text again each
// time, and a paste of thousands of digits held the program for minutes. Texts that a program
// sets (WM_SETTEXT) are not bounded by it; the reading takes two characters of any text.
const int CELL_INPUT_LIMIT = 64;

} // namespace

// In the groups and order of the handlers' declarations.
BEGIN_MESSAGE_MAP(CSolverDlg, CDialog)
// Window life
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_LBUTTONDOWN()
// Cell display and hidden-solution mode
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_HIDE_SOLUTION, OnHideSolution)
ON_CONTROL_RANGE(EN_SETFOCUS, IDC_CELL_FIRST, IDC_CELL_LAST, OnSetFocusCell)
// Commands and the timer
ON_WM_SYSCOMMAND()
ON_WM_TIMER()
ON_BN_CLICKED(IDC_STEP, OnStepIt)
ON_BN_CLICKED(IDC_SOLVE, OnSolve)
ON_BN_CLICKED(IDC_CLEAR, OnClear)
ON_BN_CLICKED(IDC_INFO, OnInfo)
END_MESSAGE_MAP()

CSolverDlg::CSolverDlg(CWnd* pParent)
    : CDialog(IDD_MAIN, pParent),
      m_nSpeed(-1),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_marks{},
      m_bHiding(0),
      m_hidden{},
      m_nTimer(0),
      m_nBoxesOpen(0) {}

CSolverDlg::~CSolverDlg() {}

void CSolverDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SPEED_SLOW, m_nSpeed);
}

BOOL CSolverDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_nDepth = 0;
    for (std::int32_t& nMark : m_marks) {
        nMark = MARK_NONE;
    }
    m_brRed.Attach(::CreateSolidBrush(COLOUR_LIGHT_RED));
    m_brYellow.Attach(::CreateSolidBrush(COLOUR_LIGHT_YELLOW));
    m_brGreen.Attach(::CreateSolidBrush(COLOUR_LIGHT_GREEN));

    GetDlgItem(IDC_PROGRESS)->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(PROGRESS_EMPTY, GRID_CELLS));
    SetProgressPos(PROGRESS_EMPTY);

    m_nSpeed = 1;
    UpdateData(FALSE);
    for (int k = 0; k < GRID_CELLS; ++k) {
        m_cells[k].SetWnd(GetDlgItem(IDC_CELL_FIRST + k));
        ::SendMessageA(m_cells[k].GetHwnd(), EM_LIMITTEXT, CELL_INPUT_LIMIT, 0);
    }
    UpdateData(TRUE); // reads "Medium" back: m_nSpeed holds what the buttons show from now on
    Invalidate(TRUE);

    for (std::int32_t& nHidden : m_hidden) {
        nHidden = 0;
    }
    m_bHiding = 0;
    return TRUE;
}

void CSolverDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = ::GetSystemMetrics(SM_CXICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(&rect);
    const int x = (rect.right - rect.left - cxIcon + 1) / 2;
    const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CSolverDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

void CSolverDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    CDialog::OnLButtonDown(nFlags, point);
}
