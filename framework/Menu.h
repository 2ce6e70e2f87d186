// Menus owned by Windows (the system menu): a CMenu only refers to one, it never destroys it.
#pragma once

#include "framework/Platform.h"

class CMenu {
public:
    constexpr CMenu() : m_hMenu(nullptr) {}
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // A wrapper for hMenu that stays valid until the next FromHandle call: use it at
    // once, do not keep it; the windows run on one thread. Null for a null handle. (A window's
    // system menu has a wrapper of its own, see CWnd::GetSystemMenu.)
    static CMenu* FromHandle(HMENU hMenu);

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR pszNewItem = nullptr);

    HMENU m_hMenu;
};
