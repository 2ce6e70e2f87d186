// The puzzles of one PUZZLE of the command line: a puzzle text, a file of one puzzle or of a
// batch, or standard input, each puzzle handed on with where it came from as soon as it is read.
#pragma once

#include "engine/Grid.h"

#include <cstdio>
#include <functional>
#include <string>

namespace solve {

struct CPuzzleIn {
    std::string strSource; // "arg N", FILE, FILE:LINE, "-" or "-:LINE"
    bool bRead;            // the puzzle read; else strFault says why not
    Grid grid;
    std::string strFault;
    // A batch's line whose symbols are still to be read, by ReadPuzzle on the thread that
    // solves it (the one that reads only finds the lines); else empty.
    std::string strText;
};

// Reads the symbols of a line handed on unread into its grid, or its fault; leaves a puzzle
// already read or refused as it is.
void ReadPuzzle(CPuzzleIn& puzzle);

// Takes each puzzle as it is read; it may read the puzzle's symbols in place (ReadPuzzle), as
// the one that is handed on is the reader's to fill again.
using PuzzleSink = std::function<void(CPuzzleIn&)>;

// Reads the nArgument-th PUZZLE (from 1): "-" is standard input, pIn; a puzzle text is a
// puzzle; anything else is the path of a file, which must be a regular one.
void ReadArgument(const std::string& strArgument, int nArgument, std::FILE* pIn,
                  const PuzzleSink& sink);

// Reads the puzzles of an open file or of standard input, named strName: one puzzle when the
// whole reads as one (at most 64 KiB), else a batch of a puzzle a line.
void ReadStream(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink);

} // namespace solve
