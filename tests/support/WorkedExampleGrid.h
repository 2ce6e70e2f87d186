// The worked example ("worked-example" in puzzles.txt) as a puzzle site draws it: a comment, 9
// rows in boxes with layout lines between them, CR LF line ends.
#pragma once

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
