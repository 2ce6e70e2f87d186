// Feeds arbitrary bytes to ReadPuzzleText as a whole text and checks it against a plain statement
// of the rules written here: split into lines, drop the byte order mark, the comment lines, white
// space and layout, then judge the symbols left and the lines they lie on; a bad symbol outside
// ASCII is taken apart by the Unicode standard's table of UTF-8 sequences. Checks the verdict,
// every field of the error, the exact message, the grid read and that a refused text leaves the
// grid alone. The input buffer is exactly as long as the text, so reading past it is caught.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "puzzle/PuzzleText.h"

namespace {

// What the rules say of a text: refused with these fields and message, or read as this grid.
struct Verdict {
    int bOk;
    PuzzleTextError error; // all but its message
    std::string strMessage;
    Grid grid;
};

const char* const RULE = "a cell is a digit 1 to 9, or '.' or '0' when empty";

std::string Format(const char* pszFormat, unsigned long a, unsigned long b = 0,
                   unsigned long c = 0) {
    char szText[256];
    std::snprintf(szText, sizeof szText, pszFormat, a, b, c);
    return szText;
}

Verdict Refused(PuzzleTextFault nKind) {
    Verdict v{};
    v.error.nKind = nKind;
    return v;
}

// The well-formed UTF-8 sequences of more than one byte, as the Unicode standard's table 3-7
// lists them: the range of each byte.
struct Utf8Row {
    int nBytes;
    unsigned char ranges[4][2];
};
const Utf8Row UTF8_ROWS[] = {
    {2, {{0xC2, 0xDF}, {0x80, 0xBF}}},
    {3, {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}},
    {3, {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
};

// The bytes of the well-formed sequence at the start of strRest, or 0 for none.
int SequenceLength(const std::string& strRest) {
    for (const Utf8Row& row : UTF8_ROWS) {
        bool bMatch = strRest.size() >= static_cast<std::size_t>(row.nBytes);
        for (int i = 0; bMatch && i < row.nBytes; ++i) {
            const unsigned char ch = static_cast<unsigned char>(strRest[i]);
            bMatch = ch >= row.ranges[i][0] && ch <= row.ranges[i][1];
        }
        if (bMatch) {
            return row.nBytes;
        }
    }
    return 0;
}

// The code point of a well-formed sequence of nBytes.
unsigned long CodePoint(const std::string& strRest, int nBytes) {
    static const unsigned char s_leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    unsigned long nCode = static_cast<unsigned char>(strRest[0]) & s_leadBits[nBytes];
    for (int i = 1; i < nBytes; ++i) {
        nCode = nCode * 64 + (static_cast<unsigned char>(strRest[i]) - 0x80);
    }
    return nCode;
}

// strRest: the line from the bad symbol on.
Verdict BadSymbol(const std::string& strRest, std::size_t nLine, std::size_t nColumn) {
    Verdict v = Refused(PuzzleTextFault::BadSymbol);
    v.error.nLine = nLine;
    v.error.nColumn = nColumn;
    const unsigned char ch = static_cast<unsigned char>(strRest[0]);
    const int nBytes = ch < 0x80 ? 1 : SequenceLength(strRest);
    v.error.bBadByte = nBytes == 0;
    v.error.nBad = nBytes > 1 ? CodePoint(strRest, nBytes) : ch;
    std::string strShown;
    if (nBytes == 1 && std::isgraph(ch)) {
        strShown = std::string("'") + static_cast<char>(ch) + "'";
    } else if (nBytes <= 1) {
        strShown = Format("(byte 0x%02lX)", ch);
    } else if (v.error.nBad < 0xA0) {
        strShown = Format("(U+%04lX)", v.error.nBad);
    } else {
        strShown = "'" + strRest.substr(0, static_cast<std::size_t>(nBytes)) + "'" +
                   Format(" (U+%04lX)", v.error.nBad);
    }
    v.strMessage =
        "Bad symbol " + strShown + Format(" at line %lu, column %lu: ", nLine, nColumn) + RULE;
    return v;
}

// Lines end at "\n", "\r\n" or a lone "\r".
std::vector<std::string> SplitLines(const std::string& strText) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < strText.size(); ++i) {
        const char ch = strText[i];
        if (ch == '\r' && i + 1 < strText.size() && strText[i + 1] == '\n') {
            continue; // the line feed ends the line
        }
        if (ch == '\n' || ch == '\r') {
            lines.emplace_back();
        } else {
            lines.back().push_back(ch);
        }
    }
    return lines;
}

bool IsCommentLine(const std::string& strLine) {
    const std::size_t nFirst = strLine.find_first_not_of(" \t\r\v\f");
    return nFirst != std::string::npos && strLine[nFirst] == '#';
}

Verdict Reference(std::string strText) {
    if (strText.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        strText.erase(0, 3);
    }
    const std::vector<std::string> lines = SplitLines(strText);
    std::string strCells;
    std::vector<std::size_t> symbolLines; // line numbers of the lines holding symbols
    std::vector<std::size_t> perLine;     // and their symbol counts
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsCommentLine(lines[i])) {
            continue;
        }
        std::size_t nOnLine = 0;
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            const unsigned char ch = static_cast<unsigned char>(lines[i][j]);
            if (std::isspace(ch) || ch == '|' || ch == '-' || ch == '+') {
                continue;
            }
            if (!std::isdigit(ch) && ch != '.') {
                return BadSymbol(lines[i].substr(j), i + 1, j + 1);
            }
            strCells.push_back(static_cast<char>(ch));
            ++nOnLine;
        }
        if (nOnLine > 0) {
            symbolLines.push_back(i + 1);
            perLine.push_back(nOnLine);
        }
    }
    if (strCells.size() != 81) {
        Verdict v = Refused(PuzzleTextFault::SymbolCount);
        v.error.nSymbols = strCells.size();
        v.strMessage = Format("81 cell symbols needed, %lu found (", strCells.size()) + RULE + ")";
        return v;
    }
    if (perLine.size() != 1 && perLine.size() != 9) {
        Verdict v = Refused(PuzzleTextFault::LineCount);
        v.error.nSymbols = 81;
        v.error.nLines = perLine.size();
        v.strMessage = Format("The 81 cell symbols lie on %lu lines: write them on one line, or "
                              "on 9 lines of 9",
                              perLine.size());
        return v;
    }
    for (std::size_t i = 0; perLine.size() == 9 && i < 9; ++i) {
        if (perLine[i] != 9) {
            Verdict v = Refused(PuzzleTextFault::LineLength);
            v.error.nLine = symbolLines[i];
            v.error.nSymbols = perLine[i];
            v.strMessage = Format("9 cell symbols needed on line %lu, %lu found: a grid on 9 "
                                  "lines has 9 on each",
                                  symbolLines[i], perLine[i]);
            return v;
        }
    }
    Verdict v{};
    v.bOk = 1;
    for (int k = 0; k < 81; ++k) {
        v.grid[k] = strCells[k] == '.' ? 0 : strCells[k] - '0';
    }
    return v;
}

[[noreturn]] void Fail(const char* pszWhat, const Verdict& expected, const PuzzleTextError& error) {
    std::fprintf(stderr,
                 "puzzle text fuzzer: %s\n expected ok %d kind %d line %zu column %zu bad %lX "
                 "(byte %d) symbols %zu lines %zu \"%s\"\n got kind %d line %zu column %zu bad "
                 "%lX (byte %d) symbols %zu lines %zu \"%.176s\"\n",
                 pszWhat, expected.bOk, static_cast<int>(expected.error.nKind),
                 expected.error.nLine, expected.error.nColumn, expected.error.nBad,
                 expected.error.bBadByte, expected.error.nSymbols, expected.error.nLines,
                 expected.strMessage.c_str(), static_cast<int>(error.nKind), error.nLine,
                 error.nColumn, error.nBad, error.bBadByte, error.nSymbols, error.nLines,
                 error.szMessage);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const char* pchText = reinterpret_cast<const char*>(pData);
    const Verdict expected = Reference(std::string(pchText, nSize));

    Grid before{};
    for (int k = 0; k < 81; ++k) {
        before[k] = 100 + k; // no text gives these
    }
    Grid grid = before;
    PuzzleTextError error{};
    const int bOk = ReadPuzzleText(pchText, nSize, grid, error);
    if (bOk != expected.bOk) {
        Fail(bOk ? "accepted a text the rules refuse" : "refused a text the rules accept", expected,
             error);
    }
    if (bOk) {
        if (grid != expected.grid) {
            Fail("read another grid than the rules give", expected, error);
        }
        return 0;
    }
    if (grid != before) {
        Fail("changed the grid of a refused text", expected, error);
    }
    if (error.nKind != expected.error.nKind || error.nLine != expected.error.nLine ||
        error.nColumn != expected.error.nColumn || error.nBad != expected.error.nBad ||
        error.bBadByte != expected.error.bBadByte || error.nSymbols != expected.error.nSymbols ||
        error.nLines != expected.error.nLines ||
        std::strncmp(error.szMessage, expected.strMessage.c_str(), sizeof error.szMessage) != 0 ||
        std::memchr(error.szMessage, '\0', sizeof error.szMessage) == nullptr) {
        Fail("reported the fault otherwise than the rules say", expected, error);
    }
    return 0;
}
