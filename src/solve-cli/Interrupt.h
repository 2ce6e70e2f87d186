// Ctrl+C, and on POSIX systems SIGTERM and SIGHUP (timeout, kill, a closed terminal): each
// stops the runs where they are, and the lines already finished are written, none cut.
#pragma once

#include <functional>
#include <thread>

#ifndef _WIN32
#include <signal.h>
#endif

namespace solve {

// The exit code of a stop, 128 and the signal's number as a shell tells a program ended by it.
enum StopExit {
    STOP_HANG_UP = 129,   // SIGHUP
    STOP_INTERRUPT = 130, // SIGINT: Ctrl+C (Ctrl+Break on Windows)
    STOP_TERMINATE = 143, // SIGTERM
};

// True once a stop was asked for: the runs stop where they are and nothing more is printed.
// Set from a signal handler (or Windows' console handler thread).
bool IsInterrupted();
// The exit code of the first stop asked for; only when IsInterrupted.
int StopExitCode();
// Makes the stops set IsInterrupted instead of ending the process.
void CatchInterrupt();
// For the tests: as if Ctrl+C had been pressed (bStop) or not yet.
void SetInterrupted(bool bStop);
// Holds the stops' signals back from this thread while it lives (a write of the results that
// they would interrupt): they land once it ends. Nothing on Windows, whose console handler runs
// on a thread of its own.
class CStopsHeldBack {
public:
    CStopsHeldBack();
    ~CStopsHeldBack();
    CStopsHeldBack(const CStopsHeldBack&) = delete;
    CStopsHeldBack& operator=(const CStopsHeldBack&) = delete;

private:
#ifndef _WIN32
    sigset_t m_old;
#endif
};

// A thread that the stops' signals never land on, so that they reach the thread that reads,
// and a read that waits for a terminal or a pipe ends.
std::thread ThreadWithoutInterrupt(std::function<void()> run);

} // namespace solve
