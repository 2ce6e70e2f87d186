// Map rows for window messages, each unpacking its message for a typed handler.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/Gdi.h"
#include "framework/Wnd.h"

namespace MessageThunks {

template <class T, auto pmf> LRESULT SysCommand(CCmdTarget* pTarget, const CMessageArgs& args) {
    (static_cast<T*>(pTarget)->*pmf)(static_cast<UINT>(args.wParam), args.lParam);
    return 0;
}

template <class T, auto pmf> LRESULT Timer(CCmdTarget* pTarget, const CMessageArgs& args) {
    (static_cast<T*>(pTarget)->*pmf)(static_cast<UINT_PTR>(args.wParam));
    return 0;
}

template <class T, auto pmf> LRESULT MouseButton(CCmdTarget* pTarget, const CMessageArgs& args) {
    // Coordinates are signed: left of or above the client area while the mouse is captured.
    const CPoint point(static_cast<short>(LOWORD(args.lParam)),
                       static_cast<short>(HIWORD(args.lParam)));
    (static_cast<T*>(pTarget)->*pmf)(static_cast<UINT>(args.wParam), point);
    return 0;
}

template <class T, auto pmf> LRESULT QueryDragIcon(CCmdTarget* pTarget, const CMessageArgs&) {
    return reinterpret_cast<LRESULT>((static_cast<T*>(pTarget)->*pmf)());
}

template <class T, auto pmf> LRESULT CtlColor(CCmdTarget* pTarget, const CMessageArgs& args) {
    T* pThis = static_cast<T*>(pTarget);
    CDC dc(reinterpret_cast<HDC>(args.wParam));
    CWnd* pControl = pThis->GetChildObject(reinterpret_cast<HWND>(args.lParam));
    // WM_CTLCOLORMSGBOX .. WM_CTLCOLORSTATIC are consecutive, as are CTLCOLOR_MSGBOX ..
    // CTLCOLOR_STATIC.
    const UINT nCtlColor = args.nMessage - WM_CTLCOLORMSGBOX;
    return reinterpret_cast<LRESULT>((pThis->*pmf)(&dc, pControl, nCtlColor));
}

} // namespace MessageThunks

#define FRAMEWORK_ON_MESSAGE(nMessage, thunk, memberFxn)                                           \
    {nMessage, 0, 0, 0, &MessageThunks::thunk<ThisClass, &ThisClass::memberFxn>},

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND() FRAMEWORK_ON_MESSAGE(WM_SYSCOMMAND, SysCommand, OnSysCommand)

// void OnPaint()
#define ON_WM_PAINT() FRAMEWORK_ON_MESSAGE(WM_PAINT, NoArgs, OnPaint)

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON() FRAMEWORK_ON_MESSAGE(WM_QUERYDRAGICON, QueryDragIcon, OnQueryDragIcon)

// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)   — every WM_CTLCOLORxxx message;
// nCtlColor is CTLCOLOR_MSGBOX .. CTLCOLOR_STATIC as Windows chose the message
#define ON_WM_CTLCOLOR() FRAMEWORK_ON_MESSAGE(WM_CTLCOLOR, CtlColor, OnCtlColor)

// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() FRAMEWORK_ON_MESSAGE(WM_TIMER, Timer, OnTimer)

// void OnLButtonDown(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDOWN() FRAMEWORK_ON_MESSAGE(WM_LBUTTONDOWN, MouseButton, OnLButtonDown)
