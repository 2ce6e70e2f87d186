#include "framework/Gdi.h"

#include "framework/Wnd.h"

CDC::CDC() : m_hDC(nullptr) {}

CDC::CDC(HDC hDC) : m_hDC(hDC) {}

CDC::~CDC() {}

HDC CDC::GetSafeHdc() const {
    return m_hDC;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->GetSafeHwnd()) {
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
}

CGdiObject::CGdiObject() : m_hObject(nullptr) {}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr) {
        return FALSE;
    }
    if (hObject != m_hObject) {
        DeleteObject();
        m_hObject = hObject;
    }
    return TRUE;
}

BOOL CGdiObject::DeleteObject() {
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject != nullptr ? ::DeleteObject(hObject) : FALSE;
}

CBrush::operator HBRUSH() const {
    return static_cast<HBRUSH>(m_hObject);
}
