// The one line on a terminal that tells a long run is alive: the puzzles done, the steps of the
// longest-running puzzle and the steps a second, rewritten in place about twice a second once
// the work has lasted a second, and cleared before each line the program prints and while no
// puzzle is in hand.
#pragma once

#include "solve-cli/Output.h"
#include "solve-cli/Progress.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace solve {

class CSignOfLife {
public:
    // Shows nothing unless bShow (standard error is a terminal).
    CSignOfLife(COutput& out, std::FILE* pErr, const CProgress& progress, bool bShow);
    ~CSignOfLife();
    CSignOfLife(const CSignOfLife&) = delete;
    CSignOfLife& operator=(const CSignOfLife&) = delete;

    // Held while a line is printed: the sign of life is cleared first and kept away until the
    // line is written.
    class CLineGuard {
    public:
        explicit CLineGuard(CSignOfLife& sign);
        ~CLineGuard();
        CLineGuard(const CLineGuard&) = delete;
        CLineGuard& operator=(const CLineGuard&) = delete;

    private:
        CSignOfLife& m_sign;
    };

    // The line's text for the given figures.
    static std::string Describe(std::int64_t nDone, std::int64_t nRunning, double dPerSecond);

private:
    void Watch();
    void Show();
    void Clear();

    COutput& m_out;
    std::FILE* m_pErr;
    const CProgress& m_progress;
    bool m_bShow;
    std::mutex m_mutex; // the terminal's: a printed line or the sign of life
    std::condition_variable m_stop;
    bool m_bStopping = false;
    std::size_t m_nShown = 0; // the characters of the line on the terminal now
    std::chrono::steady_clock::time_point m_start;
    std::thread m_watcher;
};

} // namespace solve
