#include "framework/Strings.h"

#include "framework/WinApp.h"

CString::CString() : m_szText() {}

BOOL CString::LoadString(UINT nID) {
    const int nLength = ::LoadStringA(AfxGetInstanceHandle(), nID, m_szText, sizeof m_szText);
    m_szText[nLength > 0 ? nLength : 0] = '\0';
    return nLength > 0;
}

BOOL CString::IsEmpty() const {
    return m_szText[0] == '\0';
}

CString::operator LPCSTR() const {
    return m_szText;
}
