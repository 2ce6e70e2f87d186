// What nonagrid-remote prints: the cells as one line, and a message box's text on one line.
#pragma once

#include "remote/CellTexts.h"

#include <string>

namespace cli {

// '1' to '9' for a cell that shows that digit alone, '.' for a blank cell, '?' for any other
// text, so that the line reads back as a puzzle text.
std::string GridLine(const remote::CellTexts& cells);
// The text with each line break (and the blanks around it) turned into one space.
std::string OneLine(const std::string& strText);

} // namespace cli
