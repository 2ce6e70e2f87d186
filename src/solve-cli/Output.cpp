#include "solve-cli/Output.h"

#include "solve-cli/Console.h"
#include "solve-cli/Interrupt.h"

#include <cerrno>
#include <cstring>

namespace solve {

namespace {

// The text held before it is sent on: a few large writes rather than many small ones.
const std::size_t HELD = 64 * 1024;

} // namespace

COutput::COutput(std::FILE* pOut) : m_pOut(pOut), m_bByLine(IsTerminal(pOut)), m_nError(0) {
    m_strHeld.reserve(HELD);
}

void COutput::Keep(int nError) {
    if (m_nError == 0) {
        // A stream may fail without saying why.
        m_nError = nError != 0 ? nError : EIO;
    }
}

void COutput::Write(const std::string& strText) {
    m_strHeld += strText;
    if (m_bByLine || m_strHeld.size() >= HELD) {
        Flush();
    }
}

// A write that a signal interrupted would drop what the stream held unwritten.
void COutput::Flush() {
    const CStopsHeldBack held;
    errno = 0;
    // A write into the buffer that flushes it may fail the flush and yet take all of the text.
    if (std::fwrite(m_strHeld.data(), 1, m_strHeld.size(), m_pOut) != m_strHeld.size() ||
        std::ferror(m_pOut) != 0) {
        Keep(errno);
    }
    m_strHeld.clear();
    errno = 0;
    if (std::fflush(m_pOut) != 0 || std::ferror(m_pOut) != 0) {
        Keep(errno);
    }
}

bool COutput::Finish(std::string& strReason) {
    Flush();
    if (m_nError == 0) {
        return true;
    }
    strReason = std::strerror(m_nError);
    return false;
}

} // namespace solve
