// One driver at a time on a Nonagrid window, across processes: two remotes at once must not
// clear each other's queue fence, nor both find no solve running and both click "Solve it!".
#pragma once

#include <windows.h>

namespace remote {

// A named mutex of the window. Every process that drives the window through this library
// takes the same one; a thread may take it again while it holds it.
class CDriverLock {
public:
    explicit CDriverLock(HWND hWnd);
    ~CDriverLock();
    CDriverLock(const CDriverLock&) = delete;
    CDriverLock& operator=(const CDriverLock&) = delete;

    // Waits for the other drivers' turns: each is bounded by the waits inside it, so this
    // fails only when a driver is stuck on a window that stopped answering.
    void Take() const;
    void Give() const;

private:
    HANDLE m_hMutex;
};

// Holds the lock for its scope.
class CDriverTurn {
public:
    explicit CDriverTurn(const CDriverLock& lock) : m_lock(lock) { m_lock.Take(); }
    ~CDriverTurn() { m_lock.Give(); }
    CDriverTurn(const CDriverTurn&) = delete;
    CDriverTurn& operator=(const CDriverTurn&) = delete;

private:
    const CDriverLock& m_lock;
};

} // namespace remote
