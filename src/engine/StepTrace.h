// What one step of the search did, as the window shows it: the words of a trace, shared by the
// tests, the end-to-end comparison with the window and nonagrid-solve's --trace.
#pragma once

#include "engine/Grid.h"

#include <cstdint>

// What a step does to the cells.
enum class TraceChange {
    Placed,   // a digit into an empty cell
    Replaced, // another digit into a cell that held one
    Emptied,  // a digit taken back
    Nothing,  // a fall-back that shows no change
    Solved,   // the step that finds every cell filled
};

struct CTraceStep {
    int nProgress; // the position the step sets: the filled count before it
    TraceChange change;
    int nRow; // the cell placed, replaced or emptied; 0 for Nothing and Solved
    int nColumn;
    int nValue; // what the cell then holds, 0 for empty
    int nDepth; // the search's level after the step
};

// What a run's steps did, as nonagrid-solve's --summary tells it.
struct CStepCounts {
    std::int64_t nPlacements = 0; // digits written: placed and replaced
    std::int64_t nDeadEnds = 0;   // fall-backs that show no change
    std::int64_t nEmptied = 0;    // digits taken back
    int nDeepest = 0;             // the deepest level reached
};

// Adds the step to the counts.
void CountStep(const CTraceStep& step, CStepCounts& counts);

// The step that turned the cells from before into after, having set the progress nProgress and
// left the search at level nDepth. A step changes one cell at most; the step that sets the
// progress to 81 is the one that finds the grid full.
CTraceStep DescribeStep(const Grid& before, const Grid& after, int nProgress, int nDepth);

// The word for the change: "placed", "replaced", "emptied", "nothing" or "solved".
const char* TraceChangeName(TraceChange change);
