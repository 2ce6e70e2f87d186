#include "framework/DataExchange.h"

#include "framework/Wnd.h"

namespace {

bool IsRadioButton(HWND hWnd) {
    return (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool StartsGroup(HWND hWnd) {
    return (::GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP) != 0;
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE) {}

void CDataExchange::Fail() {
    m_bFailed = TRUE;
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hFirst = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hFirst == nullptr) {
        pDX->Fail();
        return;
    }
    int nChecked = -1;
    int nIndex = 0;
    // The controls of a group follow each other in the dialog's child order.
    for (HWND hWnd = hFirst; hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != hFirst && StartsGroup(hWnd)) {
            break;
        }
        if (!IsRadioButton(hWnd)) {
            continue;
        }
        if (!pDX->m_bSaveAndValidate) {
            const WPARAM nCheck = nIndex == value ? BST_CHECKED : BST_UNCHECKED;
            ::SendMessageA(hWnd, BM_SETCHECK, nCheck, 0);
        } else if (nChecked < 0 && ::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            nChecked = nIndex;
        }
        ++nIndex;
    }
    if (pDX->m_bSaveAndValidate) {
        value = nChecked;
    }
}
