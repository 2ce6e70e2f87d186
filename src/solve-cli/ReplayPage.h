// The replay page: the player of replay/replay.html with one search's trace written into it.
#pragma once

#include "solve-cli/ReplayTrace.h"

#include <cstdio>
#include <string>

namespace solve {

// Writes the page of the trace, whose search ended with the outcome text strOutcome, to pOut.
void WriteReplayPage(std::FILE* pOut, const CReplayTrace& trace, const std::string& strOutcome);

// The bytes in base64 (RFC 4648, with padding).
std::string Base64(const std::uint8_t* pBytes, std::size_t nBytes);

} // namespace solve
