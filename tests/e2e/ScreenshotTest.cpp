// Not checks: pictures of the main window for the documentation, as it opens and in the middle
// of a solve. run-e2e --screenshots sets NONAGRID_SHOT_DIR; each test writes its picture there
// as NAME.bmp, which run-e2e turns into NAME.png.
#include "SolvingTest.h"
#include "remote/Screen.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t nValue, int nBytes) {
    for (int i = 0; i < nBytes; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(nValue >> (8 * i)));
    }
}

// The image as a 24-bit Windows bitmap file: the two headers, then the rows from the bottom
// up, each padded to a multiple of four bytes.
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

} // namespace

class Screenshot : public CSolvingTest {
protected:
    void SetUp() override {
        if (ShotDir().empty()) {
            GTEST_SKIP() << "NONAGRID_SHOT_DIR is not set (run-e2e --screenshots sets it)";
        }
        CSolvingTest::SetUp();
    }

    static std::string ShotDir() {
        const char* pszDir = std::getenv("NONAGRID_SHOT_DIR");
        return pszDir != nullptr ? pszDir : "";
    }

    // Writes the main window, as the display shows it once its painting is done, to
    // NAME.bmp in the picture folder.
    void TakeShot(const char* pszName) const {
        // The window is the active one; the picture shows it as it is.
        Session().ShowCaptionActive();
        const std::vector<std::uint8_t> bytes = BitmapFile(WindowImage());
        const std::string strPath = ShotDir() + "\\" + pszName + ".bmp";
        FILE* pFile = std::fopen(strPath.c_str(), "wb");
        ASSERT_NE(nullptr, pFile) << "cannot write " << strPath;
        const size_t nWritten = std::fwrite(bytes.data(), 1, bytes.size(), pFile);
        const bool bClosed = std::fclose(pFile) == 0;
        ASSERT_TRUE(nWritten == bytes.size() && bClosed)
            << "expected to write " << bytes.size() << " bytes to " << strPath << ", wrote "
            << nWritten;
    }
};

TEST_F(Screenshot, FreshWindow) {
    TakeShot("main-window");
}

// The worked example after its eighth step: the search has just fallen back and emptied the
// light red (0,5), the other cells are light green and the bar stands at 48 of 81.
TEST_F(Screenshot, Solving) {
    StartStepping(Puzzle("worked-example"));
    for (int nStep = 1; nStep <= 8; ++nStep) {
        Step();
    }
    // As the user would see it, one speed chosen.
    SelectSpeed(IDC_SPEED_MEDIUM);
    TakeShot("solving");
}

} // namespace e2e
