// Runs the fast search and the window's search side by side on arbitrary grids without a
// repeated digit (testkit/fixtures/SearchPair.h), a traced step at a time and in counted runs cut
// where the input says, and stops at the first point at which they differ: the change, the
// cell, the value, the progress, the depth, the outcome, the counts or any of the 81 cells.
//
// Input: byte k is cell k, its value modulo 10 (0 empty); missing bytes are empty cells. A digit
// that repeats one before it in its row, column or Macro Cell is dropped, as no puzzle with a
// repeat reaches the search. Each byte after the 81st puts a cut that many steps times 8 after
// the one before. The runs are bounded, so that a search that explodes stays cheap.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "puzzle/CellEntry.h"
#include "testkit/fixtures/SearchPair.h"

namespace {

const std::int64_t MAX_STEPS = 5000;

// The grid of the input, each digit that would repeat one already placed left out.
Grid GridOf(const std::uint8_t* pData, std::size_t nSize) {
    Grid grid{};
    for (int k = 0; k < GRID_CELLS && static_cast<std::size_t>(k) < nSize; ++k) {
        grid[k] = pData[k] % 10;
        EntryError error{};
        if (grid[k] != 0 && !FindDuplicate(grid, error)) {
            grid[k] = 0;
        }
    }
    return grid;
}

// The cuts the bytes after the grid's put.
std::vector<std::int64_t> CutsOf(const std::uint8_t* pData, std::size_t nSize) {
    std::vector<std::int64_t> cuts;
    std::int64_t nAt = 0;
    for (std::size_t i = GRID_CELLS; i < nSize; ++i) {
        nAt += std::int64_t{pData[i]} * 8;
        cuts.push_back(nAt);
    }
    return cuts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    static support::CSearchPair s_pair;
    std::string strFault;
    const Grid puzzle = GridOf(pData, nSize);
    s_pair.Compare(puzzle, MAX_STEPS, strFault);
    if (strFault.empty()) {
        s_pair.CompareRuns(puzzle, CutsOf(pData, nSize), MAX_STEPS, strFault);
    }
    if (!strFault.empty()) {
        std::fprintf(stderr, "search fuzzer: %s\n", strFault.c_str());
        std::abort();
    }
    return 0;
}
