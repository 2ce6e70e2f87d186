// The window objects a dialog hands out for its controls, in fixed storage.
#pragma once

#include "framework/Wnd.h"

class CChildPool {
public:
    // Room for every control of the largest dialog, with headroom.
    static constexpr int CAPACITY = 128;

    CChildPool();

    // The object for hWnd, taking a free one the first time; null for a null handle or when
    // all are taken.
    CWnd* Find(HWND hWnd);
    // Forgets every handle; the objects stay, without a window.
    void Clear();

private:
    CWnd m_wnds[CAPACITY];
    int m_nUsed;
};
