#include "Unicode.h"

#include <windows.h>

namespace cli {

std::wstring Widen(const std::string& strUtf8) {
    if (strUtf8.empty()) {
        return std::wstring();
    }
    const int nSize = static_cast<int>(strUtf8.size());
    const int nWide = ::MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nSize, nullptr, 0);
    std::wstring strWide(static_cast<size_t>(nWide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nSize, &strWide[0], nWide);
    return strWide;
}

std::string Narrow(const std::wstring& strWide) {
    if (strWide.empty()) {
        return std::string();
    }
    const int nSize = static_cast<int>(strWide.size());
    const int nBytes =
        ::WideCharToMultiByte(CP_UTF8, 0, strWide.data(), nSize, nullptr, 0, nullptr, nullptr);
    std::string strUtf8(static_cast<size_t>(nBytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, strWide.data(), nSize, &strUtf8[0], nBytes, nullptr, nullptr);
    return strUtf8;
}

std::string FileTextAsUtf8(const std::string& strBytes) {
    if (strBytes.size() < 2) {
        return strBytes;
    }
    const auto b0 = static_cast<unsigned char>(strBytes[0]);
    const auto b1 = static_cast<unsigned char>(strBytes[1]);
    const bool bLittle = b0 == 0xFF && b1 == 0xFE;
    const bool bBig = b0 == 0xFE && b1 == 0xFF;
    if (!bLittle && !bBig) {
        return strBytes;
    }
    // An odd last byte is half a character: it becomes U+FFFD, a bad symbol with its place.
    std::wstring strWide;
    for (size_t i = 2; i + 1 < strBytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(strBytes[bLittle ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(strBytes[bLittle ? i + 1 : i]);
        strWide += static_cast<wchar_t>(lo | (hi << 8));
    }
    if (strBytes.size() % 2 != 0) {
        strWide += L'\xFFFD';
    }
    return Narrow(strWide);
}

} // namespace cli
