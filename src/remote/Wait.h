// Bounded waiting and the one kind of failure this library reports.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace remote {

// Starting a Wine process can take seconds when the wineserver is cold; everything else answers
// within milliseconds, so these bounds only ever matter when something is broken.
constexpr DWORD START_TIMEOUT_MS = 20000;
constexpr DWORD TIMEOUT_MS = 5000;
// How often a wait looks again: often enough for a check, cheap enough not to load the program.
// A caller that times what it waits for looks every millisecond instead.
constexpr DWORD POLL_MS = 5;

// Why a call into the program failed, for a tool that tells its user one from the other.
enum class RemoteFault {
    NoAnswer,   // the program's thread did not answer within its bound: busy or hung
    WindowGone, // the window asked closed meanwhile
    Other,      // the program did not do what was waited for, or the system refused a call
};

// Thrown when the program does not do what the caller waits for. The text says what was
// expected and what was seen; a test prints it as its failure, a tool as its message.
class CRemoteError : public std::runtime_error {
public:
    explicit CRemoteError(const std::string& strWhat, RemoteFault nFault = RemoteFault::Other)
        : std::runtime_error(strWhat), m_nFault(nFault) {}

    RemoteFault Fault() const { return m_nFault; }

private:
    RemoteFault m_nFault;
};

[[noreturn]] inline void Fail(const std::string& strWhat, RemoteFault nFault = RemoteFault::Other) {
    throw CRemoteError(strWhat, nFault);
}

// Looks every dwIntervalMs until fnDone() holds; false if it still does not after dwTimeoutMs.
// There is no message from the program to wait on for these conditions, hence the polling.
template <typename Fn>
bool WaitUntil(Fn fnDone, DWORD dwTimeoutMs = TIMEOUT_MS, DWORD dwIntervalMs = POLL_MS) {
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        if (fnDone()) {
            return true;
        }
        if (::GetTickCount() - dwStart >= dwTimeoutMs) {
            return false;
        }
        ::Sleep(dwIntervalMs);
    }
}

} // namespace remote
