#include "solve-cli/Interrupt.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#endif

namespace solve {

namespace {

// The exit code of the first stop, 0 while none. Lock-free, so that a signal handler may set it.
std::atomic<int> s_nStopExit{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void Stop(int nExit) {
    int nNone = 0;
    s_nStopExit.compare_exchange_strong(nNone, nExit);
}

#ifdef _WIN32
// The thread that reads the input, whose read of a pipe Ctrl+C ends. CancelSynchronousIo is
// looked up, as Windows XP lacks it.
HANDLE s_hReader = nullptr;
using CancelIoFunction = BOOL(WINAPI*)(HANDLE);
CancelIoFunction s_pCancelIo = nullptr;

BOOL WINAPI OnConsoleControl(DWORD nEvent) {
    if (nEvent != CTRL_C_EVENT && nEvent != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    Stop(STOP_INTERRUPT);
    if (s_pCancelIo != nullptr && s_hReader != nullptr) {
        s_pCancelIo(s_hReader);
    }
    return TRUE;
}
#else
// The signals that stop the runs, each with its exit code.
struct CStopSignal {
    int nSignal;
    int nExit;
};
const CStopSignal STOP_SIGNALS[] = {
    {SIGINT, STOP_INTERRUPT}, {SIGTERM, STOP_TERMINATE}, {SIGHUP, STOP_HANG_UP}};
static_assert(SIGHUP + 128 == STOP_HANG_UP && SIGINT + 128 == STOP_INTERRUPT &&
                  SIGTERM + 128 == STOP_TERMINATE,
              "128 and the signal's number");

extern "C" void OnStopSignal(int nSignal) {
    Stop(128 + nSignal);
}
#endif

} // namespace

bool IsInterrupted() {
    return s_nStopExit.load(std::memory_order_relaxed) != 0;
}

int StopExitCode() {
    return s_nStopExit.load();
}

void SetInterrupted(bool bStop) {
    s_nStopExit = bStop ? STOP_INTERRUPT : 0;
}

void CatchInterrupt() {
#ifdef _WIN32
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(),
                      &s_hReader, 0, FALSE, DUPLICATE_SAME_ACCESS);
    s_pCancelIo = reinterpret_cast<CancelIoFunction>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "CancelSynchronousIo")));
    ::SetConsoleCtrlHandler(OnConsoleControl, TRUE);
#else
    // Without SA_RESTART: a read of a terminal or a pipe that waits for input ends at once.
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const CStopSignal& stop : STOP_SIGNALS) {
        sigaction(stop.nSignal, &action, nullptr);
    }
#endif
}

#ifdef _WIN32
CStopsHeldBack::CStopsHeldBack() = default;
CStopsHeldBack::~CStopsHeldBack() = default;
#else
CStopsHeldBack::CStopsHeldBack() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const CStopSignal& stop : STOP_SIGNALS) {
        sigaddset(&stops, stop.nSignal);
    }
    pthread_sigmask(SIG_BLOCK, &stops, &m_old);
}

CStopsHeldBack::~CStopsHeldBack() {
    pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
}
#endif

// The thread starts with the signals held back, as its mask is the starting thread's.
std::thread ThreadWithoutInterrupt(std::function<void()> run) {
    const CStopsHeldBack held;
    return std::thread(std::move(run));
}

} // namespace solve
