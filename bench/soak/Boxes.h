// The boxes Nonagrid.exe opens, told apart by caption, text and icon, so that each box that comes
// up can be held against the actions that can open it.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace soak {

enum EBox {
    BOX_ERROR,   // an input error (icon): "Solve it!" and the mode switch read the cells
    BOX_HINT,    // the hidden-solution hint of the mode switch
    BOX_OUTCOME, // "Puzzle is Solved" or "No solution was found": the end of a solve or a step
    BOX_ABOUT,
    BOX_INFO,
    BOX_KINDS
};

// How many boxes of each kind.
using CBoxCounts = std::array<int, BOX_KINDS>;

// The kind of a top-level window of the program other than its main window; false when it is
// none of them. strSeen names the box for a failure.
bool KindOfBox(HWND hBox, EBox& kind, std::string& strSeen);

const char* BoxName(EBox kind);

} // namespace soak
