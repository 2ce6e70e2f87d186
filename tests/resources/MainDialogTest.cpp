#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/resources/ControlTable.h"

namespace {

// Dialog units. The columns leave a gap after columns 2 and 5; the rows are spaced unevenly and
// rows 7 and 8 overlap by one unit.
const int kColumnX[9] = {15, 35, 55, 80, 100, 120, 145, 165, 185};
const int kRowY[9] = {20, 35, 51, 70, 85, 100, 120, 136, 150};

const std::uint32_t kCellStyle = 0x50802001;   // child, visible, border, digits only, centred
const std::uint32_t kCellExStyle = 0x00020000; // static edge

std::vector<ControlRow> CellRows() {
    std::vector<ControlRow> rows;
    for (int nRow = 0; nRow < 9; ++nRow) {
        for (int nCol = 0; nCol < 9; ++nCol) {
            rows.push_back({IDC_CELL_FIRST + nRow * 9 + nCol, "EDIT", "", kColumnX[nCol],
                            kRowY[nRow], 20, 15, kCellStyle, kCellExStyle});
        }
    }
    return rows;
}

const std::vector<ControlRow> kOtherControls = {
    {1082, "BUTTON", "Clear Puzzle", 220, 10, 50, 20, 0x50010000, 0},
    {1085, "BUTTON", "Step it", 230, 184, 36, 14, 0x40010000, 0},
    {1086, "msctls_progress32", "Progress1", 15, 175, 190, 10, 0x50800001, 0},
    {1084, "BUTTON", "Hide Solution", 220, 40, 50, 20, 0x50010000, 0},
    {1087, "BUTTON", "Solve it!", 220, 70, 50, 20, 0x50010000, 0},
    {-1, "STATIC", "Puzzle Progress", 76, 186, 62, 8, 0x50020000, 0},
    {1088, "BUTTON", "Info", 220, 159, 50, 20, 0x50010000, 0},
    {-1, "BUTTON", "Solve Speed", 217, 100, 58, 50, 0x50020007, 0},
    {1092, "BUTTON", "Slow", 222, 112, 47, 10, 0x50020009, 0},
    {1094, "BUTTON", "Medium", 222, 124, 47, 10, 0x50000009, 0},
    {1095, "BUTTON", "Fast", 222, 136, 47, 10, 0x50000009, 0},
};

TEST(MainDialog, HeaderIsAnExtendedTemplateWithArialAndNinetyTwoControls) {
    DialogTemplate dialog = LoadDialog(IDD_MAIN);
    DialogTemplate expected;
    expected.bExtended = true;
    expected.strCaption = "Nonagrid";
    expected.cx = 280;
    expected.cy = 200;
    expected.nStyle = 0x90C800C0;   // popup, visible, caption, system menu, modal frame, font
    expected.nExStyle = 0x00040000; // a taskbar button
    expected.nPointSize = 11;
    expected.strTypeface = "Arial";
    expected.nCharset = 1;
    expected.controls.resize(92);
    EXPECT_EQ(DescribeHeader(expected), DescribeHeader(dialog));
}

TEST(MainDialog, CellsComeFirstInRowMajorOrder) {
    ExpectControls(LoadDialog(IDD_MAIN), 0, CellRows());
}

TEST(MainDialog, ButtonsSpeedGroupAndProgressBarFollowTheCells) {
    ExpectControls(LoadDialog(IDD_MAIN), 81, kOtherControls);
}

} // namespace
