// The main dialog's template as the program's resources must hold it: its font, its size and
// every control in template order. The resource checks compare it with the built program's
// template, the end-to-end tests with the live window.
#pragma once

#include "engine/Grid.h"
#include "remote/NonagridWindows.h"
#include "tests/support/TemplateItem.h"

#include <vector>

namespace support {

// The main dialog's template in the program's resources.
constexpr int MAIN_DIALOG_ID = 102;

// The main template's font and size in dialog units.
constexpr char MAIN_FONT[] = "Arial";
constexpr int MAIN_FONT_POINTS = 11;
constexpr int MAIN_WIDTH_DLU = 280;
constexpr int MAIN_HEIGHT_DLU = 200;

// Every cell edit box: 20 x 15 units; x follows the column, y the row. The columns leave a gap
// after columns 2 and 5; the rows are spaced unevenly and rows 7 and 8 overlap by one unit.
constexpr int CELL_WIDTH_DLU = 20;
constexpr int CELL_HEIGHT_DLU = 15;
constexpr int CELL_X_DLU[GRID_SIDE] = {15, 35, 55, 80, 100, 120, 145, 165, 185};
constexpr int CELL_Y_DLU[GRID_SIDE] = {20, 35, 51, 70, 85, 100, 120, 136, 150};
constexpr std::uint32_t CELL_STYLE = 0x50802001;    // child, visible, border, digits only, centred
constexpr std::uint32_t CELL_EX_STYLE = 0x00020000; // a static edge

// The main template's controls after the 81 cells, in template order.
constexpr CTemplateItem MAIN_CONTROLS[] = {
    {remote::IDC_CLEAR, "Button", "Clear Puzzle", 220, 10, 50, 20, 0x50010000, 0},
    {remote::IDC_STEP, "Button", "Step it", 230, 184, 36, 14, 0x40010000, 0},
    {remote::IDC_PROGRESS, "msctls_progress32", "Progress1", 15, 175, 190, 10, 0x50800001, 0},
    {remote::IDC_HIDE_SOLUTION, "Button", "Hide Solution", 220, 40, 50, 20, 0x50010000, 0},
    {remote::IDC_SOLVE, "Button", "Solve it!", 220, 70, 50, 20, 0x50010000, 0},
    {-1, "Static", "Puzzle Progress", 76, 186, 62, 8, 0x50020000, 0},
    {remote::IDC_INFO, "Button", "Info", 220, 159, 50, 20, 0x50010000, 0},
    {-1, "Button", "Solve Speed", 217, 100, 58, 50, 0x50020007, 0},
    {remote::IDC_SPEED_SLOW, "Button", "Slow", 222, 112, 47, 10, 0x50020009, 0},
    {remote::IDC_SPEED_MEDIUM, "Button", "Medium", 222, 124, 47, 10, 0x50000009, 0},
    {remote::IDC_SPEED_FAST, "Button", "Fast", 222, 136, 47, 10, 0x50000009, 0},
};

// Every control of the main template in template order: the 81 cells row by row, then the
// controls above.
std::vector<CTemplateItem> MainTemplateItems();

} // namespace support
