// The window's search, step for step, at the pace a command-line batch needs: the same branch
// cell (the empty cell with the fewest open values, the first in row-major order among equals),
// the same candidates in ascending order, the same fall-backs, and so the same trace, the same
// cells after every step and the same outcome. Where the window's levels each hold a grid and
// rebuild their table of excluded values, this keeps one grid and the digits each row, column
// and Macro Cell holds as bit masks, updated by every placement and fall-back, and a level is
// no more than its branch cell and the candidates it has left.
#pragma once

#include "engine/Grid.h"
#include "engine/StepTrace.h"

#include <cstdint>

class CFastSearch {
public:
    CFastSearch();

    // Starts a run from a puzzle that holds no repeated digit (the window's checks passed).
    void Start(const Grid& puzzle);
    // One step, and what it did to the cells. After the run's end it changes nothing and
    // describes the end again.
    CTraceStep Step();
    // Steps on until the run ends or nMax steps are taken; returns the steps taken.
    std::int64_t Steps(std::int64_t nMax);

    // The outcome text once the run has ended (the window's own texts), else null.
    const char* GetOutcome() const { return m_pszOutcome; }
    // What the cells would show now.
    const Grid& GetShown() const { return m_grid; }
    int GetDepth() const { return m_nDepth; }

private:
    // One level of the search: the cell it branches on and the open values it has not tried.
    struct CLevel {
        std::int32_t nCell;
        std::uint32_t nCandidates; // bit v - 1 for value v
        bool bAnalysed;
    };

    void Analyse(CLevel& level) const;
    void Put(int k, std::int32_t nValue);
    void Take(int k);

    Grid m_grid;
    std::uint32_t m_rows[GRID_SIDE]; // the digits each holds, bit v - 1 for value v
    std::uint32_t m_cols[GRID_SIDE];
    std::uint32_t m_boxes[GRID_SIDE];
    // The empty cells, a bit each in row-major order (cells 0 to 63, then 64 to 80), so that
    // the branch-cell scan visits them alone and in the window's order.
    std::uint64_t m_empty[2];
    CLevel m_levels[GRID_CELLS + 1];
    std::int32_t m_nDepth;
    std::int32_t m_nFilled;
    const char* m_pszOutcome;
};
