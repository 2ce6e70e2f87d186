#include "remote/QueueFence.h"

#include "remote/Wait.h"
#include "remote/Window.h"

namespace remote {

void CQueueFence::Pass() const {
    const CDriverTurn turn(m_lock);
    auto isPushed = [this] { return (SendTimed(m_hButton, BM_GETSTATE) & BST_PUSHED) != 0; };
    PostTo(m_hButton, BM_SETSTATE, TRUE);
    if (!WaitUntil(isPushed)) {
        Fail("expected the program to handle what was posted to it (the pushed state of " +
                 Describe(m_hButton) + ") within " + std::to_string(TIMEOUT_MS) +
                 " ms, saw it still busy or blocked",
             RemoteFault::NoAnswer);
    }
    SendTimed(m_hButton, BM_SETSTATE, FALSE);
}

} // namespace remote
