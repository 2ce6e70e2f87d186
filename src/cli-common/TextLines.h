// The lines of a puzzle file or of standard input, one at a time, as UTF-8 and in memory that
// does not grow with the input, however long the file or its lines.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace cli_common {

// What keeps a line from holding a puzzle before its symbols are read: it is too long, or its
// bytes are no UTF-16 character.
struct CLineFault {
    std::string strWhat;   // the fault, naming what was there ("Lone UTF-16 surrogate (code ...)")
    std::size_t nColumn;   // the character it is at, from 1; 0 for the whole line
    std::string strReason; // why that is a fault
};

struct CTextLine {
    std::string strText; // UTF-8, without its line end, cut at MAX_LINE characters
    std::size_t nNumber; // from 1
    CLineFault fault;    // none when its strWhat is empty
    bool bEmpty; // the line holds nothing to read: white space, layout or a comment, however long

    bool HasFault() const { return !fault.strWhat.empty(); }
};

// The fault's message: "WHAT at line N, column C: REASON", without the line when bNameLine is
// false (a batch names its line itself).
std::string LineFaultMessage(const CTextLine& line, bool bNameLine);

class CTextLines {
public:
    // Far longer than any puzzle written on one line, layout and blanks included: characters,
    // code points of UTF-8 or UTF-16 alike (a byte of UTF-8 that begins none counts as one).
    static const std::size_t MAX_LINE = 4096;

    explicit CTextLines(std::FILE* pFile);
    CTextLines(const CTextLines&) = delete;
    CTextLines& operator=(const CTextLines&) = delete;

    // The next line, false once the input has ended. The input is UTF-8, or UTF-16 (little or
    // big endian) when it starts with its byte order mark, as Notepad saves "Unicode"; lines
    // end, and a UTF-8 byte order mark is dropped, as in a puzzle text (puzzle/PuzzleText.h).
    bool Next(CTextLine& line);
    // The bytes of the input taken so far, to the end of the line Next gave last.
    unsigned long long BytesRead() const { return m_nBytesRead; }
    // True when reading failed, rather than the input ending; strFault says so, with the
    // system's reason.
    bool Failed(std::string& strFault) const;

private:
    enum class Coding { Unknown, Utf8, Utf16Little, Utf16Big };
    static const std::size_t UTF8_KEPT = 4 * (MAX_LINE + 1);
    static const int END = -1;
    static const int ODD_BYTE = -2; // a UTF-16 input ended in half a code unit

    int GetByte();
    void FindCoding();
    // The next code unit (a byte of UTF-8, a 16-bit unit of UTF-16), END or ODD_BYTE.
    int GetUnit();
    void UngetUnit(int nUnit) { m_nPushed = nUnit; }
    // Adds the UTF-16 character that starts with nUnit to the line, or its fault.
    void TakeUtf16(int nUnit, CTextLine& line);
    // Adds one character of UTF-16, nBytes of UTF-8, to the line, or past MAX_LINE notes it as
    // cut.
    void Append(const char* pchBytes, std::size_t nBytes, CTextLine& line);
    // Appends the bytes of a UTF-8 line, from chFirst on, that the buffer holds up to its line
    // end: a line is read at the pace of a copy, not of a call a byte. The bytes are kept up to
    // UTF8_KEPT, enough for MAX_LINE characters of any length; Finish cuts them by characters.
    void TakeUtf8Bytes(char chFirst, CTextLine& line);
    // The bytes kept of a UTF-8 line cut at MAX_LINE characters, noting the first kept
    // character past the cut.
    void CutUtf8(CTextLine& line);
    // Notes the first kept one of bytes cut off the line, unless one was noted before.
    void NoteCut(const char* pchBytes, std::size_t nBytes);
    void SetFault(CTextLine& line, const std::string& strWhat, const char* pszReason,
                  bool bAtCharacter);
    void Finish(CTextLine& line);

    std::FILE* m_pFile;
    char m_achBuffer[16384];
    std::size_t m_nPos;
    std::size_t m_nEnd;
    int m_nError;  // errno of a failed read
    bool m_bEnded; // a read found the end, or failed
    unsigned long long m_nBytesRead;
    std::size_t m_nLine;
    Coding m_nCoding;
    int m_nPushed; // a code unit taken back, or END for none
    // The line being read: its characters so far (of UTF-16: Finish cuts a UTF-8 line), and
    // past the cut the first one that is not dropped by the rules of a puzzle text ('\0' for
    // none).
    std::size_t m_nCharacters;
    char m_chFirstCutKept;
};

} // namespace cli_common
