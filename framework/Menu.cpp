#include "framework/Menu.h"

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (hMenu == nullptr) {
        return nullptr;
    }
    // Windows owns the menu; the wrapper holds nothing but the handle, so one per thread,
    // reused, suffices.
    static thread_local CMenu s_menu;
    s_menu.m_hMenu = hMenu;
    return &s_menu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR pszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, pszNewItem);
}
