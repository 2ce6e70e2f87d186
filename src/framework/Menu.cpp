#include "framework/Menu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR pszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, pszNewItem);
}
