// Every puzzle of every PUZZLE, solved and printed in the input's order: on one thread, or on
// a pool of them for a batch.
#pragma once

#include "solve-cli/Output.h"
#include "solve-cli/PuzzleRun.h"
#include "solve-cli/SolveOptions.h"

#include <cstdio>

namespace solve {

// Runs every puzzle as it is read and returns the worst end (Interrupted after Ctrl+C).
RunEnd SolveAll(const CSolveOptions& options, std::FILE* pIn, COutput& out, std::FILE* pErr);

} // namespace solve
