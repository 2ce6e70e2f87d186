#include "framework/Menu.h"

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (hMenu == nullptr) {
        return nullptr;
    }
    // Windows owns the menu; the wrapper holds nothing but the handle, so one, reused,
    // suffices for the one thread that runs the windows.
    static CMenu s_menu;
    s_menu.m_hMenu = hMenu;
    return &s_menu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR pszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, pszNewItem);
}
