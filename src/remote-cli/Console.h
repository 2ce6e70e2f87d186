// What the remote writes to its console, in UTF-8 inside.
#pragma once

#include <string>

namespace cli {

// Writes the text to standard output, or to standard error with "nonagrid-remote: " before
// it and a line end after. A console gets the text as UTF-16 (WriteConsoleW), whatever its
// output code page; a pipe or a file gets UTF-8 with CR LF line ends. A write that fails
// (a full disk, a closed stream) is kept, and the writes after it are still tried.
void PrintOut(const std::string& strText);
void PrintError(const std::string& strMessage);

// Whether any write so far has failed, and then why the first one did ("standard output: "
// and the system's reason, or "standard output is closed").
bool WriteFailed(std::string& strReason);

} // namespace cli
