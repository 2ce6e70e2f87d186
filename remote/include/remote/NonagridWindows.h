// What is known of Nonagrid's windows from the outside: control ids, captions and the main
// dialog's template. Kept apart from the program's own headers on purpose, so that a wrong id
// there shows up in the checks that use this table.
#pragma once

#include "engine/Grid.h"

#include <windows.h>

#include <vector>

namespace remote {

constexpr char MAIN_CAPTION[] = "Nonagrid";
constexpr char ABOUT_CAPTION[] = "About Nonagrid";
constexpr char INFO_CAPTION[] = "Info";

// The most boxes the program keeps open at once: a command, tick or click that would open one
// more does nothing.
constexpr int MAX_OPEN_BOXES = 32;

// The longest of the three solving speeds' timer intervals ("Slow").
constexpr DWORD SLOW_INTERVAL_MS = 200;

// The texts of the program's plain message boxes: the two outcomes of a solve, and the hint of
// the hidden-solution mode.
constexpr char SOLVED_TEXT[] = "Puzzle is Solved";
constexpr char NO_SOLUTION_TEXT[] = "No solution was found";
constexpr char HINT_TEXT[] = "To display a Cell's value\njust click that Cell";

// The backgrounds the program paints the cells in (COLORREF): a digit unchanged, appeared,
// disappeared.
constexpr COLORREF LIGHT_GREEN = 0x80FF80;
constexpr COLORREF LIGHT_YELLOW = 0x80FFFF;
constexpr COLORREF LIGHT_RED = 0x8080FF;

// The command of the About entry that the program appends to the system menu.
constexpr WPARAM IDM_ABOUTBOX = 0x0010;

// The main dialog's template in the program's resources.
constexpr int MAIN_DIALOG_ID = 102;

constexpr int IDC_CELL_FIRST = 1000;
constexpr int IDC_CLEAR = 1082;
constexpr int IDC_HIDE_SOLUTION = 1084;
constexpr int IDC_STEP = 1085;
constexpr int IDC_PROGRESS = 1086;
constexpr int IDC_SOLVE = 1087;
constexpr int IDC_INFO = 1088;
constexpr int IDC_SPEED_SLOW = 1092;
constexpr int IDC_SPEED_MEDIUM = 1094;
constexpr int IDC_SPEED_FAST = 1095;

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
constexpr DWORD CELL_STYLE = 0x50802001; // child, visible, border, digits only, centred
constexpr DWORD CELL_EX_STYLE = WS_EX_STATICEDGE;

// One control of a dialog template, as DLGITEMTEMPLATE describes it.
struct CTemplateItem {
    int nId;
    const char* pszClass;
    const char* pszText;
    int x, y, cx, cy;
    DWORD dwStyle;
    DWORD dwExStyle;
};

// The main template's controls after the 81 cells, in template order.
constexpr CTemplateItem MAIN_CONTROLS[] = {
    {IDC_CLEAR, "Button", "Clear Puzzle", 220, 10, 50, 20, 0x50010000, 0},
    {IDC_STEP, "Button", "Step it", 230, 184, 36, 14, 0x40010000, 0},
    {IDC_PROGRESS, "msctls_progress32", "Progress1", 15, 175, 190, 10, 0x50800001, 0},
    {IDC_HIDE_SOLUTION, "Button", "Hide Solution", 220, 40, 50, 20, 0x50010000, 0},
    {IDC_SOLVE, "Button", "Solve it!", 220, 70, 50, 20, 0x50010000, 0},
    {-1, "Static", "Puzzle Progress", 76, 186, 62, 8, 0x50020000, 0},
    {IDC_INFO, "Button", "Info", 220, 159, 50, 20, 0x50010000, 0},
    {-1, "Button", "Solve Speed", 217, 100, 58, 50, 0x50020007, 0},
    {IDC_SPEED_SLOW, "Button", "Slow", 222, 112, 47, 10, 0x50020009, 0},
    {IDC_SPEED_MEDIUM, "Button", "Medium", 222, 124, 47, 10, 0x50000009, 0},
    {IDC_SPEED_FAST, "Button", "Fast", 222, 136, 47, 10, 0x50000009, 0},
};

// Every control of the main template in template order: the 81 cells row by row, then the
// controls above.
std::vector<CTemplateItem> MainTemplateItems();

} // namespace remote
