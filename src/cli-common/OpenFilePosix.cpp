// OpenPuzzleFile on a POSIX system, where a name is opened as it is given.
#include "cli-common/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli_common {

namespace {

FileKind KindOf(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR:
        return FileKind::Directory;
    case S_IFIFO:
    case S_IFSOCK:
        return FileKind::Pipe;
    case S_IFCHR:
    case S_IFBLK:
        return FileKind::Device;
    default:
        return FileKind::Other;
    }
}

COpenedFile Refused(const std::string& strFault) {
    return COpenedFile{Opened::Refused, nullptr, strFault};
}

COpenedFile SystemRefused(int nError) {
    return Refused(std::string("cannot be opened: ") + std::strerror(nError));
}

} // namespace

COpenedFile OpenPuzzleFile(const std::string& strPath) {
    // The kind first, so that nothing but a regular file is ever opened.
    struct stat status = {};
    if (stat(strPath.c_str(), &status) != 0) {
        // A puzzle text too long for a file name, as any other name of nothing, names no file.
        if (errno == ENOENT || errno == ENAMETOOLONG) {
            return COpenedFile{Opened::NoSuchFile, nullptr, std::string()};
        }
        return SystemRefused(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(NotRegular(KindOf(status)));
    }
    const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0) {
        return SystemRefused(errno);
    }
    std::FILE* pFile = fdopen(nFd, "rb");
    if (pFile == nullptr) {
        const int nError = errno;
        close(nFd);
        return SystemRefused(nError);
    }
    return COpenedFile{Opened::File, pFile, std::string()};
}

} // namespace cli_common
