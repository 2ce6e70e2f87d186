#include "solve-cli/Output.h"

#include <cerrno>
#include <cstring>

namespace solve {

void COutput::Keep(int nError) {
    if (m_nError == 0) {
        // A stream may fail without saying why.
        m_nError = nError != 0 ? nError : EIO;
    }
}

void COutput::Write(const std::string& strText) {
    errno = 0;
    // A write into the buffer that flushes it may fail the flush and yet take all of the text.
    if (std::fwrite(strText.data(), 1, strText.size(), m_pOut) != strText.size() ||
        std::ferror(m_pOut) != 0) {
        Keep(errno);
    }
}

void COutput::Flush() {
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
