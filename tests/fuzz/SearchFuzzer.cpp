// Runs the fast search and the window's search side by side on arbitrary grids without a
// repeated digit (testkit/fixtures/SearchPair.h) and stops at the first step on which they differ:
// the change, the cell, the value, the progress, the depth, the outcome or any of the 81 cells.
//
// Input: byte k is cell k, its value modulo 10 (0 empty); missing bytes are empty cells. A digit
// that repeats one before it in its row, column or Macro Cell is dropped, as no puzzle with a
// repeat reaches the search. The runs are bounded, so that a search that explodes stays cheap.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    static support::CSearchPair s_pair;
    std::string strFault;
    s_pair.Compare(GridOf(pData, nSize), MAX_STEPS, strFault);
    if (!strFault.empty()) {
        std::fprintf(stderr, "search fuzzer: %s\n", strFault.c_str());
        std::abort();
    }
    return 0;
}
