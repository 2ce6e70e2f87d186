// Clocks, and the one statistic the Wine benchmarks report; the soak times the program's answers
// by the same clock.
#pragma once

#include <windows.h>

#include <vector>

namespace winebench {

// Wall time from the performance counter, in milliseconds since an arbitrary start.
double NowMs();

// How often a benchmark looks for what it waits for: it times the wait, so it looks every
// millisecond where a check looks every few.
constexpr DWORD TIMED_POLL_MS = 1;

// The CPU time (user + kernel) that the thread of a window has used, in milliseconds. Under Wine
// this works for another process's thread where GetProcessTimes on another process reports a
// constant; it advances in the kernel's 10 ms ticks, so it is read over many steps at once.
class CThreadClock {
public:
    // Opens the thread that runs hWnd; fails if it cannot.
    explicit CThreadClock(HWND hWnd);
    ~CThreadClock();
    CThreadClock(const CThreadClock&) = delete;
    CThreadClock& operator=(const CThreadClock&) = delete;

    double CpuMs() const;

private:
    HANDLE m_hThread;
};

// The median; the mean of the middle two for an even count. 0 for no values.
double Median(std::vector<double> values);

} // namespace winebench
