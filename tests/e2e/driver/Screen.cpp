#include "driver/Screen.h"

#include "driver/Wait.h"

#include <cstdio>

namespace e2e {

void PaintNow(HWND hWnd) {
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

COLORREF StablePixel(POINT point) {
    const HDC hScreen = ::GetDC(nullptr);
    COLORREF crLast = ::GetPixel(hScreen, point.x, point.y);
    COLORREF crNow = CLR_INVALID;
    const bool bSettled = WaitUntil([&] {
        crNow = ::GetPixel(hScreen, point.x, point.y);
        const bool bSame = crNow == crLast;
        crLast = crNow;
        return bSame;
    });
    ::ReleaseDC(nullptr, hScreen);
    if (!bSettled) {
        char szMsg[128];
        std::snprintf(szMsg, sizeof szMsg,
                      "expected the pixel at (%ld, %ld) to settle, saw it still changing (0x%06lX)",
                      point.x, point.y, crNow);
        Fail(szMsg);
    }
    return crNow;
}

} // namespace e2e
