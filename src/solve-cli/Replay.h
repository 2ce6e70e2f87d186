// nonagrid-solve --replay: one puzzle's search, printed as without it, and written as a page
// that plays it.
#pragma once

#include "solve-cli/Output.h"
#include "solve-cli/PuzzleRun.h"
#include "solve-cli/SolveOptions.h"

#include <cstdint>
#include <cstdio>

namespace solve {

// Solves the one PUZZLE of options and writes options.strReplay; a search that goes on past
// nMaxSteps steps is refused as soon as it does, with no page. Returns the run's end, Bad when
// no page could be had.
RunEnd SolveForReplay(const CSolveOptions& options, std::int64_t nMaxSteps, std::FILE* pIn,
                      COutput& out, std::FILE* pErr);

} // namespace solve
