#include "remote-cli/Console.h"

#include "cli-common/WideText.h"

#include <windows.h>

namespace cli {

namespace {

// The first write that failed. Later writes may well succeed (a disk that fills and frees, a
// message after lost results), so no single write's outcome tells whether the run lost output.
std::string s_strWriteFailure;

void KeepFailure(const std::string& strReason) {
    if (s_strWriteFailure.empty()) {
        s_strWriteFailure = strReason;
    }
}

// Each call may take only part of what is left: a write has failed when a call fails, or
// takes nothing, which is then named as the device's write fault.
template <typename Char, typename FnWrite>
bool WriteWhole(const std::basic_string<Char>& strText, FnWrite fnWrite) {
    size_t nDone = 0;
    while (nDone < strText.size()) {
        DWORD dwWritten = 0;
        if (!fnWrite(strText.data() + nDone, static_cast<DWORD>(strText.size() - nDone),
                     dwWritten)) {
            return false;
        }
        if (dwWritten == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        nDone += dwWritten;
    }
    return true;
}

// Windows' line end, CR LF, unless NONAGRID_LINE_END is LF: the Linux launcher asks for LF, as
// Linux programs reading a pipe or a file expect, and lets the program write its own output
// rather than pass it through a filter, whose failed writes would be reported in the filter's
// words and not as lost results.
bool IsLfOnly() {
    static const bool s_bLfOnly = [] {
        char szValue[8] = {};
        const DWORD dwLength =
            ::GetEnvironmentVariableA("NONAGRID_LINE_END", szValue, sizeof szValue);
        return dwLength < sizeof szValue && std::string(szValue) == "LF";
    }();
    return s_bLfOnly;
}

bool WriteTo(HANDLE hOut, const std::string& strText) {
    DWORD dwMode = 0;
    if (::GetConsoleMode(hOut, &dwMode)) {
        return WriteWhole(cli_common::Widen(strText),
                          [hOut](const wchar_t* p, DWORD n, DWORD& dwWritten) {
                              return ::WriteConsoleW(hOut, p, n, &dwWritten, nullptr) != FALSE;
                          });
    }
    std::string strBytes;
    if (IsLfOnly()) {
        strBytes = strText;
    } else {
        for (const char ch : strText) {
            if (ch == '\n') {
                strBytes += '\r';
            }
            strBytes += ch;
        }
    }
    return WriteWhole(strBytes, [hOut](const char* p, DWORD n, DWORD& dwWritten) {
        return ::WriteFile(hOut, p, n, &dwWritten, nullptr) != FALSE;
    });
}

void Write(DWORD nStdHandle, const std::string& strText) {
    if (strText.empty()) {
        return; // nothing that could be lost
    }
    const std::string strStream =
        nStdHandle == STD_OUTPUT_HANDLE ? "standard output" : "standard error";
    const HANDLE hOut = ::GetStdHandle(nStdHandle);
    if (hOut == nullptr || hOut == INVALID_HANDLE_VALUE) {
        KeepFailure(strStream + " is closed");
    } else if (!WriteTo(hOut, strText)) {
        KeepFailure(strStream + ": " + cli_common::SystemMessage(::GetLastError()));
    }
}

} // namespace

void PrintOut(const std::string& strText) {
    Write(STD_OUTPUT_HANDLE, strText);
}

void PrintError(const std::string& strMessage) {
    Write(STD_ERROR_HANDLE, "nonagrid-remote: " + strMessage + "\n");
}

bool WriteFailed(std::string& strReason) {
    strReason = s_strWriteFailure;
    return !s_strWriteFailure.empty();
}

} // namespace cli
