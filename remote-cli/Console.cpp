#include "Console.h"

#include "input/WideText.h"

#include <windows.h>

namespace cli {

namespace {

void Write(DWORD nStdHandle, const std::string& strText) {
    const HANDLE hOut = ::GetStdHandle(nStdHandle);
    if (hOut == nullptr || hOut == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD dwMode = 0;
    DWORD dwWritten = 0;
    if (::GetConsoleMode(hOut, &dwMode)) {
        const std::wstring strWide = input::Widen(strText);
        ::WriteConsoleW(hOut, strWide.data(), static_cast<DWORD>(strWide.size()), &dwWritten,
                        nullptr);
        return;
    }
    std::string strBytes;
    for (const char ch : strText) {
        strBytes += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    ::WriteFile(hOut, strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwWritten, nullptr);
}

} // namespace

void PrintOut(const std::string& strText) {
    Write(STD_OUTPUT_HANDLE, strText);
}

void PrintError(const std::string& strMessage) {
    Write(STD_ERROR_HANDLE, "nonagrid-remote: " + strMessage + "\n");
}

} // namespace cli
