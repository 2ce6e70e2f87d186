// Texts between the UTF-16 of Windows' wide calls and the UTF-8 the remote keeps them in.
#pragma once

#include <string>

namespace cli {

std::wstring Widen(const std::string& strUtf8);
// A lone surrogate becomes U+FFFD, which the puzzle reader then names as a bad symbol.
std::string Narrow(const std::wstring& strWide);

// The bytes of a file as UTF-8: UTF-16 with its byte order mark (little or big endian, as
// Notepad saves "Unicode" and "Unicode big endian") is converted, without the mark; any
// other bytes are left as they are.
std::string FileTextAsUtf8(const std::string& strBytes);

} // namespace cli
