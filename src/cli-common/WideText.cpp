#include "cli-common/WideText.h"

#include <windows.h>

#include <shellapi.h>

namespace cli_common {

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

std::vector<std::string> CommandArguments() {
    std::vector<std::string> args;
    int nArgs = 0;
    LPWSTR* ppszArgs = ::CommandLineToArgvW(::GetCommandLineW(), &nArgs);
    if (ppszArgs == nullptr) {
        return args;
    }
    for (int i = 1; i < nArgs; ++i) {
        args.push_back(Narrow(ppszArgs[i]));
    }
    ::LocalFree(ppszArgs);
    return args;
}

std::string SystemMessage(DWORD dwError) {
    wchar_t* pszText = nullptr;
    const DWORD dwLength = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, dwError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    std::wstring strText = dwLength != 0 ? std::wstring(pszText, dwLength) : std::wstring();
    ::LocalFree(pszText);
    while (!strText.empty() && (strText.back() == L'.' || strText.back() == L'\r' ||
                                strText.back() == L'\n' || strText.back() == L' ')) {
        strText.pop_back();
    }
    const std::string strCode = "error " + std::to_string(dwError);
    return strText.empty() ? strCode : Narrow(strText) + " (" + strCode + ")";
}

} // namespace cli_common
