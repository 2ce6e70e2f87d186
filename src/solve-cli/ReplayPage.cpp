#include "solve-cli/ReplayPage.h"

#include "solve-cli/ReplayPageText.h"
#include "solve-cli/Report.h"

#include <cstring>

namespace solve {

std::string Base64(const std::uint8_t* pBytes, std::size_t nBytes) {
    static const char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string strText;
    strText.reserve((nBytes + 2) / 3 * 4);
    for (std::size_t i = 0; i < nBytes; i += 3) {
        const std::size_t nTaken = nBytes - i < 3 ? nBytes - i : 3;
        std::uint32_t nGroup = static_cast<std::uint32_t>(pBytes[i]) << 16;
        if (nTaken > 1) {
            nGroup |= static_cast<std::uint32_t>(pBytes[i + 1]) << 8;
        }
        if (nTaken > 2) {
            nGroup |= pBytes[i + 2];
        }
        strText += DIGITS[nGroup >> 18 & 63];
        strText += DIGITS[nGroup >> 12 & 63];
        strText += nTaken > 1 ? DIGITS[nGroup >> 6 & 63] : '=';
        strText += nTaken > 2 ? DIGITS[nGroup & 63] : '=';
    }
    return strText;
}

namespace {

void Put(std::FILE* pOut, const std::string& strText) {
    std::fwrite(strText.data(), 1, strText.size(), pOut);
}

// The bytes as base64, a part at a time, so that the page's 27 MB of text is never held whole.
void PutBase64(std::FILE* pOut, const std::vector<std::uint8_t>& bytes) {
    const std::size_t PART = 3 << 16;
    for (std::size_t i = 0; i < bytes.size(); i += PART) {
        const std::size_t nPart = bytes.size() - i < PART ? bytes.size() - i : PART;
        Put(pOut, Base64(bytes.data() + i, nPart));
    }
}

} // namespace

void WriteReplayPage(std::FILE* pOut, const CReplayTrace& trace, const std::string& strOutcome) {
    const char* pszMark = std::strstr(REPLAY_PAGE, REPLAY_DATA_MARK);
    std::fwrite(REPLAY_PAGE, 1, static_cast<std::size_t>(pszMark - REPLAY_PAGE), pOut);
    // Every value is digits, symbols or one of the program's outcome texts: nothing in them
    // needs escaping in JSON or could end the script element.
    Put(pOut, "<script type=\"application/json\" id=\"replay-data\">{\"puzzle\":\"" +
                  GridSymbols(trace.Puzzle()) + "\",\"steps\":" + std::to_string(trace.Steps()) +
                  ",\"outcome\":\"" + strOutcome +
                  "\",\"keepEvery\":" + std::to_string(REPLAY_KEEP_EVERY) + ",\"kept\":\"");
    PutBase64(pOut, trace.KeptBytes());
    Put(pOut, "\",\"trace\":\"");
    PutBase64(pOut, trace.StepBytes());
    Put(pOut, "\"}</script>");
    const char* pszRest = pszMark + std::strlen(REPLAY_DATA_MARK);
    std::fwrite(pszRest, 1, std::strlen(pszRest), pOut);
}

} // namespace solve
