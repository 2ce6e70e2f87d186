#include "tests/framework/ProbeDlg.h"

#include "tests/framework/TestResources.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

namespace {

const UINT_PTR WATCHDOG_TIMER = 0xD06;
const UINT WATCHDOG_MS = 10000;

void Log(const char* pszFormat, ...) {
    char szCall[128];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(szCall, sizeof szCall, pszFormat, args);
    va_end(args);
    Calls() += szCall;
    Calls() += ";";
}

} // namespace

std::string& Calls() {
    static std::string s_calls;
    return s_calls;
}

std::string TakeCalls() {
    std::string calls;
    calls.swap(Calls());
    return calls;
}

BEGIN_MESSAGE_MAP(CScriptDlg, CDialog)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_BUTTON_A, OnButtonA)
ON_BN_CLICKED(IDC_BUTTON_B, OnButtonB)
END_MESSAGE_MAP()

CScriptDlg::CScriptDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

INT_PTR CScriptDlg::RunModal(std::function<void()> script) {
    m_script = std::move(script);
    return DoModal();
}

void CScriptDlg::RunInside(std::function<void()> script) {
    // Only the script's own ending gives IDABORT: any other result means that the dialog never
    // initialised, or that the script never ran, and none of its checks were made.
    const INT_PTR nResult = RunModal([this, &script] {
        script();
        EndDialog(IDABORT);
    });
    EXPECT_EQ(IDABORT, nResult) << "the dialog ended without running the script to its end";
}

BOOL CScriptDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetTimer(WATCHDOG_TIMER, WATCHDOG_MS, nullptr);
    if (m_script) {
        m_script();
    }
    return TRUE;
}

void CScriptDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == WATCHDOG_TIMER) {
        EndDialog(TIMED_OUT);
        return;
    }
    Log("timer %u", static_cast<unsigned>(nIDEvent));
    if (m_onTimer) {
        m_onTimer(nIDEvent);
    }
}

void CScriptDlg::OnButtonA() {
    Log("base A");
}

void CScriptDlg::OnButtonB() {
    Log("base B");
}

CSecondBase::CSecondBase() : m_nTag(TAG) {}

CSecondBase::~CSecondBase() {}

void CSecondBase::OnSecondBase() {
    Log("second %d", m_nTag);
}

BEGIN_MESSAGE_MAP(CProbeDlg, CScriptDlg)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_CTLCOLOR()
ON_WM_LBUTTONDOWN()
ON_BN_CLICKED(IDC_BUTTON_B, OnButtonB)
ON_BN_CLICKED(IDC_BUTTON_C, OnSecondBase)
ON_CONTROL(EN_KILLFOCUS, IDC_EDIT_FIRST, OnKillFocusFirst)
ON_CONTROL_RANGE(EN_SETFOCUS, IDC_EDIT_FIRST, IDC_EDIT_LAST, OnSetFocusEdit)
END_MESSAGE_MAP()

CProbeDlg::CProbeDlg()
    : CScriptDlg(IDD_PROBE),
      m_nRadio(-2),
      m_nRadioID(IDC_RADIO_A),
      m_hbrReply(nullptr),
      m_hDragCursor(nullptr),
      m_pColourWnd(nullptr) {}

void CProbeDlg::DoDataExchange(CDataExchange* pDX) {
    Log("exchange %d", pDX->m_bSaveAndValidate);
    DDX_Radio(pDX, m_nRadioID, m_nRadio);
}

void CProbeDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    Log("syscommand %u %ld", nID, static_cast<long>(lParam));
    if (nID != SC_CLOSE) {
        return;
    }
    // Messages handled while this one is, before it is handed on.
    SendMessage(WM_TIMER, 9);
    SendMessage(WM_NULL);
    CScriptDlg::OnSysCommand(nID, lParam);
}

void CProbeDlg::OnPaint() {
    CPaintDC dc(this);
    Log("paint %d", dc.GetSafeHdc() != nullptr);
}

HCURSOR CProbeDlg::OnQueryDragIcon() {
    Log("querydragicon");
    return m_hDragCursor;
}

HBRUSH CProbeDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    m_pColourWnd = pWnd;
    if (pWnd == nullptr) {
        Log("ctlcolor %u null", nCtlColor);
    } else if (pWnd == this) {
        Log("ctlcolor %u self", nCtlColor);
    } else {
        Log("ctlcolor %u %d", nCtlColor, ::GetDlgCtrlID(pWnd->GetSafeHwnd()));
    }
    return m_hbrReply != nullptr ? m_hbrReply : CScriptDlg::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CProbeDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    Log("lbuttondown %u %ld %ld", nFlags, static_cast<long>(point.x), static_cast<long>(point.y));
}

void CProbeDlg::OnButtonB() {
    Log("derived B");
}

void CProbeDlg::OnKillFocusFirst() {
    Log("killfocus first");
}

void CProbeDlg::OnSetFocusEdit(UINT nID) {
    Log("setfocus %u", nID);
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(IDM_APP_COMMAND, OnAppCommand)
ON_COMMAND(IDC_BUTTON_A, OnAppButtonA)
END_MESSAGE_MAP()

CTestApp::CTestApp() : CWinApp("Framework tests") {}

void CTestApp::OnAppCommand() {
    Log("app command");
}

void CTestApp::OnAppButtonA() {
    Log("app A");
}
