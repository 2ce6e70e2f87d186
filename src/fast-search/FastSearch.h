// The window's search, step for step, at the pace a command-line batch needs: the same branch
// cell (the empty cell with the fewest open values, the first in row-major order among equals),
// the same candidates in ascending order, the same fall-backs, and so the same trace, the same
// cells after every step and the same outcome.
//
// Where the window's levels each hold a grid and rescan it, this keeps a bit board a value of
// the empty cells where the value is still open, and the empty cells' counts of open values in
// boards too (fast-search/Cells.h), lowered for every neighbour of a placement at once: the
// branch cell comes from a few board tests. A level is no more than its branch cell, the
// candidates it has left and what its placement changed. A child that is a dead end or that
// fills the grid is counted as its steps without going into it; one stepped alone, for a trace
// or at the last steps of a bound, is gone into as the window does.
#pragma once

#include "engine/Grid.h"
#include "engine/StepTrace.h"
#include "fast-search/Cells.h"

#include <cstdint>

// The untried rest of one level of a run, handed to another run: the cells as they were when
// the level began, the level, and the candidates of its branch cell left to try.
struct CSplit {
    Grid grid;
    std::int32_t nDepth;
    std::uint32_t nCandidates;
};

class CFastSearch {
public:
    CFastSearch();

    // Starts a run from a puzzle that holds no repeated digit (the window's checks passed).
    void Start(const Grid& puzzle);
    // One step, and what it did to the cells. After the run's end it changes nothing and
    // describes the end again.
    CTraceStep TraceStep();
    // Steps on until the run ends or nMax steps are taken; returns the steps taken. The run is
    // then just where nMax single steps would have left it.
    std::int64_t Steps(std::int64_t nMax);

    // The outcome text once the run has ended (the window's own texts), else null.
    const char* GetOutcome() const { return m_pszOutcome; }
    // Splitting a run: the run gives the untried rest of its shallowest level that has one
    // (below the level it works on now, whose cell holds a digit) to a task, numbered nTask,
    // and goes on without it; false when no level has a rest to give.
    bool Split(int nTask, CSplit& split);
    // Starts a task from a split: it takes the steps the run would have taken for those
    // candidates, and ends, without a step, where the run would fall back past their level.
    void StartTask(const CSplit& split);
    // Steps stop, before the fall-back, where the run reaches the level whose rest a task
    // took: that task's steps come here, in the run's order. The task's number, once.
    int TakeArrival();
    // Where a run that finds no solution leaves its first level's cell: the last value it
    // tries there (0 when it has none), whoever takes that step.
    void GetLastAtStart(int& nCell, std::int32_t& nValue) const;
    // A task has taken every step of its candidates.
    bool IsTaskDone() const { return m_bTaskDone; }

    // What the cells would show now.
    const Grid& GetShown() const { return m_grid; }
    int GetDepth() const { return m_nDepth; }
    // What the run's steps did so far.
    const CStepCounts& GetCounts() const { return m_counts; }

private:
    // One level of the search: the cell it branches on and the open values it has not tried.
    struct alignas(64) CLevel {
        CCells placed; // the cells whose open values the placement lowered, while it is applied
        std::int32_t nCell;
        std::uint32_t nCandidates; // bit v - 1 for value v
        std::int32_t nApplied;     // the value placed, while it is applied to the boards
        std::int32_t nTask;        // the task that took the untried rest, or -1
        bool bFull;                // the grid is full: the next step finds it solved
        bool bDeadChild;           // its one candidate leaves a cell without open values
        bool bStop;                // a task's level, or a task's end: the steps stop here
    };

    // The boards that every step reads after it writes them, which the loop keeps in
    // registers while it runs.
    struct CBoards {
        CCells empty;
        CCounts counts;
    };

    template <bool TRACE> std::int64_t Run(std::int64_t nMax, CTraceStep& step);
    void Analyse(const CBoards& boards, CLevel& level) const;
    std::uint32_t OpenValues(int k) const;
    void Apply(CBoards& boards, int k, std::int32_t nValue, const CCells& lowered);
    void Undo(CBoards& boards, int k, std::int32_t nValue, const CCells& lowered);

    Grid m_grid;
    CBoards m_boards;
    CCells m_open[GRID_SIDE]; // value v - 1: the empty cells where it is still open
    CLevel m_levels[GRID_CELLS + 1];
    std::int32_t m_nDepth;
    std::int32_t m_nFilled;
    const char* m_pszOutcome;
    CStepCounts m_counts;
    std::int32_t m_nBase; // a task's level: the run ends before falling back past it
    bool m_bTask;         // the run is a task of a split
    bool m_bTaskDone;
    std::int32_t m_nArrival; // the task whose steps come next, or -1
};
