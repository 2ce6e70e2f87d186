#include "testkit/wine-driver/Timing.h"

#include "remote/Wait.h"
#include "remote/Window.h"

#include <algorithm>
#include <string>

namespace winebench {

namespace {

double FileTimeMs(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e4;
}

} // namespace

double NowMs() {
    static const double dFrequency = [] {
        LARGE_INTEGER frequency;
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / dFrequency;
}

CThreadClock::CThreadClock(HWND hWnd) : m_hThread(nullptr) {
    const DWORD dwThreadId = ::GetWindowThreadProcessId(hWnd, nullptr);
    m_hThread = ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, dwThreadId);
    if (m_hThread == nullptr) {
        remote::Fail("expected to open the thread " + std::to_string(dwThreadId) + " of " +
                     remote::Describe(hWnd) + ", saw error " + std::to_string(::GetLastError()));
    }
}

CThreadClock::~CThreadClock() {
    ::CloseHandle(m_hThread);
}

double CThreadClock::CpuMs() const {
    FILETIME created, exited, kernel, user;
    if (!::GetThreadTimes(m_hThread, &created, &exited, &kernel, &user)) {
        remote::Fail("expected the CPU times of a thread, saw error " +
                     std::to_string(::GetLastError()));
    }
    return FileTimeMs(kernel) + FileTimeMs(user);
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const size_t nMiddle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + nMiddle, values.end());
    const double dUpper = values[nMiddle];
    if (values.size() % 2 != 0) {
        return dUpper;
    }
    const double dLower = *std::max_element(values.begin(), values.begin() + nMiddle);
    return (dLower + dUpper) / 2.0;
}

} // namespace winebench
