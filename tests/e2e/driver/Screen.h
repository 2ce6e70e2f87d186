// What the display shows, read back pixel by pixel.
#pragma once

#include <windows.h>

namespace e2e {

// Has hWnd and its children paint what is pending now. For another thread's window the paint
// messages are sent, so this returns after the painting.
void PaintNow(HWND hWnd);

// The colour at a screen point, read until two reads in a row agree, so that a paint still in
// progress is not taken for the result; fails if the display does not settle.
COLORREF StablePixel(POINT point);

} // namespace e2e
