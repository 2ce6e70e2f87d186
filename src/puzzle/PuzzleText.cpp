#include "puzzle/PuzzleText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The grid's sizes as std::size_t, the type of every count of a text.
const std::size_t CELLS = GRID_CELLS;
const std::size_t SIDE = GRID_SIDE;

const char* const CELL_RULE = "a cell is a digit 1 to 9, or '.' or '0' when empty";

constexpr bool IsWhiteSpace(unsigned char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

constexpr bool IsLayout(unsigned char ch) {
    return ch == '|' || ch == '-' || ch == '+';
}

constexpr bool IsLineEnd(unsigned char ch) {
    return ch == '\n' || ch == '\r';
}

// What the rules make of each byte, looked up once a byte where a line of a batch would take
// several tests: a cell symbol's value (0 for an empty cell), or one of the kinds below.
enum ByteKind : unsigned char {
    DROPPED = GRID_SIDE + 1, // white space but a line end, and layout
    LINE_END,
    BAD, // anything else: a bad symbol, or a byte of one
};

struct ByteKinds {
    unsigned char anKind[256];
};

constexpr ByteKinds MakeByteKinds() {
    ByteKinds kinds{};
    for (int ch = 0; ch < 256; ++ch) {
        const auto uch = static_cast<unsigned char>(ch);
        if (uch == '.') {
            kinds.anKind[ch] = 0;
        } else if (uch >= '0' && uch <= '9') {
            kinds.anKind[ch] = static_cast<unsigned char>(uch - '0');
        } else if (IsLineEnd(uch)) {
            kinds.anKind[ch] = LINE_END;
        } else if (IsWhiteSpace(uch) || IsLayout(uch)) {
            kinds.anKind[ch] = DROPPED;
        } else {
            kinds.anKind[ch] = BAD;
        }
    }
    return kinds;
}

constexpr ByteKinds BYTE_KINDS = MakeByteKinds();

unsigned char KindOf(unsigned char ch) {
    return BYTE_KINDS.anKind[ch];
}

bool IsCellSymbol(unsigned char nKind) {
    return nKind < DROPPED;
}

bool IsDropped(unsigned char ch) {
    const unsigned char nKind = KindOf(ch);
    return nKind == DROPPED || nKind == LINE_END;
}

bool IsKept(unsigned char ch) {
    return !IsDropped(ch);
}

// What the lines read so far hold.
struct Tally {
    Grid grid;              // the first 81 cell symbols
    std::size_t nSymbols;   // all cell symbols
    std::size_t nLines;     // lines holding at least one
    std::size_t nOddLine;   // the first of those not holding 9 (0 = none yet)
    std::size_t nOddLength; // and how many it holds
};

// Where the line that holds nStart ends: at its line end, or at the end of the text.
std::size_t LineEnd(const unsigned char* pText, std::size_t nStart, std::size_t nLength) {
    while (nStart < nLength && KindOf(pText[nStart]) != LINE_END) {
        ++nStart;
    }
    return nStart;
}

// Where the line after the one ending at nEnd starts (a CR LF is one line end).
std::size_t NextLine(const unsigned char* pText, std::size_t nEnd, std::size_t nLength) {
    const bool bCrLf = pText[nEnd] == '\r' && nEnd + 1 < nLength && pText[nEnd + 1] == '\n';
    return nEnd + (bCrLf ? 2 : 1);
}

// Whether the line at pLine is a comment: its first character other than white space is '#'.
// The nLength bytes may go on past the line's end.
bool IsComment(const unsigned char* pLine, std::size_t nLength) {
    std::size_t i = 0;
    while (i < nLength && IsWhiteSpace(pLine[i]) && !IsLineEnd(pLine[i])) {
        ++i;
    }
    return i < nLength && pLine[i] == '#';
}

void SetFault(PuzzleTextError& error, PuzzleTextFault nKind) {
    error.nKind = nKind;
    error.nLine = 0;
    error.nColumn = 0;
    error.nBad = 0;
    error.bBadByte = false;
    error.nSymbols = 0;
    error.nLines = 0;
}

// The continuation bytes that may follow a lead byte of a well-formed UTF-8 character (the
// Unicode standard's table 3-7): some leads narrow the second byte's range, so that no
// overlong form, surrogate or value past U+10FFFF reads.
struct Utf8Lead {
    std::size_t nLength; // bytes of the whole character, 0 for no lead
    int nSecondMin;      // the second byte's range
    int nSecondMax;
};

Utf8Lead LeadOf(unsigned char ch) {
    if (ch >= 0xC2 && ch <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (ch >= 0xE0 && ch <= 0xEF) {
        return {3, ch == 0xE0 ? 0xA0 : 0x80, ch == 0xED ? 0x9F : 0xBF};
    }
    if (ch >= 0xF0 && ch <= 0xF4) {
        return {4, ch == 0xF0 ? 0x90 : 0x80, ch == 0xF4 ? 0x8F : 0xBF};
    }
    return {0, 0, 0};
}

// The length of the well-formed non-ASCII character at pText, nLeft bytes before the end, with
// its code point in nCode; 0 when the bytes there begin none.
std::size_t DecodeUtf8(const unsigned char* pText, std::size_t nLeft, unsigned long& nCode) {
    const Utf8Lead lead = LeadOf(pText[0]);
    if (lead.nLength == 0 || nLeft < lead.nLength || pText[1] < lead.nSecondMin ||
        pText[1] > lead.nSecondMax) {
        return 0;
    }
    nCode = pText[0] & (0x7F >> lead.nLength);
    for (std::size_t i = 1; i < lead.nLength; ++i) {
        if ((pText[i] & 0xC0) != 0x80) {
            return 0;
        }
        nCode = (nCode << 6) | (pText[i] & 0x3F);
    }
    return lead.nLength;
}

// How the message shows the bad character: printable ASCII in quotes, another printable
// character in quotes with its code point (so that one the console cannot show is still
// known), and control characters and bytes by number.
void ShowBad(const unsigned char* pText, std::size_t nBytes, const PuzzleTextError& error,
             char* pszShown, std::size_t nSize) {
    if (error.bBadByte || error.nBad <= ' ' || error.nBad == 0x7F) {
        std::snprintf(pszShown, nSize, "(byte 0x%02lX)", error.nBad);
    } else if (error.nBad < 0x7F) {
        std::snprintf(pszShown, nSize, "'%c'", static_cast<char>(error.nBad));
    } else if (error.nBad < 0xA0) {
        std::snprintf(pszShown, nSize, "(U+%04lX)", error.nBad);
    } else {
        std::snprintf(pszShown, nSize, "'%.*s' (U+%04lX)", static_cast<int>(nBytes),
                      reinterpret_cast<const char*>(pText), error.nBad);
    }
}

// The bad symbol at pText, nLeft bytes before the end of the text: no UTF-8 character holds a
// line end's byte, so that it is read within its line.
void SetBadSymbol(PuzzleTextError& error, const unsigned char* pText, std::size_t nLeft,
                  std::size_t nLine, std::size_t nColumn, bool bNameLine) {
    SetFault(error, PuzzleTextFault::BadSymbol);
    error.nLine = nLine;
    error.nColumn = nColumn;
    std::size_t nBytes = 1;
    error.nBad = pText[0];
    if (pText[0] >= 0x80) {
        nBytes = DecodeUtf8(pText, nLeft, error.nBad);
        error.bBadByte = nBytes == 0;
        if (error.bBadByte) {
            error.nBad = pText[0];
        }
    }
    char szShown[32];
    ShowBad(pText, nBytes, error, szShown, sizeof szShown);
    // Counts are printed as unsigned long, which holds any size_t of the 32-bit program.
    char szLine[32] = "";
    if (bNameLine) {
        std::snprintf(szLine, sizeof szLine, "line %lu, ", static_cast<unsigned long>(nLine));
    }
    std::snprintf(error.szMessage, sizeof error.szMessage, "Bad symbol %s at %scolumn %lu: %s",
                  szShown, szLine, static_cast<unsigned long>(nColumn), CELL_RULE);
}

// Adds the cell symbols of the line from nStart to the tally, and sets nEnd where the line
// ends; or stops at the first character that is neither a symbol nor dropped.
int TallyLine(const unsigned char* pText, std::size_t nStart, std::size_t nLength,
              std::size_t nLine, bool bNameLine, Tally& tally, std::size_t& nEnd,
              PuzzleTextError& error) {
    // The count in a local, which the stores into the grid cannot change.
    const std::size_t nBefore = tally.nSymbols;
    std::size_t nSymbols = nBefore;
    std::size_t i = nStart;
    for (; i < nLength; ++i) {
        const unsigned char nKind = KindOf(pText[i]);
        if (IsCellSymbol(nKind)) {
            if (nSymbols < CELLS) {
                tally.grid[nSymbols] = nKind;
            }
            ++nSymbols;
        } else if (nKind == LINE_END) {
            break;
        } else if (nKind == BAD) {
            SetBadSymbol(error, pText + i, nLength - i, nLine, i - nStart + 1, bNameLine);
            return 0;
        }
    }
    nEnd = i;
    tally.nSymbols = nSymbols;
    const std::size_t nOnLine = nSymbols - nBefore;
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

// Reads the text as ReadPuzzleText says; bNameLine false leaves the line out of the messages.
int ReadText(const char* pchText, std::size_t nLength, bool bNameLine, Grid& grid,
             PuzzleTextError& error) {
    static const unsigned char s_abByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    const unsigned char* pText = reinterpret_cast<const unsigned char*>(pchText);
    std::size_t nStart = 0;
    if (nLength >= sizeof s_abByteOrderMark &&
        std::memcmp(pText, s_abByteOrderMark, sizeof s_abByteOrderMark) == 0) {
        nStart = sizeof s_abByteOrderMark;
    }

    Tally tally{};
    // Every line ends at a line end but the last, which may be empty: after a final line end,
    // or of an empty text.
    for (std::size_t nLine = 1;; ++nLine) {
        std::size_t nEnd = 0;
        if (IsComment(pText + nStart, nLength - nStart)) {
            nEnd = LineEnd(pText, nStart, nLength);
        } else if (!TallyLine(pText, nStart, nLength, nLine, bNameLine, tally, nEnd, error)) {
            return 0;
        }
        if (nEnd == nLength) {
            break;
        }
        nStart = NextLine(pText, nEnd, nLength);
    }
    if (!JudgeShape(tally, error)) {
        return 0;
    }
    grid = tally.grid;
    return 1;
}

} // namespace

int ReadPuzzleText(const char* pchText, std::size_t nLength, Grid& grid, PuzzleTextError& error) {
    return ReadText(pchText, nLength, true, grid, error);
}

int ReadPuzzleLine(const char* pchLine, std::size_t nLength, Grid& grid, PuzzleTextError& error) {
    return ReadText(pchLine, nLength, false, grid, error);
}

std::size_t CharacterLength(const char* pchText, std::size_t nLeft) {
    const auto* pText = reinterpret_cast<const unsigned char*>(pchText);
    unsigned long nCode = 0;
    const std::size_t nBytes = pText[0] < 0x80 ? 1 : DecodeUtf8(pText, nLeft, nCode);
    return nBytes == 0 ? 1 : nBytes;
}

int IsDroppedCharacter(char ch) {
    return IsDropped(static_cast<unsigned char>(ch)) ? 1 : 0;
}

int IsCommentLine(const char* pchLine, std::size_t nLength) {
    return IsComment(reinterpret_cast<const unsigned char*>(pchLine), nLength) ? 1 : 0;
}

std::size_t CountKeptCharacters(const char* pchLine, std::size_t nLength) {
    const unsigned char* pLine = reinterpret_cast<const unsigned char*>(pchLine);
    if (IsComment(pLine, nLength)) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(pLine, pLine + nLength, IsKept));
}

int HoldsKeptCharacter(const char* pchLine, std::size_t nLength) {
    const unsigned char* pLine = reinterpret_cast<const unsigned char*>(pchLine);
    return !IsComment(pLine, nLength) && std::any_of(pLine, pLine + nLength, IsKept) ? 1 : 0;
}
