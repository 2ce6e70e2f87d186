// The lines of a file or of standard input, one at a time, in memory that does not grow with
// the input: a line longer than MAX_LINE is cut there and said to be so.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace solve {

class CLineReader {
public:
    // Far longer than any puzzle written on one line, layout and blanks included.
    static const std::size_t MAX_LINE = 4096;

    explicit CLineReader(std::FILE* pFile);
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // The next line without its line end (a line feed, CR LF, or a carriage return alone, as in
    // a puzzle text) and without a UTF-8 byte order mark at the very start; false once the
    // input has ended. bTooLong tells that the line went on past MAX_LINE characters.
    bool Next(std::string& strLine, bool& bTooLong);
    // The number of the line Next gave last, from 1.
    std::size_t LineNumber() const { return m_nLine; }
    // True when reading failed, rather than the input ending.
    bool Failed() const { return std::ferror(m_pFile) != 0; }

private:
    // The next byte, or EOF.
    int Get();
    // Takes back the byte Get gave last.
    void Unget() { --m_nPos; }

    std::FILE* m_pFile;
    char m_achBuffer[16384];
    std::size_t m_nPos;
    std::size_t m_nEnd;
    std::size_t m_nLine;
};

} // namespace solve
