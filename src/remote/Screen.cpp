#include "remote/Screen.h"

#include "remote/Wait.h"
#include "remote/Window.h"

#include <cstdio>

namespace remote {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t nValue, int nBytes) {
    for (int i = 0; i < nBytes; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(nValue >> (8 * i)));
    }
}

// The rectangle's pixels, row by row from the top, as COLORREF.
std::vector<COLORREF> CopyScreen(const RECT& rect) {
    const int nWidth = rect.right - rect.left;
    const int nHeight = rect.bottom - rect.top;
    const HDC hScreen = ::GetDC(nullptr);
    const HDC hMemory = ::CreateCompatibleDC(hScreen);
    const HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    const HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, nWidth, nHeight, hScreen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(hMemory, hOld);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bgrx(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight));
    const int nRows = ::GetDIBits(hMemory, hBitmap, 0, static_cast<UINT>(nHeight), bgrx.data(),
                                  &info, DIB_RGB_COLORS);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
    if (nRows != nHeight) {
        Fail("expected to copy " + std::to_string(nHeight) + " rows of the display, saw " +
             std::to_string(nRows));
    }
    // A 32-bit DIB holds 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    std::vector<COLORREF> pixels(bgrx.size());
    for (size_t i = 0; i < bgrx.size(); ++i) {
        pixels[i] = RGB(GetBValue(bgrx[i]), GetGValue(bgrx[i]), GetRValue(bgrx[i]));
    }
    return pixels;
}

void PaintIfPending(HWND hWnd) {
    if (::GetUpdateRect(hWnd, nullptr, FALSE)) {
        SendTimed(hWnd, WM_PAINT);
    }
}

BOOL CALLBACK AddChild(HWND hChild, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hChild);
    return TRUE;
}

} // namespace

// RedrawWindow with RDW_UPDATENOW would send these paints to another process's window with no
// bound on the wait: a program that hangs would hold the caller for good. The same paints, the
// window first and then its children, each sent with the bound of every other call (and not
// from inside the enumeration, which a failure could not leave by its exception).
void PaintNow(HWND hWnd) {
    std::vector<HWND> children;
    ::EnumChildWindows(hWnd, AddChild, reinterpret_cast<LPARAM>(&children));
    PaintIfPending(hWnd);
    for (HWND hChild : children) {
        PaintIfPending(hChild);
    }
}

COLORREF StablePixel(POINT point) {
    const HDC hScreen = ::GetDC(nullptr);
    COLORREF crLast = ::GetPixel(hScreen, point.x, point.y);
    COLORREF crNow = CLR_INVALID;
    const bool bSettled = WaitUntil([&] {
        ::Sleep(SETTLE_MS);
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

CScreenImage::CScreenImage(const RECT& rect) : m_rect(rect), m_pixels(CopyScreen(rect)) {
    const bool bSettled = WaitUntil([this] {
        // Wine copies what a program painted to the display lazily, so a copy taken too soon
        // can repeat the old picture: only copies far enough apart count as agreeing.
        ::Sleep(SETTLE_MS);
        std::vector<COLORREF> again = CopyScreen(m_rect);
        const bool bSame = again == m_pixels;
        m_pixels.swap(again);
        return bSame;
    });
    if (!bSettled) {
        Fail("expected the display to settle within " + std::to_string(TIMEOUT_MS) +
             " ms, saw it still changing");
    }
}

COLORREF CScreenImage::Pixel(POINT point) const {
    if (!::PtInRect(&m_rect, point)) {
        Fail("expected a point inside the copied rectangle, saw (" + std::to_string(point.x) +
             ", " + std::to_string(point.y) + ")");
    }
    const auto nWidth = static_cast<size_t>(m_rect.right - m_rect.left);
    return m_pixels[static_cast<size_t>(point.y - m_rect.top) * nWidth +
                    static_cast<size_t>(point.x - m_rect.left)];
}

// The two headers, then the rows from the bottom up, each padded to a multiple of four bytes.
std::vector<std::uint8_t> BitmapFile(const CScreenImage& image) {
    const RECT& rect = image.Rect();
    const auto nWidth = static_cast<std::uint32_t>(rect.right - rect.left);
    const auto nHeight = static_cast<std::uint32_t>(rect.bottom - rect.top);
    const std::uint32_t nRowBytes = (3 * nWidth + 3) / 4 * 4;
    const std::uint32_t nHeaders = 14 + 40;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    PutLittleEndian(bytes, nHeaders + nRowBytes * nHeight, 4);
    PutLittleEndian(bytes, 0, 4); // reserved
    PutLittleEndian(bytes, nHeaders, 4);
    PutLittleEndian(bytes, 40, 4); // BITMAPINFOHEADER
    PutLittleEndian(bytes, nWidth, 4);
    PutLittleEndian(bytes, nHeight, 4);
    PutLittleEndian(bytes, 1, 2);  // planes
    PutLittleEndian(bytes, 24, 2); // bits per pixel
    PutLittleEndian(bytes, BI_RGB, 4);
    PutLittleEndian(bytes, nRowBytes * nHeight, 4);
    PutLittleEndian(bytes, 3780, 4); // 96 dpi, in pixels per metre
    PutLittleEndian(bytes, 3780, 4);
    PutLittleEndian(bytes, 0, 4); // colours used
    PutLittleEndian(bytes, 0, 4); // colours important
    for (LONG y = rect.bottom - 1; y >= rect.top; --y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            const COLORREF cr = image.Pixel({x, y});
            bytes.push_back(GetBValue(cr));
            bytes.push_back(GetGValue(cr));
            bytes.push_back(GetRValue(cr));
        }
        bytes.resize(bytes.size() + (nRowBytes - 3 * nWidth), 0);
    }
    return bytes;
}

void WriteBitmap(const CScreenImage& image, const std::string& strPath) {
    const std::vector<std::uint8_t> bytes = BitmapFile(image);
    FILE* pFile = std::fopen(strPath.c_str(), "wb");
    const size_t nWritten = pFile ? std::fwrite(bytes.data(), 1, bytes.size(), pFile) : 0;
    const bool bClosed = pFile && std::fclose(pFile) == 0;
    if (nWritten != bytes.size() || !bClosed) {
        Fail("expected to write " + std::to_string(bytes.size()) + " bytes to " + strPath +
             ", wrote " + std::to_string(nWritten));
    }
}

} // namespace remote
