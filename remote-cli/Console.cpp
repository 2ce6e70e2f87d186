#include "Console.h"

#include "Unicode.h"

#include <windows.h>

#include <shellapi.h>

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
        const std::wstring strWide = Widen(strText);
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

void PrintOut(const std::string& strText) {
    Write(STD_OUTPUT_HANDLE, strText);
}

void PrintError(const std::string& strMessage) {
    Write(STD_ERROR_HANDLE, "nonagrid-remote: " + strMessage + "\n");
}

} // namespace cli
