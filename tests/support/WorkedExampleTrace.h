// The worked example ("worked-example" in puzzles.txt) step by step: what each of its 44 steps
// does to the cells, the progress bar and the search's level. The core tests check the search
// against it, the end-to-end tests what the window shows.
#pragma once

#include "engine/StepTrace.h"

// Steps 7 and 8 are the two fall-backs: (1,5) has no open value, then level 5 has no value left
// and (0,5) empties; at step 9, 9 replaces 5 at (0,4). From step 14 every step places one digit
// of the solution, until step 43 fills the grid by placing 2 at (7,6); step 44 finds it full.
// clang-format off
constexpr CTraceStep WORKED_TRACE[] = {
    {42, TraceChange::Placed, 2, 3, 6, 1},
    {43, TraceChange::Placed, 3, 4, 4, 2},
    {44, TraceChange::Placed, 8, 5, 1, 3},
    {45, TraceChange::Placed, 8, 8, 9, 4},
    {46, TraceChange::Placed, 0, 4, 5, 5},
    {47, TraceChange::Placed, 0, 5, 2, 6},
    {48, TraceChange::Nothing, 0, 0, 0, 5},
    {48, TraceChange::Emptied, 0, 5, 0, 4},
    {47, TraceChange::Replaced, 0, 4, 9, 5},
    {47, TraceChange::Placed, 0, 5, 2, 6},
    {48, TraceChange::Placed, 1, 5, 5, 7},
    {49, TraceChange::Placed, 1, 4, 8, 8},
    {50, TraceChange::Placed, 0, 1, 5, 9},
    {51, TraceChange::Placed, 0, 8, 6, 10},
    {52, TraceChange::Placed, 2, 1, 2, 11},
    {53, TraceChange::Placed, 2, 0, 1, 12},
    {54, TraceChange::Placed, 1, 0, 6, 13},
    {55, TraceChange::Placed, 2, 7, 5, 14},
    {56, TraceChange::Placed, 2, 8, 4, 15},
    {57, TraceChange::Placed, 4, 1, 8, 16},
    {58, TraceChange::Placed, 3, 1, 9, 17},
    {59, TraceChange::Placed, 6, 1, 6, 18},
    {60, TraceChange::Placed, 1, 7, 1, 19},
    {61, TraceChange::Placed, 1, 8, 2, 20},
    {62, TraceChange::Placed, 5, 8, 3, 21},
    {63, TraceChange::Placed, 4, 8, 5, 22},
    {64, TraceChange::Placed, 3, 8, 8, 23},
    {65, TraceChange::Placed, 3, 7, 2, 24},
    {66, TraceChange::Placed, 3, 0, 5, 25},
    {67, TraceChange::Placed, 4, 0, 3, 26},
    {68, TraceChange::Placed, 4, 6, 4, 27},
    {69, TraceChange::Placed, 5, 0, 2, 28},
    {70, TraceChange::Placed, 5, 6, 6, 29},
    {71, TraceChange::Placed, 5, 7, 9, 30},
    {72, TraceChange::Placed, 6, 7, 8, 31},
    {73, TraceChange::Placed, 6, 8, 1, 32},
    {74, TraceChange::Placed, 7, 0, 8, 33},
    {75, TraceChange::Placed, 6, 2, 2, 34},
    {76, TraceChange::Placed, 6, 6, 5, 35},
    {77, TraceChange::Placed, 6, 4, 3, 36},
    {78, TraceChange::Placed, 7, 2, 3, 37},
    {79, TraceChange::Placed, 7, 4, 5, 38},
    {80, TraceChange::Placed, 7, 6, 2, 39},
    {81, TraceChange::Solved, 0, 0, 0, 39},
};
// clang-format on
constexpr int WORKED_TRACE_STEPS = sizeof WORKED_TRACE / sizeof WORKED_TRACE[0];
