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
};

using PuzzleSink = std::function<void(const CPuzzleIn&)>;

// Far more than any layout of 81 cells with comments takes.
const std::size_t MAX_PUZZLE_FILE = 64 * 1024;

// Reads the nArgument-th PUZZLE (from 1): "-" is standard input, pIn; a path that exists is a
// file, which must be a regular one; anything else is a puzzle text.
void ReadArgument(const std::string& strArgument, int nArgument, std::FILE* pIn,
                  const PuzzleSink& sink);

// Reads the puzzles of an open file or of standard input, named strName.
void ReadStream(std::FILE* pFile, const std::string& strName, const PuzzleSink& sink);

} // namespace solve
