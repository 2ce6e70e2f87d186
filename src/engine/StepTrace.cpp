#include "engine/StepTrace.h"

CTraceStep DescribeStep(const Grid& before, const Grid& after, int nProgress, int nDepth) {
    CTraceStep step{nProgress, TraceChange::Nothing, 0, 0, 0, nDepth};
    if (nProgress == GRID_CELLS) {
        step.change = TraceChange::Solved;
        return step;
    }
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (before[k] == after[k]) {
            continue;
        }
        step.nRow = CellRow(k);
        step.nColumn = CellCol(k);
        step.nValue = after[k];
        if (before[k] == 0) {
            step.change = TraceChange::Placed;
        } else {
            step.change = after[k] == 0 ? TraceChange::Emptied : TraceChange::Replaced;
        }
        break;
    }
    return step;
}

void CountStep(const CTraceStep& step, CStepCounts& counts) {
    switch (step.change) {
    case TraceChange::Placed:
    case TraceChange::Replaced:
        ++counts.nPlacements;
        break;
    case TraceChange::Emptied:
        ++counts.nEmptied;
        break;
    case TraceChange::Nothing:
        ++counts.nDeadEnds;
        break;
    default:
        break;
    }
    if (step.nDepth > counts.nDeepest) {
        counts.nDeepest = step.nDepth;
    }
}

const char* TraceChangeName(TraceChange change) {
    switch (change) {
    case TraceChange::Placed:
        return "placed";
    case TraceChange::Replaced:
        return "replaced";
    case TraceChange::Emptied:
        return "emptied";
    case TraceChange::Solved:
        return "solved";
    default:
        return "nothing";
    }
}
