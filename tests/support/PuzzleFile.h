// The named grids of the project's puzzle file (tests/data/puzzles.txt), one per line: a name,
// 81 cells in row-major order ('0' or '.' = empty) and a free comment. Platform-free, so that
// the core tests, the benchmarks and the end-to-end tests read the very same grids.
#pragma once

#include "engine/Grid.h"

#include <string>

namespace support {

// Path of a file in the project's test data directory.
std::string DataFilePath(const char* pszFile);

// The grid of the named line of puzzles.txt; throws std::runtime_error when there is none, so a
// misspelt name fails whatever asked for it.
Grid LoadPuzzle(const char* pszName);

// The same grid on one line, as nonagrid-remote reads cells back: a digit, or '.' when empty.
std::string PuzzleCells(const char* pszName);

} // namespace support
