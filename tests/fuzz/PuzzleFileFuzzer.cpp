// Feeds arbitrary bytes, as a file, to the line reader of the command-line programs and checks
// each line against a plain statement of the rules written here: the coding by the byte order
// mark, UTF-16 taken apart unit by unit, the lines split at their ends, then each line's
// fault, cut and emptiness. Reads the same bytes as one puzzle, which must not crash.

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

// One character of the input: a code point (a byte of UTF-8, which is left as it is), or what
// stands where none could be read.
struct Character {
    unsigned long nCode;
    std::string strFault; // the fault's "what", or empty
    bool bByte;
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

// The characters of the bytes: UTF-8 left byte by byte, UTF-16 by its byte order mark.
std::vector<Character> Characters(const std::string& strBytes) {
    std::vector<Character> characters;
    const bool bLittle = strBytes.compare(0, 2, "\xFF\xFE") == 0;
    const bool bBig = strBytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!bLittle && !bBig) {
        const std::size_t nStart = strBytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        for (std::size_t i = nStart; i < strBytes.size(); ++i) {
            characters.push_back({static_cast<unsigned char>(strBytes[i]), "", true});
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
            characters.push_back({0x10000 + ((u - 0xD800) << 10) + (nLow - 0xDC00), "", false});
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            characters.push_back(
                {0xFFFD, "Lone UTF-16 surrogate (code unit " + Hex(u, 4) + ")", false});
        } else {
            characters.push_back({u, "", false});
        }
    }
    if (strBytes.size() % 2 != 0) {
        const unsigned long nOdd = static_cast<unsigned char>(strBytes.back());
        characters.push_back({0, "Odd last byte (" + Hex(nOdd, 2) + ")", false});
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
        const std::string strBytes =
            c.bByte ? std::string(1, static_cast<char>(c.nCode)) : Utf8(c.nCode);
        if (line.strText.size() + strBytes.size() <= MAX_LINE) {
            line.strText += strBytes;
        } else if (chFirstCutKept == '\0' && !IsDroppedCharacter(strBytes[0])) {
            chFirstCutKept = strBytes[0];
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
    if (!cli_common::ReadPuzzleFile(pFile, grid, strFault) && strFault.empty()) {
        Fail("refused as one puzzle without a message", 0);
    }
    std::fclose(pFile);
    return 0;
}
