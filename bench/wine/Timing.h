// Clocks and the one statistic the Wine benchmarks report.
#pragma once

#include <windows.h>

#include <vector>

namespace pacing {

// Wall time from the performance counter, in milliseconds since an arbitrary start.
double NowMs();

// CPU time (user + kernel) that a thread has used, in milliseconds. Under Wine this works for
// another process's thread where GetProcessTimes on another process reports a constant; it
// advances in the kernel's 10 ms ticks, so it is read over many steps at once.
double ThreadCpuMs(HANDLE hThread);

// Polls every millisecond until fnDone() holds; false if it still does not after dwTimeoutMs.
// The benchmarks time what they wait for, so they poll five times as often as the e2e driver.
template <typename Fn> bool PollUntil(Fn fnDone, DWORD dwTimeoutMs) {
    const double dDeadlineMs = NowMs() + dwTimeoutMs;
    while (!fnDone()) {
        if (NowMs() >= dDeadlineMs) {
            return false;
        }
        ::Sleep(1);
    }
    return true;
}

// The median; the mean of the middle two for an even count. 0 for no values.
double Median(std::vector<double> values);

} // namespace pacing
