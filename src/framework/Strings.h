// A short text of fixed capacity, kept inside the object.
#pragma once

#include "framework/Platform.h"

class CString {
public:
    static constexpr int MAX_CHARS = 255;

    CString();

    // The string nID of the application's string table, cut to MAX_CHARS; FALSE and empty when
    // it has none.
    BOOL LoadString(UINT nID);

    BOOL IsEmpty() const;
    operator LPCSTR() const;

private:
    char m_szText[MAX_CHARS + 1];
};
