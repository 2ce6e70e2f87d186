// Windows: texts between the UTF-16 of the wide calls and the UTF-8 the programs keep them in.
#pragma once

#include <string>
#include <vector>

namespace cli_common {

std::wstring Widen(const std::string& strUtf8);
// A lone surrogate becomes U+FFFD.
std::string Narrow(const std::wstring& strWide);

// The arguments after the program's name, as the user typed them: read from the wide command
// line, so that a name outside the ANSI code page arrives whole rather than best-fitted.
std::vector<std::string> CommandArguments();

// The system's own words for an error (GetLastError's code), without their full stop and line
// end, and the code: "Disk full (error 112)".
std::string SystemMessage(unsigned long dwError);

} // namespace cli_common
