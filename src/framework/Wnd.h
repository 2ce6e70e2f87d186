// A window object: a C++ object attached to one window handle.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Menu.h"
#include "framework/Platform.h"

class CChildPool;
class CDataExchange;

class CPoint : public POINT {
public:
    CPoint(int nX, int nY);
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd;

    HWND GetSafeHwnd() const; // null while the object has no window

    // The object for child control nID: the same object on every call for as long as the
    // window exists; null if there is no such control. Only dialogs keep child objects.
    CWnd* GetDlgItem(int nID) const;
    // The object for this window or one of its descendants, as GetDlgItem gives it; null if
    // hWnd is neither.
    CWnd* GetChildObject(HWND hWnd) const;

    // Builds a CDataExchange and calls DoDataExchange; FALSE if the exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    void SetWindowText(LPCSTR pszText);
    void Invalidate(BOOL bErase = TRUE);
    LRESULT SendMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The window's own system menu, valid as long as this object; null if it has none.
    CMenu* GetSystemMenu(BOOL bRevert);
    BOOL IsIconic() const;
    void GetClientRect(LPRECT pRect) const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC pfn);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Default processing of the message now being handled, by the window's own class.
    LRESULT Default();

protected:
    // Default handlers, for a derived handler to hand its message on.
    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);

    // Binds the object to hWnd and routes every later message of the window through the
    // message map first. Undone when the window is destroyed.
    void Attach(HWND hWnd);

    CChildPool* m_pChildren; // where GetDlgItem keeps its objects; null for a plain window

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    static CWnd* FromAttachedHandle(HWND hWnd);
    LRESULT HandleMessage(const CMessageArgs& args);
    BOOL OfferToApplication(const CMessageArgs& args, LRESULT& lResult) const;
    void Detach();

    WNDPROC m_pfnSuper;     // the window procedure Default hands messages to
    CMessageArgs m_current; // the message being handled, for Default
    CMenu m_menuSystem;
};
