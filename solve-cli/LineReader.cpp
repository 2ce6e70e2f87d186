#include "LineReader.h"

namespace solve {

CLineReader::CLineReader(std::FILE* pFile) : m_pFile(pFile), m_nPos(0), m_nEnd(0), m_nLine(0) {}

int CLineReader::Get() {
    if (m_nPos == m_nEnd) {
        m_nEnd = std::fread(m_achBuffer, 1, sizeof m_achBuffer, m_pFile);
        m_nPos = 0;
        if (m_nEnd == 0) {
            return EOF;
        }
    }
    return static_cast<unsigned char>(m_achBuffer[m_nPos++]);
}

bool CLineReader::Next(std::string& strLine, bool& bTooLong) {
    strLine.clear();
    bTooLong = false;
    int ch = Get();
    if (ch == EOF) {
        return false;
    }
    for (; ch != EOF && ch != '\n'; ch = Get()) {
        if (ch == '\r') {
            // A CR LF is one line end; the byte after a lone CR starts the next line.
            const int chNext = Get();
            if (chNext != '\n' && chNext != EOF) {
                Unget();
            }
            break;
        }
        if (strLine.size() < MAX_LINE) {
            strLine += static_cast<char>(ch);
        } else {
            bTooLong = true;
        }
    }
    ++m_nLine;
    if (m_nLine == 1 && strLine.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        strLine.erase(0, 3);
    }
    return true;
}

} // namespace solve
