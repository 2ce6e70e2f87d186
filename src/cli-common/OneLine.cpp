#include "cli-common/OneLine.h"

namespace {

bool IsBreak(char ch) {
    return ch == '\n' || ch == '\r';
}

} // namespace

std::size_t JoinLines(char* pchText, std::size_t nLength) {
    std::size_t nOut = 0;
    bool bBreak = false;
    for (std::size_t i = 0; i < nLength; ++i) {
        const char ch = pchText[i];
        if (IsBreak(ch)) {
            bBreak = true;
            while (nOut > 0 && pchText[nOut - 1] == ' ') {
                --nOut;
            }
        } else if (!(bBreak && ch == ' ')) {
            if (bBreak && nOut > 0) {
                pchText[nOut++] = ' ';
            }
            bBreak = false;
            pchText[nOut++] = ch;
        }
    }
    return nOut;
}
