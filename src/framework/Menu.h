// Menus owned by Windows (the system menu): a CMenu only refers to one, it never destroys it.
#pragma once

#include "framework/Platform.h"

class CMenu {
public:
    constexpr CMenu() : m_hMenu(nullptr) {}
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR pszNewItem = nullptr);

    HMENU m_hMenu;
};
