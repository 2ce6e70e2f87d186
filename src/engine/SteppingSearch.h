#pragma once

#include "engine/Board.h"

// The texts that end a run.
extern const char OUTCOME_SOLVED[];      // "Puzzle is Solved"
extern const char OUTCOME_NO_SOLUTION[]; // "No solution was found"

// The depth-first search over a stack of levels, one step per call, so that a window can
// show every intermediate grid. The window that hosts the search derives from this class and
// supplies the operations it needs of the window.
class CSteppingSearch {
public:
    static const int BOARD_LEVELS = 100;

    CSteppingSearch();
    virtual ~CSteppingSearch();

    // Reads and checks the cells and prepares level 0: 1 when the run is ready to step,
    // 0 when a check failed (its message has been shown).
    int StartSolve();
    // One placement, one fall-back, or the end of the run.
    void OnStep();
    // Sets the progress position to the number of filled cells: 1 when all are filled.
    int UpdateProgress();

protected:
    // What the search needs of its window.
    virtual void ReadControls() = 0; // UpdateData(TRUE)
    virtual int ReadCells() = 0;
    virtual int CheckDuplicates() = 0;
    virtual void RefreshCells() = 0;
    virtual void SetProgressPos(int nPos) = 0;
    virtual void StopTimer() = 0;
    virtual void ShowOutcome(const char* pszText) = 0;

    CBoard m_boards[BOARD_LEVELS];
    std::int32_t m_nDepth;
    Grid m_grid;
    Grid m_givens;

private:
    int IsRunLive() const;

    int m_bStarted; // a StartSolve has succeeded since construction
};
