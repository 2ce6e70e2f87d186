#include "solve-cli/Console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace solve {

bool IsTerminal(std::FILE* pStream) {
#ifdef _WIN32
    // _isatty is true for NUL too, a device as a console is: only a console has a mode.
    DWORD nMode = 0;
    const HANDLE hStream = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pStream)));
    return GetConsoleMode(hStream, &nMode) != 0;
#else
    return isatty(fileno(pStream)) != 0;
#endif
}

void BufferUnlessTerminal(std::FILE* pStream) {
    if (!IsTerminal(pStream)) {
        std::setvbuf(pStream, nullptr, _IOFBF, 64 * 1024);
    }
}

} // namespace solve
