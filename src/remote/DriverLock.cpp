#include "remote/DriverLock.h"

#include "remote/Wait.h"

#include <cstdio>
#include <string>

namespace remote {

namespace {

// A turn may wait for a window that does not answer (TIMEOUT_MS) a few times over before it
// gives up.
constexpr DWORD TURN_TIMEOUT_MS = 4 * TIMEOUT_MS;

} // namespace

CDriverLock::CDriverLock(HWND hWnd) : m_hMutex(nullptr) {
    char szName[64];
    std::snprintf(szName, sizeof szName, "nonagrid-remote.driver.%08lX",
                  static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(hWnd)));
    m_hMutex = ::CreateMutexA(nullptr, FALSE, szName);
    if (m_hMutex == nullptr) {
        Fail(std::string("expected the mutex ") + szName + ", saw error " +
             std::to_string(::GetLastError()));
    }
}

CDriverLock::~CDriverLock() {
    ::CloseHandle(m_hMutex);
}

void CDriverLock::Take() const {
    // An abandoned mutex is one whose holder ended in its turn: the turn is free.
    const DWORD dwWait = ::WaitForSingleObject(m_hMutex, TURN_TIMEOUT_MS);
    if (dwWait != WAIT_OBJECT_0 && dwWait != WAIT_ABANDONED) {
        Fail("expected another driver of the window to finish within " +
                 std::to_string(TURN_TIMEOUT_MS) + " ms, saw it still at work",
             RemoteFault::NoAnswer);
    }
}

void CDriverLock::Give() const {
    ::ReleaseMutex(m_hMutex);
}

} // namespace remote
