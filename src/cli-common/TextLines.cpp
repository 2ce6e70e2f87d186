#include "cli-common/TextLines.h"

#include "puzzle/PuzzleText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli_common {

namespace {

const unsigned char UTF8_MARK[] = {0xEF, 0xBB, 0xBF};

bool IsHighSurrogate(int nUnit) {
    return nUnit >= 0xD800 && nUnit <= 0xDBFF;
}

bool IsLowSurrogate(int nUnit) {
    return nUnit >= 0xDC00 && nUnit <= 0xDFFF;
}

// The code point as UTF-8, in pchOut (4 bytes at most); returns its length.
std::size_t EncodeUtf8(unsigned long nCode, char* pchOut) {
    if (nCode < 0x80) {
        pchOut[0] = static_cast<char>(nCode);
        return 1;
    }
    std::size_t nBytes = nCode < 0x800 ? 2 : nCode < 0x10000 ? 3 : 4;
    static const unsigned char s_abLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (std::size_t i = nBytes - 1; i > 0; --i) {
        pchOut[i] = static_cast<char>(0x80 | (nCode & 0x3F));
        nCode >>= 6;
    }
    pchOut[0] = static_cast<char>(s_abLead[nBytes] | nCode);
    return nBytes;
}

// How many of the nSize bytes at pchText come before a line end: the first line feed, or a
// carriage return before it. memchr looks through a line far faster than a test a byte.
std::size_t LineEndIn(const char* pchText, std::size_t nSize) {
    const char* pchFeed = static_cast<const char*>(std::memchr(pchText, '\n', nSize));
    const std::size_t nFeed = pchFeed == nullptr ? nSize : pchFeed - pchText;
    const char* pchReturn = static_cast<const char*>(std::memchr(pchText, '\r', nFeed));
    return pchReturn == nullptr ? nFeed : pchReturn - pchText;
}

// The first of the nSize bytes at pchText that the rules of a puzzle text do not drop, or '\0'
// for none (a NUL, which stands for none, is passed over).
char FirstKept(const char* pchText, std::size_t nSize) {
    for (std::size_t i = 0; i < nSize; ++i) {
        if (pchText[i] != '\0' && !IsDroppedCharacter(pchText[i])) {
            return pchText[i];
        }
    }
    return '\0';
}

std::string Hex(unsigned long nValue, int nDigits) {
    char szHex[16];
    std::snprintf(szHex, sizeof szHex, "0x%0*lX", nDigits, nValue);
    return szHex;
}

} // namespace

std::string LineFaultMessage(const CTextLine& line, bool bNameLine) {
    std::string strPlace;
    if (bNameLine) {
        strPlace = "line " + std::to_string(line.nNumber);
    }
    if (line.fault.nColumn != 0) {
        strPlace += (strPlace.empty() ? "" : ", ") + std::string("column ") +
                    std::to_string(line.fault.nColumn);
    }
    return line.fault.strWhat + (strPlace.empty() ? "" : " at " + strPlace) + ": " +
           line.fault.strReason;
}

CTextLines::CTextLines(std::FILE* pFile)
    : m_pFile(pFile),
      m_nPos(0),
      m_nEnd(0),
      m_nError(0),
      m_bEnded(false),
      m_nBytesRead(0),
      m_nLine(0),
      m_nCoding(Coding::Unknown),
      m_nPushed(END),
      m_nCharacters(0),
      m_chFirstCutKept('\0') {}

bool CTextLines::Failed(std::string& strFault) const {
    if (std::ferror(m_pFile) == 0) {
        return false;
    }
    strFault = std::string("cannot be read to its end: ") + std::strerror(m_nError);
    return true;
}

int CTextLines::GetByte() {
    if (m_nPos == m_nEnd) {
        // Once ended: a read stopped by a signal (Ctrl+C) is not tried again, and a terminal's
        // end of input is not waited past.
        if (m_bEnded) {
            return END;
        }
        errno = 0;
        m_nEnd = std::fread(m_achBuffer, 1, sizeof m_achBuffer, m_pFile);
        m_nPos = 0;
        if (m_nEnd == 0) {
            m_bEnded = true;
            if (std::ferror(m_pFile) != 0 && m_nError == 0) {
                m_nError = errno;
            }
            return END;
        }
    }
    ++m_nBytesRead;
    return static_cast<unsigned char>(m_achBuffer[m_nPos++]);
}

// The byte order mark, read before the first line: the buffer holds the input's first bytes.
void CTextLines::FindCoding() {
    m_nCoding = Coding::Utf8;
    if (GetByte() == END) {
        return;
    }
    --m_nPos;
    --m_nBytesRead;
    const auto* pStart = reinterpret_cast<const unsigned char*>(m_achBuffer);
    std::size_t nMark = 0;
    if (m_nEnd >= 2 && pStart[0] == 0xFF && pStart[1] == 0xFE) {
        m_nCoding = Coding::Utf16Little;
        nMark = 2;
    } else if (m_nEnd >= 2 && pStart[0] == 0xFE && pStart[1] == 0xFF) {
        m_nCoding = Coding::Utf16Big;
        nMark = 2;
    } else if (m_nEnd >= sizeof UTF8_MARK &&
               std::memcmp(pStart, UTF8_MARK, sizeof UTF8_MARK) == 0) {
        nMark = sizeof UTF8_MARK;
    }
    m_nPos += nMark;
    m_nBytesRead += nMark;
}

int CTextLines::GetUnit() {
    if (m_nPushed != END) {
        const int nUnit = m_nPushed;
        m_nPushed = END;
        return nUnit;
    }
    const int nFirst = GetByte();
    if (m_nCoding == Coding::Utf8 || nFirst == END) {
        return nFirst;
    }
    const int nSecond = GetByte();
    if (nSecond == END) {
        // The odd byte itself, for the message, below the values of code units.
        return ODD_BYTE - nFirst;
    }
    return m_nCoding == Coding::Utf16Little ? nFirst | (nSecond << 8) : (nFirst << 8) | nSecond;
}

void CTextLines::NoteCut(const char* pchBytes, std::size_t nBytes) {
    if (m_chFirstCutKept == '\0') {
        m_chFirstCutKept = FirstKept(pchBytes, nBytes);
    }
}

void CTextLines::Append(const char* pchBytes, std::size_t nBytes, CTextLine& line) {
    if (++m_nCharacters <= MAX_LINE) {
        line.strText.append(pchBytes, nBytes);
    } else {
        NoteCut(pchBytes, 1);
    }
}

void CTextLines::TakeUtf8Bytes(char chFirst, CTextLine& line) {
    if (line.strText.size() < UTF8_KEPT) {
        line.strText += chFirst;
    } else {
        NoteCut(&chFirst, 1);
    }
    const char* pchStart = m_achBuffer + m_nPos;
    const std::size_t nBytes = LineEndIn(pchStart, m_nEnd - m_nPos);
    const std::size_t nSize = line.strText.size();
    const std::size_t nKept = nSize >= UTF8_KEPT ? 0 : std::min(nBytes, UTF8_KEPT - nSize);
    line.strText.append(pchStart, nKept);
    NoteCut(pchStart + nKept, nBytes - nKept);
    m_nPos += nBytes;
    m_nBytesRead += nBytes;
}

void CTextLines::CutUtf8(CTextLine& line) {
    const char* pchText = line.strText.data();
    const std::size_t nSize = line.strText.size();
    // No character is shorter than a byte: a line of MAX_LINE bytes or fewer is whole.
    if (nSize <= MAX_LINE) {
        return;
    }
    std::size_t nCut = 0;
    for (std::size_t nCharacters = 0; nCut < nSize && nCharacters < MAX_LINE; ++nCharacters) {
        nCut += CharacterLength(pchText + nCut, nSize - nCut);
    }
    // What stands past the cut in the bytes kept comes before what was not kept.
    const char chFirstCutKept = FirstKept(pchText + nCut, nSize - nCut);
    if (chFirstCutKept != '\0') {
        m_chFirstCutKept = chFirstCutKept;
    }
    line.strText.resize(nCut);
}

void CTextLines::SetFault(CTextLine& line, const std::string& strWhat, const char* pszReason,
                          bool bAtCharacter) {
    if (!line.HasFault()) {
        line.fault = CLineFault{strWhat, bAtCharacter ? m_nCharacters + 1 : 0, pszReason};
    }
}

void CTextLines::TakeUtf16(int nUnit, CTextLine& line) {
    unsigned long nCode = static_cast<unsigned long>(nUnit);
    if (IsHighSurrogate(nUnit)) {
        const int nNext = GetUnit();
        if (IsLowSurrogate(nNext)) {
            nCode = 0x10000 + ((nCode - 0xD800) << 10) + static_cast<unsigned long>(nNext - 0xDC00);
        } else {
            UngetUnit(nNext);
        }
    }
    if (nCode >= 0xD800 && nCode <= 0xDFFF) {
        SetFault(line, "Lone UTF-16 surrogate (code unit " + Hex(nCode, 4) + ")",
                 "the file is not well-formed UTF-16", true);
        // A stand-in, so that the line still holds a character there.
        nCode = 0xFFFD;
    }
    char achUtf8[4];
    Append(achUtf8, EncodeUtf8(nCode, achUtf8), line);
}

bool CTextLines::Next(CTextLine& line) {
    if (m_nCoding == Coding::Unknown) {
        FindCoding();
    }
    line.strText.clear();
    line.fault = CLineFault{};
    m_nCharacters = 0;
    m_chFirstCutKept = '\0';
    int nUnit = GetUnit();
    if (nUnit == END) {
        return false;
    }
    for (; nUnit != END && nUnit != '\n'; nUnit = GetUnit()) {
        if (nUnit == '\r') {
            // A CR LF is one line end; what follows a lone CR starts the next line.
            const int nNext = GetUnit();
            if (nNext != '\n') {
                UngetUnit(nNext);
            }
            break;
        }
        if (nUnit <= ODD_BYTE) {
            SetFault(line,
                     "Odd last byte (" + Hex(static_cast<unsigned long>(ODD_BYTE - nUnit), 2) + ")",
                     "UTF-16 takes two bytes for each code unit", true);
            break;
        }
        if (m_nCoding == Coding::Utf8) {
            TakeUtf8Bytes(static_cast<char>(nUnit), line);
        } else if (nUnit < 0x80) {
            const char ch = static_cast<char>(nUnit);
            Append(&ch, 1, line);
        } else {
            TakeUtf16(nUnit, line);
        }
    }
    line.nNumber = ++m_nLine;
    Finish(line);
    return true;
}

void CTextLines::Finish(CTextLine& line) {
    if (m_nCoding == Coding::Utf8) {
        CutUtf8(line);
    }
    const char* pchText = line.strText.data();
    const bool bKept = HoldsKeptCharacter(pchText, line.strText.size()) != 0;
    if (IsCommentLine(pchText, line.strText.size()) || (!bKept && m_chFirstCutKept == '#')) {
        // A comment's characters are not read, however long or odd they are.
        line.fault = CLineFault{};
        line.bEmpty = true;
        return;
    }
    if (m_chFirstCutKept != '\0') {
        SetFault(line, "More than " + std::to_string(MAX_LINE) + " characters",
                 "too long for a puzzle", false);
    }
    line.bEmpty = !bKept && !line.HasFault();
}

} // namespace cli_common
