#include "entry/PuzzleText.h"

#include <cstdio>
#include <cstring>

namespace {

// The grid's sizes as std::size_t, the type of every count of a text.
const std::size_t CELLS = GRID_CELLS;
const std::size_t SIDE = GRID_SIDE;

const char* const CELL_RULE = "a cell is a digit 1 to 9, or '.' or '0' when empty";

bool IsWhiteSpace(unsigned char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool IsLayout(unsigned char ch) {
    return ch == '|' || ch == '-' || ch == '+';
}

// The cell value of a symbol, or -1 when it is not a cell symbol.
int CellValue(unsigned char ch) {
    if (ch == '.') {
        return 0;
    }
    return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}

// What the lines read so far hold.
struct Tally {
    Grid grid;              // the first 81 cell symbols
    std::size_t nSymbols;   // all cell symbols
    std::size_t nLines;     // lines holding at least one
    std::size_t nOddLine;   // the first of those not holding 9 (0 = none yet)
    std::size_t nOddLength; // and how many it holds
};

// A line of the text: where its content ends, and where the next line starts. A line ends at a
// line feed, at a carriage return and line feed, or at a carriage return alone, as some editors
// and older Macs write; the last line ends with the text, past which no line starts.
struct Line {
    std::size_t nEnd;
    std::size_t nNext;
};

Line LineFrom(const unsigned char* pText, std::size_t nStart, std::size_t nLength) {
    for (std::size_t i = nStart; i < nLength; ++i) {
        if (pText[i] == '\n') {
            return {i, i + 1};
        }
        if (pText[i] == '\r') {
            return {i, i + 1 < nLength && pText[i + 1] == '\n' ? i + 2 : i + 1};
        }
    }
    return {nLength, nLength + 1};
}

bool IsComment(const unsigned char* pLine, std::size_t nLength) {
    std::size_t i = 0;
    while (i < nLength && IsWhiteSpace(pLine[i])) {
        ++i;
    }
    return i < nLength && pLine[i] == '#';
}

void SetFault(PuzzleTextError& error, PuzzleTextFault nKind) {
    error.nKind = nKind;
    error.nLine = 0;
    error.nColumn = 0;
    error.chBad = 0;
    error.nSymbols = 0;
    error.nLines = 0;
}

void SetBadSymbol(PuzzleTextError& error, unsigned char ch, std::size_t nLine,
                  std::size_t nColumn) {
    SetFault(error, PuzzleTextFault::BadSymbol);
    error.nLine = nLine;
    error.nColumn = nColumn;
    error.chBad = ch;
    // Counts are printed as unsigned long, which holds any size_t of the 32-bit program.
    const unsigned long ulLine = static_cast<unsigned long>(nLine);
    const unsigned long ulColumn = static_cast<unsigned long>(nColumn);
    if (ch > ' ' && ch < 0x7F) {
        std::snprintf(error.szMessage, sizeof error.szMessage,
                      "Bad symbol '%c' at line %lu, column %lu: %s", ch, ulLine, ulColumn,
                      CELL_RULE);
    } else {
        std::snprintf(error.szMessage, sizeof error.szMessage,
                      "Bad symbol (byte 0x%02X) at line %lu, column %lu: %s", ch, ulLine, ulColumn,
                      CELL_RULE);
    }
}

// Adds the cell symbols of one line (without its line end) to the tally, or stops at the
// first character that is neither a symbol nor dropped.
int TallyLine(const unsigned char* pLine, std::size_t nLength, std::size_t nLine, Tally& tally,
              PuzzleTextError& error) {
    std::size_t nOnLine = 0;
    for (std::size_t i = 0; i < nLength; ++i) {
        const unsigned char ch = pLine[i];
        if (IsWhiteSpace(ch) || IsLayout(ch)) {
            continue;
        }
        const int nValue = CellValue(ch);
        if (nValue < 0) {
            SetBadSymbol(error, ch, nLine, i + 1);
            return 0;
        }
        if (tally.nSymbols < CELLS) {
            tally.grid[tally.nSymbols] = nValue;
        }
        ++tally.nSymbols;
        ++nOnLine;
    }
    if (nOnLine > 0) {
        ++tally.nLines;
        if (nOnLine != SIDE && tally.nOddLine == 0) {
            tally.nOddLine = nLine;
            tally.nOddLength = nOnLine;
        }
    }
    return 1;
}

// Checks the count and the lines of the symbols once the whole text is read.
int JudgeShape(const Tally& tally, PuzzleTextError& error) {
    if (tally.nSymbols != CELLS) {
        SetFault(error, PuzzleTextFault::SymbolCount);
        error.nSymbols = tally.nSymbols;
        std::snprintf(error.szMessage, sizeof error.szMessage,
                      "81 cell symbols needed, %lu found (%s)",
                      static_cast<unsigned long>(tally.nSymbols), CELL_RULE);
        return 0;
    }
    if (tally.nLines != 1 && tally.nLines != SIDE) {
        SetFault(error, PuzzleTextFault::LineCount);
        error.nSymbols = tally.nSymbols;
        error.nLines = tally.nLines;
        std::snprintf(error.szMessage, sizeof error.szMessage,
                      "The 81 cell symbols lie on %lu lines: write them on one line, or on 9 "
                      "lines of 9",
                      static_cast<unsigned long>(tally.nLines));
        return 0;
    }
    if (tally.nLines != 1 && tally.nOddLine != 0) {
        SetFault(error, PuzzleTextFault::LineLength);
        error.nLine = tally.nOddLine;
        error.nSymbols = tally.nOddLength;
        std::snprintf(error.szMessage, sizeof error.szMessage,
                      "9 cell symbols needed on line %lu, %lu found: a grid on 9 lines has 9 on "
                      "each",
                      static_cast<unsigned long>(tally.nOddLine),
                      static_cast<unsigned long>(tally.nOddLength));
        return 0;
    }
    return 1;
}

} // namespace

int ReadPuzzleText(const char* pchText, std::size_t nLength, Grid& grid, PuzzleTextError& error) {
    static const unsigned char s_abByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    const unsigned char* pText = reinterpret_cast<const unsigned char*>(pchText);
    std::size_t nStart = 0;
    if (nLength >= sizeof s_abByteOrderMark &&
        std::memcmp(pText, s_abByteOrderMark, sizeof s_abByteOrderMark) == 0) {
        nStart = sizeof s_abByteOrderMark;
    }

    Tally tally{};
    // nStart may reach nLength: the empty line after a final line end (or of an empty text).
    for (std::size_t nLine = 1; nStart <= nLength; ++nLine) {
        const Line line = LineFrom(pText, nStart, nLength);
        if (!IsComment(pText + nStart, line.nEnd - nStart) &&
            !TallyLine(pText + nStart, line.nEnd - nStart, nLine, tally, error)) {
            return 0;
        }
        nStart = line.nNext;
    }
    if (!JudgeShape(tally, error)) {
        return 0;
    }
    grid = tally.grid;
    return 1;
}

int IsCommentLine(const char* pchLine, std::size_t nLength) {
    return IsComment(reinterpret_cast<const unsigned char*>(pchLine), nLength) ? 1 : 0;
}

std::size_t CountKeptCharacters(const char* pchLine, std::size_t nLength) {
    const unsigned char* pLine = reinterpret_cast<const unsigned char*>(pchLine);
    if (IsComment(pLine, nLength)) {
        return 0;
    }
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < nLength; ++i) {
        if (!IsWhiteSpace(pLine[i]) && !IsLayout(pLine[i])) {
            ++nKept;
        }
    }
    return nKept;
}
