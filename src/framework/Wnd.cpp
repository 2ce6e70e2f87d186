#include "framework/Wnd.h"

#include "framework/ChildPool.h"
#include "framework/DataExchange.h"
#include "framework/WinApp.h"

namespace {

// The window property that leads from a window handle to its object.
const char OBJECT_PROPERTY[] = "FrameworkWindowObject";

} // namespace

CPoint::CPoint(int nX, int nY) {
    x = nX;
    y = nY;
}

CWnd::CWnd()
    : m_hWnd(nullptr), m_pChildren(nullptr), m_pfnSuper(nullptr), m_current(), m_menuSystem() {}

CWnd::~CWnd() {
    // A derived class's child objects are gone by now.
    m_pChildren = nullptr;
    if (m_pfnSuper != nullptr) {
        Detach();
    }
}

HWND CWnd::GetSafeHwnd() const {
    return m_hWnd;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    HWND hChild = ::GetDlgItem(m_hWnd, nID);
    return hChild != nullptr && m_pChildren != nullptr ? m_pChildren->Find(hChild) : nullptr;
}

CWnd* CWnd::GetChildObject(HWND hWnd) const {
    if (hWnd == nullptr) {
        return nullptr;
    }
    if (hWnd == m_hWnd) {
        return const_cast<CWnd*>(this);
    }
    if (m_pChildren == nullptr || !::IsChild(m_hWnd, hWnd)) {
        return nullptr;
    }
    return m_pChildren->Find(hWnd);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::SetWindowText(LPCSTR pszText) {
    ::SetWindowTextA(m_hWnd, pszText);
}

void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, nMsg, wParam, lParam);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
    m_menuSystem.m_hMenu = ::GetSystemMenu(m_hWnd, bRevert);
    return m_menuSystem.m_hMenu != nullptr ? &m_menuSystem : nullptr;
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(LPRECT pRect) const {
    ::GetClientRect(m_hWnd, pRect);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC pfn) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, pfn);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

LRESULT CWnd::Default() {
    if (m_hWnd == nullptr) {
        return 0;
    }
    if (m_pfnSuper == nullptr) {
        return ::DefWindowProcA(m_hWnd, m_current.nMessage, m_current.wParam, m_current.lParam);
    }
    return ::CallWindowProcA(m_pfnSuper, m_hWnd, m_current.nMessage, m_current.wParam,
                             m_current.lParam);
}

void CWnd::OnPaint() {
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}

void CWnd::Attach(HWND hWnd) {
    m_hWnd = hWnd;
    ::SetPropA(hWnd, OBJECT_PROPERTY, this);
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
}

void CWnd::Detach() {
    if (m_hWnd == nullptr) {
        return;
    }
    if (::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProc)) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    ::RemovePropA(m_hWnd, OBJECT_PROPERTY);
    if (m_pChildren != nullptr) {
        m_pChildren->Clear();
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this && pApp->IsRunning()) {
        ::PostQuitMessage(0);
    }
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
}

CWnd* CWnd::FromAttachedHandle(HWND hWnd) {
    return static_cast<CWnd*>(::GetPropA(hWnd, OBJECT_PROPERTY));
}

LRESULT CALLBACK CWnd::WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = FromAttachedHandle(hWnd);
    if (pWnd == nullptr) {
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    if (nMsg == WM_NCDESTROY) {
        const WNDPROC pfnSuper = pWnd->m_pfnSuper;
        pWnd->Detach();
        return ::CallWindowProcA(pfnSuper, hWnd, nMsg, wParam, lParam);
    }
    return pWnd->HandleMessage({nMsg, wParam, lParam});
}

LRESULT CWnd::HandleMessage(const CMessageArgs& args) {
    // A handler may run a nested message loop (a message box, a modal dialog); Default must
    // still see this message when the handler calls it afterwards.
    const CMessageArgs previous = m_current;
    m_current = args;
    LRESULT lResult = 0;
    if (!RouteMessage(args, lResult) && !OfferToApplication(args, lResult)) {
        lResult = Default();
    }
    m_current = previous;
    return lResult;
}

BOOL CWnd::OfferToApplication(const CMessageArgs& args, LRESULT& lResult) const {
    CWinApp* pApp = AfxGetApp();
    if (args.nMessage != WM_COMMAND || pApp == nullptr || pApp->m_pMainWnd != this) {
        return FALSE;
    }
    return pApp->RouteMessage(args, lResult);
}
