#include "engine/SteppingSearch.h"

const char OUTCOME_SOLVED[] = "Puzzle is Solved";
const char OUTCOME_NO_SOLUTION[] = "No solution was found";

CSteppingSearch::CSteppingSearch() : m_nDepth(0), m_grid{}, m_givens{}, m_bStarted(0) {}

CSteppingSearch::~CSteppingSearch() {}

int CSteppingSearch::StartSolve() {
    ReadControls();
    // A start that fails a check leaves a live run as it was: its depth and levels go on, and
    // the next step takes its grid from its level, not from what was read.
    if (!ReadCells()) {
        return 0;
    }
    if (!CheckDuplicates()) {
        return 0;
    }
    m_nDepth = 0;
    m_boards[m_nDepth].LoadGrid(m_grid);
    m_boards[0].CopyGrid(m_givens);
    m_bStarted = 1;
    RefreshCells();
    return 1;
}

int CSteppingSearch::UpdateProgress() {
    const int nFilled = CountFilled(m_grid);
    SetProgressPos(nFilled);
    return nFilled == GRID_CELLS ? 1 : 0;
}

// A run is live from a successful start until it falls back past level 0.
int CSteppingSearch::IsRunLive() const {
    return m_bStarted != 0 && m_nDepth >= 0;
}

void CSteppingSearch::OnStep() {
    if (!IsRunLive()) {
        return;
    }
    // The cells may have been read into the current grid since the last step (a start that
    // failed a check, the hidden-solution switch); the step follows the search.
    m_boards[m_nDepth].CopyGrid(m_grid);
    if (UpdateProgress()) {
        StopTimer();
        RefreshCells();
        ShowOutcome(OUTCOME_SOLVED);
        return;
    }
    CBoard& board = m_boards[m_nDepth];
    board.Analyse();
    if (board.TryNextValue()) {
        board.CopyGrid(m_grid);
        ++m_nDepth;
        m_boards[m_nDepth].LoadGrid(m_grid);
        RefreshCells();
        return;
    }
    --m_nDepth;
    if (m_nDepth >= 0) {
        m_boards[m_nDepth].CopyGrid(m_grid);
        RefreshCells();
        return;
    }
    StopTimer();
    ShowOutcome(OUTCOME_NO_SOLUTION);
}
