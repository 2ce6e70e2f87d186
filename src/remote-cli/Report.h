// What nonagrid-remote prints of the cells: one line.
#pragma once

#include "remote/CellTexts.h"

#include <string>

namespace cli {

// '1' to '9' for a cell that shows that digit alone, '.' for a blank cell, '?' for any other
// text, so that the line reads back as a puzzle text.
std::string GridLine(const remote::CellTexts& cells);

} // namespace cli
