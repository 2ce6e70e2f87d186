// What the display shows, read back pixel by pixel.
#pragma once

#include <windows.h>

#include <vector>

namespace e2e {

// Has hWnd and its children paint what is pending now. For another thread's window the paint
// messages are sent, so this returns after the painting.
void PaintNow(HWND hWnd);

// The colour at a screen point, read until two reads in a row agree, so that a paint still in
// progress is not taken for the result; fails if the display does not settle.
COLORREF StablePixel(POINT point);

// A rectangle of the display copied at one moment, so that many pixels can be read from it
// without a round trip to the display for each.
class CScreenImage {
public:
    // Copies the screen rectangle rect until two copies in a row agree (see StablePixel);
    // fails if the display does not settle.
    explicit CScreenImage(const RECT& rect);
    virtual ~CScreenImage() = default;

    const RECT& Rect() const { return m_rect; }
    // The colour at a screen point inside Rect().
    COLORREF Pixel(POINT point) const;

private:
    RECT m_rect;
    std::vector<COLORREF> m_pixels;
};

} // namespace e2e
