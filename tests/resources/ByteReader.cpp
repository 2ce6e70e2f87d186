#include "tests/resources/ByteReader.h"

#include <cstdio>
#include <stdexcept>

void CByteReader::Need(const char* pszField, std::size_t nBytes) const {
    if (nBytes > Remaining()) {
        throw std::runtime_error("resource ends at byte " + std::to_string(m_bytes.size()) +
                                 " inside " + pszField + " (at byte " + std::to_string(m_nOffset) +
                                 ", " + std::to_string(nBytes) + " bytes wanted)");
    }
}

std::uint8_t CByteReader::Byte(const char* pszField) {
    Need(pszField, 1);
    return m_bytes[m_nOffset++];
}

std::uint16_t CByteReader::Word(const char* pszField) {
    Need(pszField, 2);
    std::uint16_t nLow = m_bytes[m_nOffset];
    std::uint16_t nHigh = m_bytes[m_nOffset + 1];
    m_nOffset += 2;
    return static_cast<std::uint16_t>(nLow | nHigh << 8);
}

std::uint16_t CByteReader::PeekWord(const char* pszField) {
    std::uint16_t nWord = Word(pszField);
    m_nOffset -= 2;
    return nWord;
}

std::uint32_t CByteReader::Dword(const char* pszField) {
    std::uint32_t nLow = Word(pszField);
    std::uint32_t nHigh = Word(pszField);
    return nLow | nHigh << 16;
}

namespace {

// The resources hold plain ASCII; anything else is shown escaped so that a comparison shows it.
void AppendChar(std::string& str, std::uint16_t ch) {
    if (ch < 0x80) {
        str += static_cast<char>(ch);
        return;
    }
    char szEscape[8];
    std::snprintf(szEscape, sizeof szEscape, "\\u%04X", ch);
    str += szEscape;
}

} // namespace

std::string CByteReader::String(const char* pszField) {
    std::string str;
    for (std::uint16_t ch = Word(pszField); ch != 0; ch = Word(pszField)) {
        AppendChar(str, ch);
    }
    return str;
}

std::string CByteReader::String(const char* pszField, std::size_t nChars) {
    std::string str;
    for (std::size_t i = 0; i < nChars; ++i) {
        AppendChar(str, Word(pszField));
    }
    return str;
}

void CByteReader::Skip(const char* pszField, std::size_t nBytes) {
    Need(pszField, nBytes);
    m_nOffset += nBytes;
}

void CByteReader::AlignToDword() {
    // The end of the resource counts as aligned: nothing follows the last item.
    std::size_t nPadding = (4 - m_nOffset % 4) % 4;
    m_nOffset += nPadding < Remaining() ? nPadding : Remaining();
}
