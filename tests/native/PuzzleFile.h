#pragma once

#include <string>

#include "engine/Grid.h"

// The grids the tests and benchmarks share live in tests/data/puzzles.txt, one per line: a name,
// 81 cells in row-major order ('0' or '.' = empty) and a free comment.

// Path of a file in the test data directory.
std::string DataFilePath(const char* pszFile);

// The grid of the named line of puzzles.txt; throws std::runtime_error when there is none, so a
// misspelt name fails the test that asked for it.
Grid LoadPuzzle(const char* pszName);
