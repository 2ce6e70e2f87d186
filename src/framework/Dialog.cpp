#include "framework/Dialog.h"

#include "framework/WinApp.h"

namespace {

// Where a window of nSize starts when centred on nFirst..nLast, kept inside the work area.
LONG CentredStart(LONG nFirst, LONG nLast, LONG nSize, LONG nAreaFirst, LONG nAreaLast) {
    LONG nStart = nFirst + (nLast - nFirst - nSize) / 2;
    if (nStart + nSize > nAreaLast) {
        nStart = nAreaLast - nSize;
    }
    return nStart < nAreaFirst ? nAreaFirst : nStart;
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_children() {
    m_pChildren = &m_children;
}

CDialog::~CDialog() {}

INT_PTR CDialog::DoModal() {
    return ::DialogBoxParamA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(m_nIDTemplate),
                             GetModalOwner(), &DialogProc, reinterpret_cast<LPARAM>(this));
}

HWND CDialog::GetModalOwner() const {
    if (m_pParentWnd != nullptr) {
        return m_pParentWnd->GetSafeHwnd();
    }
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pMainWnd == nullptr || pApp->m_pMainWnd == this) {
        return nullptr;
    }
    return pApp->m_pMainWnd->GetSafeHwnd();
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM lParam) {
    // From WM_INITDIALOG on, every message reaches the object through CWnd's window procedure
    // first; what the map leaves goes to the dialog class's procedure (Default), which asks
    // here again: FALSE lets the dialog manager do its default processing.
    if (nMsg != WM_INITDIALOG) {
        return FALSE;
    }
    CDialog* pDlg = reinterpret_cast<CDialog*>(lParam);
    pDlg->Attach(hWnd);
    return pDlg->OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    CentreOverOwner();
    return TRUE;
}

void CDialog::CentreOverOwner() {
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    const bool bOverOwner = hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(bOverOwner ? hOwner : m_hWnd, MONITOR_DEFAULTTONEAREST),
                      &monitor);
    const RECT& rcArea = monitor.rcWork;
    RECT rcCentre = rcArea;
    if (bOverOwner) {
        ::GetWindowRect(hOwner, &rcCentre);
    }
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    const LONG x = CentredStart(rcCentre.left, rcCentre.right, rcDlg.right - rcDlg.left,
                                rcArea.left, rcArea.right);
    const LONG y = CentredStart(rcCentre.top, rcCentre.bottom, rcDlg.bottom - rcDlg.top, rcArea.top,
                                rcArea.bottom);
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// The arguments are those of the message being handled, which Default passes on as it came.
HBRUSH CDialog::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}

void CDialog::EndDialog(int nResult) {
    ::EndDialog(m_hWnd, nResult);
}
