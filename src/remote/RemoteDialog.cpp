#include "remote/RemoteDialog.h"

#include "remote/Wait.h"
#include "remote/Window.h"

#include <commctrl.h>

namespace remote {

namespace {

BOOL CALLBACK AddControl(HWND hWnd, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

} // namespace

bool IsPushButton(HWND hWnd) {
    const DWORD dwType = StyleOf(hWnd) & BS_TYPEMASK;
    return IsClass(hWnd, "Button") && (dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON);
}

CRemoteDialog::CRemoteDialog(HWND hDlg) : m_hDlg(hDlg) {
    ::EnumChildWindows(hDlg, AddControl, reinterpret_cast<LPARAM>(&m_controls));
}

HWND CRemoteDialog::Item(int nId) const {
    std::string strIds;
    for (HWND hControl : m_controls) {
        if (IdOf(hControl) == nId) {
            return hControl;
        }
        strIds += " " + std::to_string(IdOf(hControl));
    }
    Fail("expected a control with id " + std::to_string(nId) + " in " + Describe(m_hDlg) +
         ", saw ids:" + strIds);
}

std::string CRemoteDialog::Text(int nId) const {
    return TextOf(Item(nId));
}

void CRemoteDialog::SetText(int nId, const std::string& strText) const {
    SetTextOf(Item(nId), strText);
}

int CRemoteDialog::Check(int nId) const {
    return static_cast<int>(SendTimed(Item(nId), BM_GETCHECK));
}

void CRemoteDialog::SetCheck(int nId, int nCheck) const {
    SendTimed(Item(nId), BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

int CRemoteDialog::ProgressPos(int nId) const {
    return static_cast<int>(SendTimed(Item(nId), PBM_GETPOS));
}

std::pair<int, int> CRemoteDialog::ProgressRange(int nId) const {
    // With no PBRANGE (a pointer would not cross the process boundary) PBM_GETRANGE answers
    // one limit: the minimum for TRUE, the maximum for FALSE.
    const HWND hBar = Item(nId);
    return {static_cast<int>(SendTimed(hBar, PBM_GETRANGE, TRUE)),
            static_cast<int>(SendTimed(hBar, PBM_GETRANGE, FALSE))};
}

HWND CRemoteDialog::Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(m_hDlg, nullptr), &info)) {
        Fail("expected to read the focus of " + Describe(m_hDlg) + "'s thread, saw error " +
             std::to_string(::GetLastError()));
    }
    return info.hwndFocus;
}

bool CRemoteDialog::ShowsIcon() const {
    for (HWND hControl : m_controls) {
        if (IsClass(hControl, "Static") && (StyleOf(hControl) & SS_TYPEMASK) == SS_ICON &&
            SendTimed(hControl, STM_GETICON) != 0) {
            return true;
        }
    }
    return false;
}

std::vector<int> CRemoteDialog::ButtonIds() const {
    std::vector<int> ids;
    for (HWND hControl : m_controls) {
        if (IsPushButton(hControl)) {
            ids.push_back(IdOf(hControl));
        }
    }
    return ids;
}

void CRemoteDialog::Click(int nId) const {
    const HWND hButton = Item(nId);
    PostTo(m_hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
}

void CRemoteDialog::SysCommand(WPARAM nCommand, LPARAM lParam) const {
    PostTo(m_hDlg, WM_SYSCOMMAND, nCommand, lParam);
}

void CRemoteDialog::PressKey(HWND hTarget, UINT nVirtualKey) const {
    const UINT nScanCode = ::MapVirtualKeyA(nVirtualKey, MAPVK_VK_TO_VSC);
    PostTo(hTarget, WM_KEYDOWN, nVirtualKey, static_cast<LPARAM>((nScanCode << 16) | 1));
}

void CRemoteDialog::NextControl(bool bBackwards) const {
    PostTo(m_hDlg, WM_NEXTDLGCTL, bBackwards ? 1 : 0, FALSE);
}

void CRemoteDialog::FocusControl(HWND hControl) const {
    PostTo(m_hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hControl), TRUE);
}

void CRemoteDialog::WaitIdle() const {
    SendTimed(m_hDlg, WM_NULL);
}

} // namespace remote
