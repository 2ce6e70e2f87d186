// Bounded waiting and the one kind of failure the driver reports.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace e2e {

// Starting a Wine process can take seconds when the wineserver is cold; everything else answers
// within milliseconds, so these bounds only ever matter when something is broken.
constexpr DWORD START_TIMEOUT_MS = 20000;
constexpr DWORD TIMEOUT_MS = 5000;
constexpr DWORD POLL_MS = 5;

// Thrown by the driver when the program does not do what a test waits for. The text says what
// was expected and what was seen; GoogleTest prints it as the test's failure.
class CDriverError : public std::runtime_error {
public:
    explicit CDriverError(const std::string& strWhat) : std::runtime_error(strWhat) {}
};

[[noreturn]] inline void Fail(const std::string& strWhat) {
    throw CDriverError(strWhat);
}

// Polls until fnDone() holds; false if it still does not after dwTimeoutMs. There is no message
// from the program to wait on for these conditions, hence the polling.
template <typename Fn> bool WaitUntil(Fn fnDone, DWORD dwTimeoutMs = TIMEOUT_MS) {
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        if (fnDone()) {
            return true;
        }
        if (::GetTickCount() - dwStart >= dwTimeoutMs) {
            return false;
        }
        ::Sleep(POLL_MS);
    }
}

} // namespace e2e
