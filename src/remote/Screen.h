// What the display shows, read back pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace remote {

// Has hWnd and its children paint what is pending now. The paint messages are sent, each
// bounded as SendTimed is, so this returns after the painting or fails.
void PaintNow(HWND hWnd);

// The colour at a screen point, read until two reads SETTLE_MS apart agree, so that a paint
// still on its way is not taken for the result; fails if the display does not settle.
COLORREF StablePixel(POINT point);

// How far apart two reads of the display must be to count as agreeing: Wine hands a program's
// painting on to the display some time after the painting ends, so two reads in quick
// succession can both still show the old picture.
constexpr DWORD SETTLE_MS = 60;

// A rectangle of the display copied at one moment, so that many pixels can be read from it
// without a round trip to the display for each.
class CScreenImage {
public:
    // Copies the screen rectangle rect until two copies SETTLE_MS apart agree;
    // fails if the display does not settle.
    explicit CScreenImage(const RECT& rect);

    const RECT& Rect() const { return m_rect; }
    // The colour at a screen point inside Rect().
    COLORREF Pixel(POINT point) const;

private:
    RECT m_rect;
    std::vector<COLORREF> m_pixels;
};

// The image as a 24-bit Windows bitmap file, which ImageMagick reads as well as Windows does.
std::vector<std::uint8_t> BitmapFile(const CScreenImage& image);
// Writes BitmapFile(image) to strPath; fails if it cannot.
void WriteBitmap(const CScreenImage& image, const std::string& strPath);

} // namespace remote
