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

COpenedFile SystemRefused(int nError) {
    return Refused(std::string("cannot be opened: ") + std::strerror(nError));
}

// What was opened is what was looked at: a regular file, the one the name named then, and not
// something put in its place since.
COpenedFile Checked(int nFd, const struct stat& named) {
    struct stat opened = {};
    if (fstat(nFd, &opened) != 0) {
        return SystemRefused(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        return Refused(NotRegular(KindOf(opened)));
    }
    if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        return Refused(CHANGED_WHILE_OPENED);
    }
    // Reads wait for the file's bytes again, as without O_NONBLOCK.
    const int nFlags = fcntl(nFd, F_GETFL);
    if (nFlags < 0 || fcntl(nFd, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        return SystemRefused(errno);
    }
    std::FILE* pFile = fdopen(nFd, "rb");
    if (pFile == nullptr) {
        return SystemRefused(errno);
    }
    return COpenedFile{Opened::File, pFile, std::string()};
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
    // The name may name something else by now: opening a pipe or a terminal in its place must
    // neither wait for a writer nor take the terminal as the process's own.
    const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (nFd < 0) {
        return SystemRefused(errno);
    }
    const COpenedFile checked = Checked(nFd, status);
    if (checked.nResult != Opened::File) {
        close(nFd);
    }
    return checked;
}

} // namespace cli_common
