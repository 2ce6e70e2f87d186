// The worked example ("worked-example" in puzzles.txt) written out in the forms the puzzle
// readers take: on one line, and as a puzzle site draws it.
#pragma once

// Row by row, '.' for an empty cell: also the way nonagrid-remote reads the cells back.
constexpr char WORKED_GRID_LINE[] =
    "4.81..73..374..9....9.738....63.71....1269.7..74518...9..7.4....1.9.6.4774582.36.";
// The same with '0' for an empty cell, as puzzles.txt has it.
constexpr char WORKED_GRID_ZEROS[] =
    "408100730037400900009073800006307100001269070074518000900704000010906047745820360";

// A comment, 9 rows in boxes with layout lines between them, CR LF line ends.
constexpr char WORKED_GRID_DRAWN[] = "# The worked example\r\n"
                                     "4 . 8 | 1 . . | 7 3 .\r\n"
                                     ". 3 7 | 4 . . | 9 . .\r\n"
                                     ". . 9 | . 7 3 | 8 . .\r\n"
                                     "------+-------+------\r\n"
                                     ". . 6 | 3 . 7 | 1 . .\r\n"
                                     ". . 1 | 2 6 9 | . 7 .\r\n"
                                     ". 7 4 | 5 1 8 | . . .\r\n"
                                     "------+-------+------\r\n"
                                     "9 . . | 7 . 4 | . . .\r\n"
                                     ". 1 . | 9 . 6 | . 4 7\r\n"
                                     "7 4 5 | 8 2 . | 3 6 .\r\n";
