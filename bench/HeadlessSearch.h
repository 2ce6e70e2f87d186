// The search with a window that only hands over a fixed puzzle and notes how the run ended.
// Its cells are never parsed: the puzzles are known to be good, and reading them is not what
// the benchmarks measure.
#pragma once

#include "engine/SteppingSearch.h"

class CHeadlessSearch : public CSteppingSearch {
public:
    explicit CHeadlessSearch(const Grid& puzzle)
        : m_puzzle(puzzle), m_pszOutcome(nullptr), m_nProgress(0) {}

    // Starts a run again from the puzzle.
    void Start() {
        m_pszOutcome = nullptr;
        StartSolve();
    }
    // The outcome text once the run has ended, else null.
    const char* GetOutcome() const { return m_pszOutcome; }
    // What the cells would show now.
    const Grid& GetShown() const { return m_grid; }
    int GetProgress() const { return m_nProgress; }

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
