// The window's search (engine/) and the fast one (fast-search/) run side by side from one
// puzzle and compared through every entry point: each traced step (what changed, the cell, its
// value, the progress, the depth), and runs of counted steps cut anywhere; after each, all 81
// cells, the depth, the outcome and the counts. Before the first step as well. Shared by the
// differential test and its fuzzer.
#pragma once

#include "engine/HeadlessSearch.h"
#include "fast-search/FastSearch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace support {

class CSearchPair {
public:
    CSearchPair();

    // Runs both from the puzzle (without a repeated digit) a traced step at a time until they
    // end or nMaxSteps steps are taken; returns the steps taken, and in strFault the first
    // point at which they differ (empty when none did).
    std::int64_t Compare(const Grid& puzzle, std::int64_t nMaxSteps, std::string& strFault);
    // Runs both from the puzzle in counted runs that end at each of the cuts (steps from the
    // start, ascending), each followed by one traced step, then to the end or nMaxSteps.
    std::int64_t CompareRuns(const Grid& puzzle, const std::vector<std::int64_t>& cuts,
                             std::int64_t nMaxSteps, std::string& strFault);
    // Steps the window's search a step at a time and, after each, runs the fast one afresh to
    // that step in one counted run.
    std::int64_t CompareEveryCut(const Grid& puzzle, std::int64_t nMaxSteps, std::string& strFault);
    // How the run ended: the window's outcome text, or null when cut short.
    const char* GetOutcome() const { return m_pReference->GetOutcome(); }

private:
    void Start(const Grid& puzzle, std::string& strFault);
    // Both are after step nStep (0: before the first): what differs between them.
    bool SameState(std::int64_t nStep, std::string& strFault) const;
    bool SameTracedStep(std::int64_t nStep, std::string& strFault);

    std::unique_ptr<CHeadlessSearch> m_pReference; // some 320 KiB
    CFastSearch m_fast;
};

} // namespace support
