#include "tests/support/PuzzleMaker.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace support {

namespace {

using Order = std::array<int, GRID_SIDE>;

// 0 to 8 with the three bands of three (or the three within a band) each shuffled.
Order ShuffledLines(std::mt19937& random) {
    std::array<int, 3> bands = {0, 1, 2};
    std::shuffle(bands.begin(), bands.end(), random);
    Order order{};
    for (int b = 0; b < 3; ++b) {
        std::array<int, 3> lines = {0, 1, 2};
        std::shuffle(lines.begin(), lines.end(), random);
        for (int i = 0; i < 3; ++i) {
            order[b * 3 + i] = bands[b] * 3 + lines[i];
        }
    }
    return order;
}

Grid SolvedGrid(std::mt19937& random) {
    Order digits{};
    std::iota(digits.begin(), digits.end(), 1);
    std::shuffle(digits.begin(), digits.end(), random);
    const Order rows = ShuffledLines(random);
    const Order cols = ShuffledLines(random);
    const bool bTranspose = random() % 2 == 0;
    Grid grid{};
    for (int r = 0; r < GRID_SIDE; ++r) {
        for (int c = 0; c < GRID_SIDE; ++c) {
            const int i = bTranspose ? cols[c] : rows[r];
            const int j = bTranspose ? rows[r] : cols[c];
            grid[CellIndex(r, c)] = digits[(i * 3 + i / 3 + j) % GRID_SIDE];
        }
    }
    return grid;
}

// The cells in a random order.
std::array<int, GRID_CELLS> ShuffledCells(std::mt19937& random) {
    std::array<int, GRID_CELLS> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

Grid Givens(const Grid& solved, int nGivens, std::mt19937& random) {
    Grid grid{};
    const std::array<int, GRID_CELLS> cells = ShuffledCells(random);
    for (int i = 0; i < nGivens; ++i) {
        grid[cells[i]] = solved[cells[i]];
    }
    return grid;
}

int Box(int k) {
    return MacroStart(CellRow(k)) + CellCol(k) / 3;
}

// A digit d with no place left in one box, while every cell of the box still has open values:
// d at the solution's places in the box's two other rows and two other columns, another digit
// in the one cell of the box they leave, and nMore givens of the solution outside the box that
// do not repeat that digit.
Grid NoPlaceInABox(const Grid& solved, int nMore, std::mt19937& random) {
    const int nBox = static_cast<int>(random() % GRID_SIDE);
    const int nDigit = static_cast<int>(random() % GRID_SIDE) + 1;
    int nLeft = 0;
    for (int k = 0; k < GRID_CELLS; ++k) {
        if (Box(k) == nBox && solved[k] == nDigit) {
            nLeft = k;
        }
    }
    Grid grid{};
    for (int k = 0; k < GRID_CELLS; ++k) {
        const bool bCrossesBox =
            (MacroStart(CellRow(k)) == MacroStart(CellRow(nLeft)) &&
             CellRow(k) != CellRow(nLeft)) ||
            (MacroStart(CellCol(k)) == MacroStart(CellCol(nLeft)) && CellCol(k) != CellCol(nLeft));
        if (solved[k] == nDigit && Box(k) != nBox && bCrossesBox) {
            grid[k] = nDigit;
        }
    }
    const int nOther = nDigit % GRID_SIDE + 1;
    grid[nLeft] = nOther;
    for (const int k : ShuffledCells(random)) {
        const bool bRepeats =
            solved[k] == nOther && (CellRow(k) == CellRow(nLeft) || CellCol(k) == CellCol(nLeft));
        if (nMore > 0 && grid[k] == 0 && Box(k) != nBox && !bRepeats) {
            grid[k] = solved[k];
            --nMore;
        }
    }
    return grid;
}

} // namespace

Grid MakePuzzle(PuzzleKind nKind, std::uint32_t nSeed) {
    std::mt19937 random(nSeed);
    const Grid solved = SolvedGrid(random);
    switch (nKind) {
    case PuzzleKind::Solvable:
        return Givens(solved, 22 + static_cast<int>(random() % 14), random);
    case PuzzleKind::FewGivens:
        return Givens(solved, 10 + static_cast<int>(random() % 8), random);
    case PuzzleKind::Full:
        return solved;
    case PuzzleKind::OneEmpty:
        return Givens(solved, GRID_CELLS - 1, random);
    case PuzzleKind::NoSolution:
        return NoPlaceInABox(solved, 30, random);
    default:
        return NoPlaceInABox(solved, 11 + static_cast<int>(random() % 2), random);
    }
}

const char* PuzzleKindName(PuzzleKind nKind) {
    switch (nKind) {
    case PuzzleKind::Solvable:
        return "Solvable";
    case PuzzleKind::FewGivens:
        return "FewGivens";
    case PuzzleKind::Full:
        return "Full";
    case PuzzleKind::OneEmpty:
        return "OneEmpty";
    case PuzzleKind::NoSolution:
        return "NoSolution";
    default:
        return "Exploding";
    }
}

} // namespace support
