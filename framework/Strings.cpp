#include "framework/Strings.h"

#include "framework/WinApp.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CString::CString() : m_szText(), m_nLength(0) {}

CString::CString(LPCSTR pszText) : CString() {
    Assign(pszText);
}

void CString::Assign(LPCSTR pszText) {
    if (pszText == nullptr) {
        pszText = "";
    }
    const std::size_t nLength = std::strlen(pszText);
    m_nLength = static_cast<int>(nLength < MAX_CHARS ? nLength : MAX_CHARS);
    std::memcpy(m_szText, pszText, static_cast<std::size_t>(m_nLength));
    m_szText[m_nLength] = '\0';
}

BOOL CString::LoadString(UINT nID) {
    const int nLength = ::LoadStringA(AfxGetInstanceHandle(), nID, m_szText, sizeof m_szText);
    m_nLength = nLength > 0 ? nLength : 0;
    m_szText[m_nLength] = '\0';
    return m_nLength > 0;
}

void CString::Format(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    const int nWanted = std::vsnprintf(m_szText, sizeof m_szText, pszFormat, args);
    va_end(args);
    if (nWanted < 0) {
        m_szText[0] = '\0';
    }
    m_nLength = static_cast<int>(std::strlen(m_szText));
}

BOOL CString::IsEmpty() const {
    return m_nLength == 0;
}

int CString::GetLength() const {
    return m_nLength;
}

CString::operator LPCSTR() const {
    return m_szText;
}
