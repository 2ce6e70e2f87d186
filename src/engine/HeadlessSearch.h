// The search with a window that only hands over a fixed puzzle and notes how the run ended, so
// that a run's steps can be had without the program: about a microsecond each. Its cells are
// never parsed and never checked for repeated digits: the puzzle is taken as the program would
// take it once its checks have passed.
#pragma once

#include "engine/StepTrace.h"
#include "engine/SteppingSearch.h"

#include <climits>
#include <cstdint>

class CHeadlessSearch : public CSteppingSearch {
public:
    // More steps than any run takes: every run ends.
    static const int NO_STEP_LIMIT = INT_MAX - 1;

    explicit CHeadlessSearch(const Grid& puzzle = Grid{})
        : m_puzzle(puzzle), m_pszOutcome(nullptr), m_nProgress(0) {}

    // Takes another puzzle for the next start: one search serves a whole batch, without
    // building its board stack again for every puzzle.
    void SetPuzzle(const Grid& puzzle) { m_puzzle = puzzle; }
    // Starts a run again from the puzzle, or from another one.
    void Start() {
        m_pszOutcome = nullptr;
        m_counts = CStepCounts{};
        StartSolve();
    }
    void Start(const Grid& puzzle) {
        SetPuzzle(puzzle);
        Start();
    }
    // Steps the run from its start to its outcome and returns their number, or nLimit + 1 as
    // soon as it goes on past nLimit steps.
    int StepsToEnd(int nLimit = NO_STEP_LIMIT) {
        Start();
        return static_cast<int>(Steps(std::int64_t{nLimit} + 1));
    }
    // Steps on until the run ends or nMax steps are taken; returns the steps taken.
    std::int64_t Steps(std::int64_t nMax) {
        std::int64_t nSteps = 0;
        while (m_pszOutcome == nullptr && nSteps < nMax) {
            TraceStep();
            ++nSteps;
        }
        return nSteps;
    }
    // One step, and what it did to the cells; one after the run's end is not counted.
    CTraceStep TraceStep() {
        const Grid before = m_grid;
        const bool bLive = m_pszOutcome == nullptr;
        OnStep();
        const CTraceStep step = DescribeStep(before, m_grid, m_nProgress, m_nDepth);
        if (bLive) {
            CountStep(step, m_counts);
        }
        return step;
    }
    // The outcome text once the run has ended, else null.
    const char* GetOutcome() const { return m_pszOutcome; }
    // What the cells would show now.
    const Grid& GetShown() const { return m_grid; }
    int GetProgress() const { return m_nProgress; }
    int GetDepth() const { return m_nDepth; }
    // What the run's steps did so far.
    const CStepCounts& GetCounts() const { return m_counts; }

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
    CStepCounts m_counts;
};
