// Waiting until the program has handled everything posted to it.
#pragma once

#include "remote/DriverLock.h"

#include <windows.h>

namespace remote {

// A sync point for posted messages. A sent WM_NULL overtakes posted messages still in the
// queue, so waiting for idle alone does not say that they were handled. This posts a state
// change to a control that nobody looks at and waits until it has taken effect: the thread's
// queue is first in, first out, so everything posted before has then been handled. The state
// is one for all drivers of the window: a pass takes the drivers' lock, so that another
// driver's pass cannot reset it half-way.
class CQueueFence {
public:
    // hButton: a push button of the program that stays hidden and whose pushed state the
    // program never reads.
    CQueueFence(HWND hButton, const CDriverLock& lock) : m_hButton(hButton), m_lock(lock) {}

    void Pass() const;

private:
    HWND m_hButton;
    const CDriverLock& m_lock;
};

} // namespace remote
