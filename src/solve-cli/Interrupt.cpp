#include "solve-cli/Progress.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#endif

namespace solve {

namespace {

// Lock-free, so that the signal handler may set it.
std::atomic<bool> s_bInterrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

#ifdef _WIN32
BOOL WINAPI OnConsoleControl(DWORD nEvent) {
    if (nEvent != CTRL_C_EVENT && nEvent != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    s_bInterrupted = true;
    return TRUE;
}
#else
extern "C" void OnInterrupt(int) {
    s_bInterrupted = true;
}
#endif

} // namespace

bool IsInterrupted() {
    return s_bInterrupted.load(std::memory_order_relaxed);
}

void SetInterrupted(bool bStop) {
    s_bInterrupted = bStop;
}

void CatchInterrupt() {
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
#else
    // Without SA_RESTART: a read of a terminal that waits for a line ends at once.
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
#endif
}

std::thread ThreadWithoutInterrupt(std::function<void()> run) {
#ifdef _WIN32
    return std::thread(std::move(run));
#else
    sigset_t interrupt;
    sigset_t old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, &old);
    std::thread thread(std::move(run));
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return thread;
#endif
}

} // namespace solve
