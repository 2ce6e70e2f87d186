// What nonagrid-solve prints: a line for each puzzle and, with --trace, one for each step, as
// tab-separated text or as CSV with a header.
#pragma once

#include "solve-cli/Output.h"
#include "solve-cli/PuzzleRun.h"
#include "solve-cli/SolveOptions.h"

#include <cstdint>
#include <string>

namespace solve {

class CReport {
public:
    CReport(const CSolveOptions& options, COutput& out);

    // The CSV header, before the first line.
    void Begin();
    void Result(const std::string& strSource, const CRunResult& result, bool bHasGrid);
    // The result's line, ready to print (empty when none is printed): any thread of a batch
    // formats its own puzzles' lines, so that the one that prints only writes them.
    void ResultLine(const std::string& strSource, const CRunResult& result, bool bHasGrid,
                    std::string& strLine) const;
    void Step(const std::string& strSource, std::int64_t nStep, const CTraceStep& step,
              const Grid& shown);

private:
    Format m_nFormat;
    bool m_bTrace;
    bool m_bGrids;
    bool m_bSummary;
    COutput& m_out;
    std::string m_strLine; // kept, so that its memory serves every line
};

// The 81 cells as symbols: '1' to '9', '.' for an empty cell.
std::string GridSymbols(const Grid& grid);

} // namespace solve
