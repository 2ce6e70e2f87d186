#include "PuzzleArgument.h"

#include "Unicode.h"
#include "entry/PuzzleText.h"

#include <windows.h>

namespace cli {

namespace {

// Far more than any layout of 81 cells with comments takes.
constexpr DWORD MAX_FILE_BYTES = 64 * 1024;

enum class Opened { File, NoSuchFile, Refused };

// What the path names that is not a file, for the message.
std::string NotAFile(DWORD dwType) {
    switch (dwType) {
    case FILE_TYPE_CHAR:
        return "a device (COM1, AUX, NUL and their like, with any extension), not a file";
    case FILE_TYPE_PIPE:
        return "a pipe, not a file";
    default:
        return "not a file on a disk";
    }
}

// Opens the path for reading if it names a file on a disk, and only then: reading a device
// or a pipe could wait for good. A path that names nothing is no error here: the argument may
// be a puzzle text.
Opened OpenFile(const std::wstring& strPath, HANDLE& hFile, std::string& strError) {
    hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        const DWORD dwError = ::GetLastError();
        const DWORD dwAttributes = ::GetFileAttributesW(strPath.c_str());
        if (dwAttributes == INVALID_FILE_ATTRIBUTES) {
            return Opened::NoSuchFile;
        }
        strError = (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                       ? std::string("a folder, not a file")
                       : "cannot be opened (error " + std::to_string(dwError) + ")";
        return Opened::Refused;
    }
    const DWORD dwType = ::GetFileType(hFile);
    if (dwType != FILE_TYPE_DISK) {
        ::CloseHandle(hFile);
        strError = NotAFile(dwType);
        return Opened::Refused;
    }
    return Opened::File;
}

bool ReadAll(HANDLE hFile, std::string& strBytes, std::string& strError) {
    char szChunk[4096];
    DWORD dwRead = 0;
    while (strBytes.size() <= MAX_FILE_BYTES) {
        if (!::ReadFile(hFile, szChunk, sizeof szChunk, &dwRead, nullptr)) {
            strError = "cannot be read (error " + std::to_string(::GetLastError()) + ")";
            return false;
        }
        if (dwRead == 0) {
            return true;
        }
        strBytes.append(szChunk, dwRead);
    }
    strError = "more than " + std::to_string(MAX_FILE_BYTES / 1024) + " KiB, too long for a puzzle";
    return false;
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
    HANDLE hFile = INVALID_HANDLE_VALUE;
    switch (OpenFile(Widen(strArgument), hFile, strError)) {
    case Opened::Refused:
        strError = strArgument + ": " + strError;
        return false;
    case Opened::NoSuchFile:
        if (!ReadText(strArgument, grid, strError)) {
            // A mistyped file name reads as a text with bad symbols: say that no file was found.
            strError = "no such file, and not a puzzle text: " + strError;
            return false;
        }
        return true;
    case Opened::File:
        break;
    }
    std::string strBytes;
    const bool bRead = ReadAll(hFile, strBytes, strError);
    ::CloseHandle(hFile);
    if (!bRead || !ReadText(FileTextAsUtf8(strBytes), grid, strError)) {
        strError = strArgument + ": " + strError;
        return false;
    }
    return true;
}

} // namespace cli
