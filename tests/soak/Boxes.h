// The boxes Nonagrid.exe opens, each held to its caption, icon, text and buttons, so that each
// box that comes up can be held against the actions that can open it.
#pragma once

#include "remote/NonagridSession.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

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

// Whether the text is one that the program's reading of the cells can show, or the one of a
// solve that got no timer: exactly, numbers in range included.
bool IsErrorText(const std::string& strText);

const char* BoxName(EBox kind);

} // namespace soak
