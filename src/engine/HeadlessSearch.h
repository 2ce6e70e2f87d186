// The search with a window that only hands over a fixed puzzle and notes how the run ended, so
// that a run's steps can be had without the program: about a microsecond each. Its cells are
// never parsed and never checked for repeated digits: the puzzle is taken as the program would
// take it once its checks have passed.
#pragma once

#include "engine/StepTrace.h"
#include "engine/SteppingSearch.h"

#include <climits>

class CHeadlessSearch : public CSteppingSearch {
public:
    // More steps than any run takes: every run ends.
    static const int NO_STEP_LIMIT = INT_MAX - 1;

    explicit CHeadlessSearch(const Grid& puzzle)
        : m_puzzle(puzzle), m_pszOutcome(nullptr), m_nProgress(0) {}

    // Takes another puzzle for the next start: one search serves a whole batch, without
    // building its board stack again for every puzzle.
    void SetPuzzle(const Grid& puzzle) { m_puzzle = puzzle; }
    // Starts a run again from the puzzle.
    void Start() {
        m_pszOutcome = nullptr;
        StartSolve();
    }
    // Steps the run from its start to its outcome and returns their number, or nLimit + 1 as
    // soon as it goes on past nLimit steps.
    int StepsToEnd(int nLimit = NO_STEP_LIMIT) {
        Start();
        int nSteps = 0;
        while (m_pszOutcome == nullptr && nSteps <= nLimit) {
            OnStep();
            ++nSteps;
        }
        return nSteps;
    }
    // One step, and what it did to the cells.
    CTraceStep TraceStep() {
        const Grid before = m_grid;
        OnStep();
        return DescribeStep(before, m_grid, m_nProgress, m_nDepth);
    }
    // The outcome text once the run has ended, else null.
    const char* GetOutcome() const { return m_pszOutcome; }
    // What the cells would show now.
    const Grid& GetShown() const { return m_grid; }
    int GetProgress() const { return m_nProgress; }
    int GetDepth() const { return m_nDepth; }

protected:
    void ReadControls() override {}
    int ReadCells() override {
        m_grid = m_puzzle;
        return 1;
    }
    int CheckDuplicates() override { return 1; }
    void RefreshCells() override {}
    void SetProgressPos(int nPos) override { m_nProgress = nPos; }
    void StopTimer() override {}
    void ShowOutcome(const char* pszText) override { m_pszOutcome = pszText; }

private:
    Grid m_puzzle;
    const char* m_pszOutcome;
    int m_nProgress;
};
