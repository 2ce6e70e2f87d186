#include "cli-common/OpenFile.h"

namespace cli_common {

const char CHANGED_WHILE_OPENED[] = "changed while it was being opened: another file took its name";

COpenedFile Refused(const std::string& strFault) {
    return COpenedFile{Opened::Refused, nullptr, strFault};
}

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
