// Puzzles made from a seed, of the kinds a search must handle alike: built from a solved grid
// shuffled by the moves that keep a grid solved, so each kind is what it says without a solver.
#pragma once

#include "engine/Grid.h"

#include <cstdint>

namespace support {

enum class PuzzleKind {
    Solvable,   // 22 to 35 givens of a solved grid
    FewGivens,  // 10 to 17 givens of a solved grid: many solutions
    Full,       // the solved grid itself
    OneEmpty,   // the solved grid with one cell emptied
    NoSolution, // a digit left no place in one box, with 30 more givens: soon seen
    Exploding,  // the same with 11 or 12 more givens: a search that runs for hours
};

// A puzzle of the kind, without a repeated digit; the same seed makes the same puzzle.
Grid MakePuzzle(PuzzleKind nKind, std::uint32_t nSeed);

// The name of the kind, for a test's name.
const char* PuzzleKindName(PuzzleKind nKind);

} // namespace support
