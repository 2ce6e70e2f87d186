// The window's search (engine/) and the fast one (fast-search/) run side by side from one
// puzzle, every step of the two compared: what changed, the cell, its value, the progress, the
// depth, the outcome and all 81 cells. Shared by the differential test and its fuzzer.
#pragma once

#include "engine/HeadlessSearch.h"
#include "fast-search/FastSearch.h"

#include <cstdint>
#include <memory>
#include <string>

namespace support {

class CSearchPair {
public:
    CSearchPair();

    // Runs both from the puzzle (without a repeated digit) until they end or nMaxSteps steps
    // are taken; returns the steps taken, and in strFault the first step on which they differ
    // (empty when none did).
    std::int64_t Compare(const Grid& puzzle, std::int64_t nMaxSteps, std::string& strFault);
    // How the run ended: the window's outcome text, or null when cut short.
    const char* GetOutcome() const { return m_pReference->GetOutcome(); }

private:
    std::unique_ptr<CHeadlessSearch> m_pReference; // some 320 KiB
    CFastSearch m_fast;
};

} // namespace support
