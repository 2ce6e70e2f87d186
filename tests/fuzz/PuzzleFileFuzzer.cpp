// Feeds arbitrary bytes, as a file, to the line reader of the command-line programs and checks
// each line against a plain statement of the rules written here: the coding by the byte order
// mark, UTF-8 and UTF-16 taken apart into characters, the lines split at their ends, then each
// line's fault, cut (by characters) and emptiness. Reads the same bytes as one puzzle, whose
// verdict, grid and message must be those the rules give: the puzzle text's, or the first
// faulty line's unless a bad symbol stands before that line.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli-common/PuzzleArgument.h"
#include "cli-common/TextLines.h"
#include "puzzle/PuzzleText.h"

namespace {

const std::size_t MAX_LINE = cli_common::CTextLines::MAX_LINE;

// One character of the input: a code point, a byte of UTF-8 that begins none (left as it is),
// or what stands where none could be read.
struct Character {
    unsigned long nCode;
    std::string strFault; // the fault's "what", or empty
    std::string strBytes; // as UTF-8 in the line
};

std::string Hex(unsigned long nValue, int nDigits) {
    char szHex[16];
    std::snprintf(szHex, sizeof szHex, "0x%0*lX", nDigits, nValue);
    return szHex;
}

std::string Utf8(unsigned long nCode) {
    std::string strBytes;
    if (nCode < 0x80) {
        strBytes += static_cast<char>(nCode);
    } else if (nCode < 0x800) {
        strBytes += static_cast<char>(0xC0 | (nCode >> 6));
        strBytes += static_cast<char>(0x80 | (nCode & 0x3F));
    } else if (nCode < 0x10000) {
        strBytes += static_cast<char>(0xE0 | (nCode >> 12));
        strBytes += static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
        strBytes += static_cast<char>(0x80 | (nCode & 0x3F));
    } else {
        strBytes += static_cast<char>(0xF0 | (nCode >> 18));
        strBytes += static_cast<char>(0x80 | ((nCode >> 12) & 0x3F));
        strBytes += static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
        strBytes += static_cast<char>(0x80 | (nCode & 0x3F));
    }
    return strBytes;
}

// The bytes of the well-formed UTF-8 character at i (Unicode's table of well-formed byte
// sequences), or 0.
std::size_t WellFormedLength(const std::string& strBytes, std::size_t i) {
    struct Row {
        unsigned char nFirstLow, nFirstHigh, nSecondLow, nSecondHigh;
        std::size_t nLength;
    };
    static const Row s_rows[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                 {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
                                 {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                                 {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(strBytes[k]); };
    for (const Row& row : s_rows) {
        if (at(i) < row.nFirstLow || at(i) > row.nFirstHigh) {
            continue;
        }
        if (i + row.nLength > strBytes.size() || at(i + 1) < row.nSecondLow ||
            at(i + 1) > row.nSecondHigh) {
            return 0;
        }
        for (std::size_t k = 2; k < row.nLength; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) {
                return 0;
            }
        }
        return row.nLength;
    }
    return 0;
}

// The characters of the bytes: UTF-8 or UTF-16 by the byte order mark.
std::vector<Character> Characters(const std::string& strBytes) {
    std::vector<Character> characters;
    const bool bLittle = strBytes.compare(0, 2, "\xFF\xFE") == 0;
    const bool bBig = strBytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!bLittle && !bBig) {
        const std::size_t nStart = strBytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        for (std::size_t i = nStart; i < strBytes.size();) {
            const std::size_t nLength = std::max<std::size_t>(WellFormedLength(strBytes, i), 1);
            const std::string strCharacter = strBytes.substr(i, nLength);
            characters.push_back({static_cast<unsigned char>(strBytes[i]), "", strCharacter});
            i += nLength;
        }
        return characters;
    }
    std::vector<unsigned long> units;
    for (std::size_t i = 2; i + 1 < strBytes.size(); i += 2) {
        const unsigned long a = static_cast<unsigned char>(strBytes[i]);
        const unsigned long b = static_cast<unsigned char>(strBytes[i + 1]);
        units.push_back(bLittle ? a | (b << 8) : (a << 8) | b);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        const unsigned long u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            const unsigned long nLow = units[++i];
            const unsigned long nCode = 0x10000 + ((u - 0xD800) << 10) + (nLow - 0xDC00);
            characters.push_back({nCode, "", Utf8(nCode)});
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            characters.push_back(
                {0xFFFD, "Lone UTF-16 surrogate (code unit " + Hex(u, 4) + ")", Utf8(0xFFFD)});
        } else {
            characters.push_back({u, "", Utf8(u)});
        }
    }
    if (strBytes.size() % 2 != 0) {
        const unsigned long nOdd = static_cast<unsigned char>(strBytes.back());
        characters.push_back({0, "Odd last byte (" + Hex(nOdd, 2) + ")", ""});
    }
    return characters;
}

// What the rules say a line is, from its characters.
cli_common::CTextLine LineOf(const std::vector<Character>& characters, std::size_t nNumber) {
    cli_common::CTextLine line{};
    line.nNumber = nNumber;
    char chFirstCutKept = '\0';
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& c = characters[i];
        if (!c.strFault.empty() && line.fault.strWhat.empty()) {
            const bool bOdd = c.strFault[0] == 'O';
            line.fault = {c.strFault, i + 1,
                          bOdd ? "UTF-16 takes two bytes for each code unit"
                               : "the file is not well-formed UTF-16"};
        }
        if (!c.strFault.empty() && c.strFault[0] == 'O') {
            break;
        }
        if (i < MAX_LINE) {
            line.strText += c.strBytes;
        } else if (chFirstCutKept == '\0' && !IsDroppedCharacter(c.strBytes[0])) {
            chFirstCutKept = c.strBytes[0];
        }
    }
    const std::size_t nKept = CountKeptCharacters(line.strText.data(), line.strText.size());
    if (IsCommentLine(line.strText.data(), line.strText.size()) ||
        (nKept == 0 && chFirstCutKept == '#')) {
        line.fault = {};
        line.bEmpty = true;
        return line;
    }
    if (chFirstCutKept != '\0' && !line.HasFault()) {
        line.fault = {"More than 4096 characters", 0, "too long for a puzzle"};
    }
    line.bEmpty = nKept == 0 && !line.HasFault();
    return line;
}

std::vector<cli_common::CTextLine> Reference(const std::string& strBytes) {
    const std::vector<Character> characters = Characters(strBytes);
    std::vector<cli_common::CTextLine> lines;
    std::vector<Character> current;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const unsigned long nCode = characters[i].strFault.empty() ? characters[i].nCode : 0xFFFD;
        if (nCode != '\n' && nCode != '\r') {
            current.push_back(characters[i]);
            if (characters[i].strFault.compare(0, 1, "O") == 0) {
                break;
            }
            continue;
        }
        if (nCode == '\r' && i + 1 < characters.size() && characters[i + 1].nCode == '\n' &&
            characters[i + 1].strFault.empty()) {
            ++i;
        }
        lines.push_back(LineOf(current, lines.size() + 1));
        current.clear();
    }
    if (!current.empty()) {
        lines.push_back(LineOf(current, lines.size() + 1));
    }
    return lines;
}

// The verdict the rules give the bytes read as one puzzle (lines as Reference gives them): the
// puzzle text of all the lines, or the first line's fault, unless the text of the lines
// before it has a bad symbol.
struct Verdict {
    bool bRead;
    Grid grid;
    std::string strFault;
};

Verdict OnePuzzle(const std::vector<cli_common::CTextLine>& lines, std::size_t nSize) {
    Verdict verdict{false, Grid{}, ""};
    if (nSize > cli_common::MAX_PUZZLE_FILE) {
        verdict.strFault = "more than 64 KiB, too long for a puzzle";
        return verdict;
    }
    std::string strText;
    bool bAny = false;
    for (const cli_common::CTextLine& line : lines) {
        if (line.HasFault()) {
            PuzzleTextError error{};
            Grid before{};
            const bool bBadBefore =
                ReadPuzzleText(strText.data(), strText.size(), before, error) == 0 &&
                error.nKind == PuzzleTextFault::BadSymbol;
            verdict.strFault =
                bBadBefore ? error.szMessage : cli_common::LineFaultMessage(line, true);
            return verdict;
        }
        bAny = bAny || !line.bEmpty;
        strText += line.strText + "\n";
    }
    if (!bAny) {
        verdict.strFault = cli_common::NO_PUZZLE;
        return verdict;
    }
    PuzzleTextError error{};
    verdict.bRead = ReadPuzzleText(strText.data(), strText.size(), verdict.grid, error) != 0;
    if (!verdict.bRead) {
        verdict.strFault = error.szMessage;
    }
    return verdict;
}

bool Same(const cli_common::CTextLine& a, const cli_common::CTextLine& b) {
    return a.strText == b.strText && a.nNumber == b.nNumber && a.bEmpty == b.bEmpty &&
           a.fault.strWhat == b.fault.strWhat && a.fault.nColumn == b.fault.nColumn &&
           a.fault.strReason == b.fault.strReason;
}

[[noreturn]] void Fail(const char* pszWhat, std::size_t nLine) {
    std::fprintf(stderr, "puzzle file fuzzer: line %lu %s\n", static_cast<unsigned long>(nLine),
                 pszWhat);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    if (nSize == 0) {
        return 0;
    }
    const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
    const std::vector<cli_common::CTextLine> expected = Reference(strBytes);

    std::FILE* pFile = fmemopen(const_cast<std::uint8_t*>(pData), nSize, "rb");
    cli_common::CTextLines lines(pFile);
    cli_common::CTextLine line;
    std::size_t nRead = 0;
    while (lines.Next(line)) {
        if (nRead >= expected.size()) {
            Fail("is more than the rules give", nRead + 1);
        }
        if (!Same(line, expected[nRead])) {
            const cli_common::CTextLine& rule = expected[nRead];
            std::fprintf(stderr, "read: %zu bytes, empty %d, fault '%s' at %zu\n",
                         line.strText.size(), line.bEmpty, line.fault.strWhat.c_str(),
                         line.fault.nColumn);
            std::fprintf(stderr, "rule: %zu bytes, empty %d, fault '%s' at %zu\n",
                         rule.strText.size(), rule.bEmpty, rule.fault.strWhat.c_str(),
                         rule.fault.nColumn);
            Fail("is not the line the rules give", nRead + 1);
        }
        ++nRead;
    }
    if (nRead != expected.size()) {
        Fail("is missing", nRead + 1);
    }
    if (lines.BytesRead() != nSize) {
        Fail("ends before the bytes did", nRead);
    }
    std::rewind(pFile);
    Grid grid{};
    std::string strFault;
    const bool bRead = cli_common::ReadPuzzleFile(pFile, grid, strFault);
    const Verdict verdict = OnePuzzle(expected, nSize);
    if (bRead != verdict.bRead) {
        Fail(bRead ? "read as one puzzle where the rules refuse it"
                   : "refused as one puzzle where the rules read it",
             0);
    }
    if (bRead && grid != verdict.grid) {
        Fail("read as one puzzle into another grid", 0);
    }
    if (!bRead && strFault != verdict.strFault) {
        Fail("refused as one puzzle with another message than the rules", 0);
    }
    std::fclose(pFile);
    return 0;
}
