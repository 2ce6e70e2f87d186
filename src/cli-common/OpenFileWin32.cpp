// OpenPuzzleFile on Windows: by the wide name, as the user typed it.
#include "cli-common/OpenFile.h"

#include "cli-common/WideText.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace cli_common {

namespace {

bool EndsTrimmed(const std::wstring& strName) {
    return !strName.empty() && strName != L"." && strName != L".." &&
           (strName.back() == L'.' || strName.back() == L' ');
}

// The path with its last name as typed: Windows drops the dots and spaces that end a name
// (so "12." would open "12"), except in the "\\?\" form, which takes a full path.
std::wstring ExactPath(const std::wstring& strPath) {
    std::size_t nNameStart = strPath.find_last_of(L"\\/");
    nNameStart = nNameStart == std::wstring::npos ? 0 : nNameStart + 1;
    if (nNameStart == 0 && strPath.size() >= 2 && strPath[1] == L':') {
        nNameStart = 2; // "C:name", in the current folder of drive C
    }
    if (!EndsTrimmed(strPath.substr(nNameStart)) || strPath.compare(0, 2, L"\\\\") == 0) {
        return strPath;
    }
    const std::wstring strFolder = nNameStart == 0 ? L"." : strPath.substr(0, nNameStart);
    const DWORD dwSize = ::GetFullPathNameW(strFolder.c_str(), 0, nullptr, nullptr);
    std::wstring strFull(dwSize, L'\0');
    strFull.resize(::GetFullPathNameW(strFolder.c_str(), dwSize, &strFull[0], nullptr));
    if (strFull.empty()) {
        return strPath;
    }
    if (strFull.back() != L'\\') {
        strFull += L'\\';
    }
    strFull += strPath.substr(nNameStart);
    if (strFull.compare(0, 2, L"\\\\") == 0) {
        return L"\\\\?\\UNC\\" + strFull.substr(2);
    }
    return L"\\\\?\\" + strFull;
}

// The errors of a name that names nothing, a puzzle text's among them: '|' and '*' make no
// file name, and nine lines make one too long.
bool NamesNothing(DWORD dwError) {
    switch (dwError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return true;
    default:
        return false;
    }
}

COpenedFile SystemRefused(DWORD dwError) {
    return Refused("cannot be opened: " + SystemMessage(dwError));
}

// True for a regular file; else nKind says what the handle is.
bool IsRegular(HANDLE hFile, FileKind& nKind) {
    switch (::GetFileType(hFile)) {
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info = {};
        nKind = FileKind::Directory;
        return ::GetFileInformationByHandle(hFile, &info) &&
               (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
    case FILE_TYPE_CHAR:
        nKind = FileKind::Device;
        return false;
    case FILE_TYPE_PIPE:
        nKind = FileKind::Pipe;
        return false;
    default:
        nKind = FileKind::Other;
        return false;
    }
}

} // namespace

COpenedFile OpenPuzzleFile(const std::string& strPath) {
    // Backup semantics open a folder too, so that it is named as one.
    const HANDLE hFile = ::CreateFileW(ExactPath(Widen(strPath)).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        const DWORD dwError = ::GetLastError();
        if (NamesNothing(dwError)) {
            return COpenedFile{Opened::NoSuchFile, nullptr, std::string()};
        }
        return SystemRefused(dwError);
    }
    FileKind nKind = FileKind::Other;
    if (!IsRegular(hFile, nKind)) {
        ::CloseHandle(hFile);
        return Refused(NotRegular(nKind));
    }
    const int nFd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDONLY | _O_BINARY);
    std::FILE* pFile = nFd < 0 ? nullptr : _fdopen(nFd, "rb");
    if (pFile == nullptr) {
        if (nFd < 0) {
            ::CloseHandle(hFile);
        } else {
            _close(nFd);
        }
        return SystemRefused(ERROR_TOO_MANY_OPEN_FILES);
    }
    return COpenedFile{Opened::File, pFile, std::string()};
}

} // namespace cli_common
