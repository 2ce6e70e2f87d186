#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Reads the little-endian fields of a compiled resource in order. Reading past the end throws
// std::runtime_error naming what was being read, so a truncated resource fails its test.
class CByteReader {
public:
    explicit CByteReader(const Bytes& bytes) : m_bytes(bytes) {}

    std::uint8_t Byte(const char* pszField);
    std::uint16_t Word(const char* pszField);
    std::int16_t Short(const char* pszField) { return static_cast<std::int16_t>(Word(pszField)); }
    std::uint32_t Dword(const char* pszField);
    // The next word, left to be read.
    std::uint16_t PeekWord(const char* pszField);
    // A zero-terminated UTF-16 string.
    std::string String(const char* pszField);
    // A UTF-16 string of a given length in characters.
    std::string String(const char* pszField, std::size_t nChars);
    void Skip(const char* pszField, std::size_t nBytes);
    // Fields that follow variable-length ones start on a 32-bit boundary.
    void AlignToDword();

    std::size_t Offset() const { return m_nOffset; }
    std::size_t Remaining() const { return m_bytes.size() - m_nOffset; }

private:
    void Need(const char* pszField, std::size_t nBytes) const;

    const Bytes& m_bytes;
    std::size_t m_nOffset = 0;
};
