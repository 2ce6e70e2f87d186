// What is known of Nonagrid's windows from the outside: captions, control ids, the texts of its
// boxes, the colours of its cells, the About command. The one home of these facts for the remote,
// the tests, the benchmarks and the soak; kept apart from the program's own headers on purpose,
// so that the resource checks, which hold it to the built program, catch a fact that drifts.
// Platform-free: the core tests and nonagrid-solve's tests check the same texts.
#pragma once

#include <cstdint>
#include <cstring>

namespace remote {

constexpr char MAIN_CAPTION[] = "Nonagrid";
constexpr char ABOUT_CAPTION[] = "About Nonagrid";
constexpr char INFO_CAPTION[] = "Info";

// The most boxes the program keeps open at once: a command, tick or click that would open one
// more does nothing.
constexpr int MAX_OPEN_BOXES = 32;

// The longest of the three solving speeds' timer intervals ("Slow").
constexpr std::uint32_t SLOW_INTERVAL_MS = 200;

// The texts of the program's plain message boxes: the two outcomes of a solve, and the hint of
// the hidden-solution mode.
constexpr char SOLVED_TEXT[] = "Puzzle is Solved";
constexpr char NO_SOLUTION_TEXT[] = "No solution was found";
constexpr char HINT_TEXT[] = "To display a Cell's value\njust click that Cell";

// The texts of its error boxes (with an icon), as printf formats of the cells they name: a
// cell's bad text and a value out of range (row and column from 0), two cells repeating a digit
// in a row, a column or a 3 x 3 box (from 1); then the two failures of the program itself.
constexpr char BAD_CELL_FORMAT[] = "ERROR - Bad Cell Data\nin Spot [%d] [%d]";
constexpr char OUT_OF_RANGE_FORMAT[] =
    "ERROR - Cells must have values between 1 and 9\n in Cell [%d] [%d]";
constexpr char ROW_REPEAT_FORMAT[] = "Cell [%d][%d] and Cell [%d][%d]\nare duplicated in same row";
constexpr char COLUMN_REPEAT_FORMAT[] =
    "Cell [%d][%d] and Cell [%d][%d]\nare duplicated in same column";
constexpr char BOX_REPEAT_FORMAT[] =
    "Cell [%d][%d] and Cell [%d][%d]\nare duplicated in same Macro Cell";
constexpr char NO_TIMER_TEXT[] = "The solve could not be timed:\nWindows has no timer to give.";
constexpr char START_FAILURE_TEXT[] = "The Nonagrid window could not be opened.";

// The backgrounds the program paints the cells in (COLORREF): a digit unchanged, appeared,
// disappeared.
constexpr std::uint32_t LIGHT_GREEN = 0x80FF80;
constexpr std::uint32_t LIGHT_YELLOW = 0x80FFFF;
constexpr std::uint32_t LIGHT_RED = 0x8080FF;

// The command of the About entry that the program appends to the system menu.
constexpr std::uint32_t IDM_ABOUTBOX = 0x0010;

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

// The speed buttons by the words that the command lines name them by, slowest first.
struct SpeedWord {
    const char* pszWord;
    int nId;
};
constexpr SpeedWord SPEED_WORDS[] = {
    {"slow", IDC_SPEED_SLOW}, {"medium", IDC_SPEED_MEDIUM}, {"fast", IDC_SPEED_FAST}};

// The id of the speed button that pszWord names, or 0 when it names none.
inline int SpeedIdOf(const char* pszWord) {
    for (const SpeedWord& speed : SPEED_WORDS) {
        if (std::strcmp(pszWord, speed.pszWord) == 0) {
            return speed.nId;
        }
    }
    return 0;
}

} // namespace remote
