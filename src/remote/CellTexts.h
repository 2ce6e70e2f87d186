// A grid as the program's 81 cells show it: a digit as its text, an empty cell as no text.
// Platform-free: the core tests' recording window writes its cells the same way.
#pragma once

#include "engine/Grid.h"

#include <array>
#include <string>

namespace remote {

using CellTexts = std::array<std::string, GRID_CELLS>;

// "" for 0, else the digit.
std::string CellText(int nValue);
CellTexts TextsOf(const Grid& grid);

} // namespace remote
