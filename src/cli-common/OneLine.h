#pragma once

#include <cstddef>

// A box's text for one line of a command-line program's output: each run of line breaks (LF or
// CR), with the blanks before and after it, becomes one space, or nothing at the start or the
// end. Works in place on the nLength characters at pchText and returns their new length.
std::size_t JoinLines(char* pchText, std::size_t nLength);
