#include "PuzzleArgument.h"

#include "entry/PuzzleText.h"

#include <windows.h>

#include <cstdio>

namespace cli {

namespace {

// Far more than any layout of 81 cells with comments takes.
constexpr long MAX_FILE_BYTES = 64 * 1024;

bool IsFile(const std::string& strPath) {
    const DWORD dwAttributes = ::GetFileAttributesA(strPath.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool ReadFile(const std::string& strPath, std::string& strText, std::string& strError) {
    FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr) {
        strError = strPath + ": cannot be opened";
        return false;
    }
    char szChunk[4096];
    size_t nRead = 0;
    while ((nRead = std::fread(szChunk, 1, sizeof szChunk, pFile)) > 0 &&
           strText.size() <= static_cast<size_t>(MAX_FILE_BYTES)) {
        strText.append(szChunk, nRead);
    }
    const bool bFailed = std::ferror(pFile) != 0;
    std::fclose(pFile);
    if (bFailed) {
        strError = strPath + ": cannot be read";
        return false;
    }
    if (strText.size() > static_cast<size_t>(MAX_FILE_BYTES)) {
        strError = strPath + ": more than " + std::to_string(MAX_FILE_BYTES / 1024) +
                   " KiB, too long for a puzzle";
        return false;
    }
    return true;
}

bool ReadText(const std::string& strText, Grid& grid, std::string& strError) {
    PuzzleTextError error{};
    if (!ReadPuzzleText(strText.data(), strText.size(), grid, error)) {
        strError = error.szMessage;
        return false;
    }
    return true;
}

} // namespace

bool ReadPuzzleArgument(const std::string& strArgument, Grid& grid, std::string& strError) {
    if (IsFile(strArgument)) {
        std::string strText;
        if (!ReadFile(strArgument, strText, strError)) {
            return false;
        }
        if (!ReadText(strText, grid, strError)) {
            strError = strArgument + ": " + strError;
            return false;
        }
        return true;
    }
    if (!ReadText(strArgument, grid, strError)) {
        // A mistyped file name reads as a text with bad symbols: say that no file was found.
        strError = "no such file, and not a puzzle text: " + strError;
        return false;
    }
    return true;
}

} // namespace cli
