#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "res/resource.h"
#include "tests/resources/ByteReader.h"
#include "tests/resources/ProgramFile.h"

namespace {

struct GroupEntry {
    int nWidth;
    int nHeight;
    int nColours;
    int nPlanes;
    int nBitsPerPixel;
    std::uint32_t nBytes;
    int nImageId;
};

std::vector<GroupEntry> ReadIconGroup() {
    Bytes group = ProgramResource(RT_GROUP_ICON, IDR_MAINFRAME);
    CByteReader reader(group);
    EXPECT_EQ(reader.Word("reserved"), 0);
    EXPECT_EQ(reader.Word("resource type"), 1) << "an icon group, not a cursor group";
    std::vector<GroupEntry> entries(reader.Word("image count"));
    for (GroupEntry& entry : entries) {
        entry.nWidth = reader.Byte("width");
        entry.nHeight = reader.Byte("height");
        entry.nColours = reader.Byte("colour count");
        reader.Skip("reserved", 1);
        entry.nPlanes = reader.Word("planes");
        entry.nBitsPerPixel = reader.Word("bits per pixel");
        entry.nBytes = reader.Dword("image size");
        entry.nImageId = reader.Word("image id");
    }
    return entries;
}

// How the icon must look, one letter a pixel: Red, Green, Blue, blacK. A 3x3 grid of squares in
// which no colour repeats in a row or column; the large image separates the squares by black
// lines one pixel wide, the small one has none.
struct IconLayout {
    int nSize;
    int nSecondStart; // first pixel column (and row) of the middle squares
    int nThirdStart;
    bool bLines; // a black line just before the middle and the last squares
};

const IconLayout kLayouts[] = {
    {32, 11, 22, true},
    {16, 5, 11, false},
};
const char* const kSquares[3] = {"RGB", "BRG", "GBR"};

int Square(const IconLayout& layout, int nPixel) {
    if (layout.bLines && (nPixel == layout.nSecondStart - 1 || nPixel == layout.nThirdStart - 1)) {
        return -1;
    }
    return nPixel >= layout.nThirdStart ? 2 : nPixel >= layout.nSecondStart ? 1 : 0;
}

std::string ExpectedPicture(const IconLayout& layout) {
    std::string strPicture;
    for (int y = 0; y < layout.nSize; ++y) {
        for (int x = 0; x < layout.nSize; ++x) {
            int nRow = Square(layout, y);
            int nCol = Square(layout, x);
            strPicture += nRow < 0 || nCol < 0 ? 'K' : kSquares[nRow][nCol];
        }
        strPicture += '\n';
    }
    return strPicture;
}

char Letter(std::uint32_t rgb) {
    switch (rgb) {
    case 0xFF0000:
        return 'R';
    case 0x00FF00:
        return 'G';
    case 0x0000FF:
        return 'B';
    case 0x000000:
        return 'K';
    default:
        return '?';
    }
}

// The colours of the standard 16-colour palette, in any order.
const std::set<std::string> kStandardColours = {
    "000000", "800000", "008000", "808000", "000080", "800080", "008080", "C0C0C0",
    "808080", "FF0000", "00FF00", "FFFF00", "0000FF", "FF00FF", "00FFFF", "FFFFFF"};

std::set<std::string> ColourSet(const std::vector<std::uint32_t>& palette) {
    std::set<std::string> colours;
    for (std::uint32_t rgb : palette) {
        char szHex[8];
        std::snprintf(szHex, sizeof szHex, "%06X", static_cast<unsigned>(rgb));
        colours.insert(szHex);
    }
    return colours;
}

// A decoded 16-colour icon image: its picture in letters and whether its mask is all clear.
struct IconImage {
    std::vector<std::uint32_t> palette;
    std::string strPicture;
    bool bMaskClear = true;
};

void ReadBitmapHeader(CByteReader& reader, int nSize) {
    EXPECT_EQ(reader.Dword("header size"), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int>(reader.Dword("width")), nSize);
    EXPECT_EQ(static_cast<int>(reader.Dword("height")), 2 * nSize) << "colour bits and mask";
    EXPECT_EQ(reader.Word("planes"), 1);
    EXPECT_EQ(reader.Word("bits per pixel"), 4);
    EXPECT_EQ(reader.Dword("compression"), 0u) << "BI_RGB";
    reader.Skip("image size and resolution", 12);
    std::uint32_t nColoursUsed = reader.Dword("colours used");
    EXPECT_TRUE(nColoursUsed == 0 || nColoursUsed == 16) << nColoursUsed;
    reader.Skip("important colours", 4);
}

IconImage ReadImage(int nImageId, int nSize) {
    Bytes bytes = ProgramResource(RT_ICON, nImageId);
    CByteReader reader(bytes);
    ReadBitmapHeader(reader, nSize);
    IconImage image;
    for (int i = 0; i < 16; ++i) {
        image.palette.push_back(reader.Dword("palette") & 0xFFFFFF); // RGBQUAD: blue first
    }
    // Rows from the bottom up, padded to 32 bits; two pixels a byte, the left one high.
    std::vector<std::string> rows(nSize);
    const int nColourRowBytes = (nSize * 4 + 31) / 32 * 4;
    for (int y = nSize - 1; y >= 0; --y) {
        for (int x = 0; x < nSize; ++x) {
            std::uint8_t nByte = bytes.at(reader.Offset() + x / 2);
            rows[y] += Letter(image.palette[x % 2 == 0 ? nByte >> 4 : nByte & 0xF]);
        }
        reader.Skip("colour bits", nColourRowBytes);
    }
    for (const std::string& row : rows) {
        image.strPicture += row + '\n';
    }
    const int nMaskBytes = nSize * ((nSize + 31) / 32 * 4);
    for (int i = 0; i < nMaskBytes; ++i) {
        image.bMaskClear = image.bMaskClear && reader.Byte("mask") == 0;
    }
    return image;
}

TEST(Icon, GroupHoldsA32AndA16PixelImageOf16Colours) {
    std::vector<GroupEntry> entries = ReadIconGroup();
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GroupEntry& entry = entries[i];
        int nSize = kLayouts[i].nSize;
        SCOPED_TRACE("image " + std::to_string(i));
        EXPECT_EQ(entry.nWidth, nSize);
        EXPECT_EQ(entry.nHeight, nSize);
        EXPECT_EQ(entry.nColours, 16);
        EXPECT_EQ(entry.nPlanes, 1);
        EXPECT_EQ(entry.nBitsPerPixel, 4);
        EXPECT_EQ(entry.nBytes, ProgramResource(RT_ICON, entry.nImageId).size())
            << "the group's size of image " << entry.nImageId;
    }
}

TEST(Icon, ImagesShowTheColourGridOpaquelyInStandardColours) {
    std::vector<GroupEntry> entries = ReadIconGroup();
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconLayout& layout = kLayouts[i];
        SCOPED_TRACE(std::to_string(layout.nSize) + "x" + std::to_string(layout.nSize));
        IconImage image = ReadImage(entries[i].nImageId, layout.nSize);
        EXPECT_EQ(ColourSet(image.palette), kStandardColours);
        EXPECT_EQ(image.strPicture, ExpectedPicture(layout));
        EXPECT_TRUE(image.bMaskClear) << "every pixel must be opaque";
    }
}

} // namespace
