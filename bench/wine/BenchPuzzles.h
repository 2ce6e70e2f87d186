// The grids the Wine benchmarks solve, and the exact number of steps each run takes.
#pragma once

#include "engine/Grid.h"

#include <windows.h>

#include <string>

namespace winebench {

struct CBenchPuzzle {
    std::string strName;
    Grid grid;
    // Timer ticks from "Solve it!" to "Puzzle is Solved", the tick that shows it included.
    int nSteps;
};

// hard-17 with the digits of its solution given in its first nGiven cells: the more are given,
// the shorter the run (2 cells: 489 steps, 25: 105, 28: 40), so each speed gets a run of a few
// seconds from the same puzzle.
CBenchPuzzle Hard17Given(int nGiven);

// A puzzle of tests/data/puzzles.txt by name.
CBenchPuzzle NamedPuzzle(const char* pszName);

// The steps of a run from this grid, counted by the program's own solving core; fails unless the
// run ends with "Puzzle is Solved".
int CountSteps(const Grid& grid);

// What the cells show after nSteps steps of a run from this grid.
Grid GridAfterSteps(const Grid& grid, int nSteps);

// Fails unless the message box says "Puzzle is Solved".
void ExpectSolved(HWND hBox);

} // namespace winebench
