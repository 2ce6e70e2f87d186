#pragma once

#include "framework/Framework.h"

// Ties one grid cell to its edit box. The window object belongs to the dialog, not the link.
class CCellLink {
public:
    CCellLink();
    virtual ~CCellLink();

    void SetWnd(CWnd* pWnd);
    // The edit box's window handle, or null while the link is unbound.
    HWND GetHwnd() const;

private:
    CWnd* m_pWnd;
};
