// What the program needs to know of the terminal (a console on Windows) it may write to.
#pragma once

#include <cstdio>

namespace solve {

// True when the stream is a terminal or a Windows console (not a file, a pipe or NUL).
bool IsTerminal(std::FILE* pStream);

// Buffers the stream fully unless it is a console: the C runtime of Windows leaves standard
// output unbuffered even for a file, a pipe or NUL, a write for every line.
void BufferUnlessTerminal(std::FILE* pStream);

} // namespace solve
