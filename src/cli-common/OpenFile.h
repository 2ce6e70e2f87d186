// A puzzle file opened by the exact name it is given, and only when it is a regular file:
// reading a directory fails, and reading a device or a pipe could wait for good.
#pragma once

#include <cstdio>
#include <string>

namespace cli_common {

enum class Opened { File, NoSuchFile, Refused };

struct COpenedFile {
    Opened nResult;
    std::FILE* pFile;     // File: open for reading bytes as they are; the caller closes it
    std::string strFault; // Refused: why, as the system says it ("cannot be opened: ...")
};

// What a path may name besides a regular file.
enum class FileKind { Directory, Pipe, Device, Other };

// The message that refuses a file of that kind.
std::string NotRegular(FileKind nKind);
// What a name is told that named a regular file when it was looked at, and something else by
// the time it was opened.
extern const char CHANGED_WHILE_OPENED[];
// A file refused for strFault.
COpenedFile Refused(const std::string& strFault);

// Opens strPath (UTF-8; on Windows by its wide name, so that any name opens, and with its
// trailing dots and spaces kept, which Windows would otherwise drop).
COpenedFile OpenPuzzleFile(const std::string& strPath);

} // namespace cli_common
