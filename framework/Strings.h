// A short text of fixed capacity, kept inside the object.
#pragma once

#include "framework/Platform.h"

class CString {
public:
    static constexpr int MAX_CHARS = 255;

    CString();
    CString(LPCSTR pszText); // a null pointer gives the empty text

    // The string nID of the application's string table; FALSE and empty when it has none.
    BOOL LoadString(UINT nID);
    // printf-style; output beyond MAX_CHARS is cut off.
#ifdef __MINGW_PRINTF_FORMAT
    __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)))
#endif
    void
    Format(LPCSTR pszFormat, ...);

    BOOL IsEmpty() const;
    int GetLength() const;
    operator LPCSTR() const;

private:
    void Assign(LPCSTR pszText);

    char m_szText[MAX_CHARS + 1];
    int m_nLength;
};
