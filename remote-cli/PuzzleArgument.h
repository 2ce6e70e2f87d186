// The PUZZLE of the command line: a puzzle text, or the path of a file that holds one.
#pragma once

#include "engine/Grid.h"

#include <string>

namespace cli {

// Reads the file named strArgument (UTF-8) if there is one, else strArgument itself, as a
// puzzle text. False, and a message that says where the fault lies, when it does not read as
// a puzzle or names something other than a file (a folder, a device such as COM1 or
// aux.txt, a pipe).
bool ReadPuzzleArgument(const std::string& strArgument, Grid& grid, std::string& strError);

} // namespace cli
