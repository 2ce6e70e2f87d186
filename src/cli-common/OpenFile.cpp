#include "cli-common/OpenFile.h"

namespace cli_common {

std::string NotRegular(FileKind nKind) {
    switch (nKind) {
    case FileKind::Directory:
        return "not a regular file: a directory";
    case FileKind::Pipe:
        return "not a regular file: a pipe";
    case FileKind::Device:
        return "not a regular file: a device";
    default:
        return "not a regular file";
    }
}

} // namespace cli_common
