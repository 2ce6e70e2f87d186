// A PUZZLE of either program's command line, told as a puzzle text or a file the same way in
// both, and a file read as one puzzle.
#pragma once

#include "cli-common/TextLines.h"
#include "engine/Grid.h"

#include <cstdio>
#include <string>
#include <vector>

namespace cli_common {

// Far more than any layout of 81 cells with comments takes: no file of one puzzle is longer.
const unsigned long long MAX_PUZZLE_FILE = 64 * 1024;

// What a file without a line to read is told.
extern const char NO_PUZZLE[];

// The lines of a file that may be one puzzle, held until it is known: those that hold
// anything to read.
class CPuzzleLines {
public:
    void Take(const CTextLine& line);
    const std::vector<CTextLine>& Held() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    // Reads the held lines as one puzzle text, named by their own lines in the messages: its
    // first fault, that of the text or of a line (too long, not UTF-16), as it stands first;
    // NO_PUZZLE when none is held.
    bool ReadAsOne(Grid& grid, std::string& strFault) const;

private:
    std::vector<CTextLine> m_lines;
};

// Reads a whole file, of at most MAX_PUZZLE_FILE bytes, as one puzzle.
bool ReadPuzzleFile(std::FILE* pFile, Grid& grid, std::string& strFault);

enum class ArgumentKind {
    Text,     // a puzzle text: grid
    File,     // the path of a regular file, open in pFile: the caller reads it and closes it
    NotFound, // neither: strFault says what is wrong with it as a text
    Refused,  // a path that names something, but no file to read: strFault says why
};

struct CArgument {
    ArgumentKind nKind;
    Grid grid;
    std::FILE* pFile;
    std::string strFault;
};

// An argument that reads as a puzzle text is one, whatever file may have its name; only
// otherwise is it a path, of a file opened by its exact name.
CArgument TakeArgument(const std::string& strArgument);

} // namespace cli_common
