#include "ui/CellLink.h"

CCellLink::CCellLink() : m_pWnd(nullptr) {}

CCellLink::~CCellLink() {}

void CCellLink::SetWnd(CWnd* pWnd) {
    m_pWnd = pWnd;
}

HWND CCellLink::GetHwnd() const {
    return m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
}
