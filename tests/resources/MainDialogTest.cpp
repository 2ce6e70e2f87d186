#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testkit/fixtures/MainTemplate.h"
#include "tests/resources/ControlTable.h"

namespace {

using namespace remote;
using namespace support;

// The rows of the main template's table from nFirst up to nEnd.
std::vector<CTemplateItem> MainRows(std::size_t nFirst, std::size_t nEnd) {
    const std::vector<CTemplateItem> items = MainTemplateItems();
    return {items.begin() + nFirst, items.begin() + std::min(nEnd, items.size())};
}

TEST(MainDialog, HeaderIsAnExtendedTemplateWithArialAndNinetyTwoControls) {
    DialogTemplate dialog = LoadDialog(MAIN_DIALOG_ID);
    DialogTemplate expected;
    expected.bExtended = true;
    expected.strCaption = MAIN_CAPTION;
    expected.cx = MAIN_WIDTH_DLU;
    expected.cy = MAIN_HEIGHT_DLU;
    expected.nStyle = 0x90C800C0;   // popup, visible, caption, system menu, modal frame, font
    expected.nExStyle = 0x00040000; // a taskbar button
    expected.nPointSize = MAIN_FONT_POINTS;
    expected.strTypeface = MAIN_FONT;
    expected.nCharset = 1;
    expected.controls.resize(MainTemplateItems().size());
    EXPECT_EQ(DescribeHeader(expected), DescribeHeader(dialog));
}

TEST(MainDialog, CellsComeFirstInRowMajorOrder) {
    ExpectControls(LoadDialog(MAIN_DIALOG_ID), 0, MainRows(0, GRID_CELLS));
}

TEST(MainDialog, ButtonsSpeedGroupAndProgressBarFollowTheCells) {
    ExpectControls(LoadDialog(MAIN_DIALOG_ID), GRID_CELLS,
                   MainRows(GRID_CELLS, MainTemplateItems().size()));
}

} // namespace
