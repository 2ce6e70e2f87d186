// Writes Nonagrid's program icon: a 32x32 and a 16x16 image, 16 colours each, showing a 3x3 grid
// of red, green and blue squares in which no colour repeats in a row or column.
// Runs on the build machine, so it knows nothing of Windows and writes the .ico bytes itself.
// Usage: IconGen OUTPUT.ico
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The standard 16-colour palette as 0xRRGGBB.
const std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

const std::uint8_t kBlack = 0;
const std::uint8_t kRed = 9;
const std::uint8_t kGreen = 10;
const std::uint8_t kBlue = 12;

// Palette index of each square, top row first.
const std::uint8_t kSquares[3][3] = {
    {kRed, kGreen, kBlue}, {kBlue, kRed, kGreen}, {kGreen, kBlue, kRed}};

// For each pixel column (and, the picture being square, each row): the square it belongs to,
// or '-' for a black separating line.
struct ImageLayout {
    int nSize;
    const char* pszBands;
};

const ImageLayout kImages[] = {
    {32, "0000000000-1111111111-2222222222"},
    {16, "0000011111122222"},
};

const int kBitmapHeaderSize = 40;
const int kIconDirSize = 6;
const int kIconDirEntrySize = 16;

void Put16(Bytes& out, unsigned nValue) {
    out.push_back(static_cast<std::uint8_t>(nValue));
    out.push_back(static_cast<std::uint8_t>(nValue >> 8));
}

void Put32(Bytes& out, std::uint32_t nValue) {
    Put16(out, nValue & 0xFFFF);
    Put16(out, nValue >> 16);
}

// DIB rows are padded to a whole number of 32-bit words.
int RowBytes(int nWidth, int nBitsPerPixel) {
    return (nWidth * nBitsPerPixel + 31) / 32 * 4;
}

int ImageBytes(int nSize) {
    return kBitmapHeaderSize + 4 * static_cast<int>(kPalette.size()) +
           nSize * (RowBytes(nSize, 4) + RowBytes(nSize, 1));
}

std::uint8_t PixelColour(const ImageLayout& image, int x, int yFromTop) {
    char column = image.pszBands[x];
    char row = image.pszBands[yFromTop];
    if (column == '-' || row == '-') {
        return kBlack;
    }
    return kSquares[row - '0'][column - '0'];
}

void PutBitmapHeader(Bytes& out, int nSize) {
    Put32(out, kBitmapHeaderSize);
    Put32(out, nSize);
    Put32(out, 2 * nSize); // an icon's height counts the colour bitmap and the mask
    Put16(out, 1);         // planes
    Put16(out, 4);         // bits per pixel
    Put32(out, 0);         // no compression
    Put32(out, nSize * (RowBytes(nSize, 4) + RowBytes(nSize, 1)));
    for (int i = 0; i < 4; ++i) { // resolution and palette use: all defaults
        Put32(out, 0);
    }
}

void PutImage(Bytes& out, const ImageLayout& image) {
    int nSize = image.nSize;
    PutBitmapHeader(out, nSize);
    for (std::uint32_t rgb : kPalette) {
        Put32(out, rgb); // as RGBQUAD: blue, green, red, 0
    }
    // Bottom-up rows, two pixels a byte with the left one in the high nibble.
    for (int y = nSize - 1; y >= 0; --y) {
        for (int x = 0; x < nSize; x += 2) {
            out.push_back(static_cast<std::uint8_t>(PixelColour(image, x, y) << 4 |
                                                    PixelColour(image, x + 1, y)));
        }
        out.resize(out.size() + RowBytes(nSize, 4) - nSize / 2);
    }
    // An all-zero mask: every pixel is opaque.
    out.resize(out.size() + nSize * RowBytes(nSize, 1));
}

Bytes BuildIconFile() {
    const int nImages = sizeof(kImages) / sizeof(kImages[0]);
    Bytes out;
    Put16(out, 0); // reserved
    Put16(out, 1); // resource type: icon
    Put16(out, nImages);
    int nOffset = kIconDirSize + nImages * kIconDirEntrySize;
    for (const ImageLayout& image : kImages) {
        out.push_back(static_cast<std::uint8_t>(image.nSize));
        out.push_back(static_cast<std::uint8_t>(image.nSize));
        out.push_back(static_cast<std::uint8_t>(kPalette.size()));
        out.push_back(0); // reserved
        Put16(out, 1);    // planes
        Put16(out, 4);    // bits per pixel
        Put32(out, ImageBytes(image.nSize));
        Put32(out, nOffset);
        nOffset += ImageBytes(image.nSize);
    }
    for (const ImageLayout& image : kImages) {
        PutImage(out, image);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: IconGen OUTPUT.ico\n");
        return 2;
    }
    Bytes icon = BuildIconFile();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(icon.data()),
               static_cast<std::streamsize>(icon.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "IconGen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
