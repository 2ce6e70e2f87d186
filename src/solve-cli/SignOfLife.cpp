#include "solve-cli/SignOfLife.h"

#include "solve-cli/Interrupt.h"

#include <algorithm>

namespace solve {

namespace {

// Work shorter than this shows nothing; longer, the line is rewritten at each interval.
const std::chrono::milliseconds QUIET(1000);
const std::chrono::milliseconds INTERVAL(500);

} // namespace

CSignOfLife::CSignOfLife(COutput& out, std::FILE* pErr, const CProgress& progress, bool bShow)
    : m_out(out),
      m_pErr(pErr),
      m_progress(progress),
      m_bShow(bShow),
      m_start(std::chrono::steady_clock::now()) {
    if (m_bShow) {
        m_watcher = ThreadWithoutInterrupt([this] { Watch(); });
    }
}

CSignOfLife::~CSignOfLife() {
    if (!m_bShow) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        Clear();
    }
    m_stop.notify_all();
    m_watcher.join();
}

std::string CSignOfLife::Describe(std::int64_t nDone, std::int64_t nRunning, double dPerSecond) {
    char szLine[160];
    std::snprintf(szLine, sizeof szLine,
                  "nonagrid-solve: %lld puzzles done, %lld steps in the running one, %.2f M "
                  "steps/s",
                  static_cast<long long>(nDone), static_cast<long long>(nRunning),
                  dPerSecond / 1e6);
    return szLine;
}

void CSignOfLife::Watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stop.wait_for(lock, QUIET, [this] { return m_bStopping; })) {
        return;
    }
    do {
        Show();
    } while (!m_stop.wait_for(lock, INTERVAL, [this] { return m_bStopping; }));
}

void CSignOfLife::Show() {
    // Between puzzles the program may wait for a terminal's input: nothing is written over what
    // the user types.
    if (m_progress.nTaken.load() == m_progress.nDone.load()) {
        Clear();
        return;
    }
    std::int64_t nRunning = 0;
    for (const std::atomic<std::int64_t>& nSteps : m_progress.aRunning) {
        nRunning = std::max(nRunning, nSteps.load(std::memory_order_relaxed));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
    const std::string strLine =
        Describe(m_progress.nDone.load(), nRunning,
                 static_cast<double>(m_progress.nSteps.load()) / elapsed.count());
    // What is printed goes out first, so that the line stands below it.
    m_out.Flush();
    const std::size_t nOld = m_nShown;
    m_nShown = strLine.size();
    std::fprintf(m_pErr, "\r%s%*s", strLine.c_str(),
                 static_cast<int>(nOld > m_nShown ? nOld - m_nShown : 0), "");
    std::fflush(m_pErr);
}

// Blanks are written over the line, rather than an escape sequence that a console may not know.
void CSignOfLife::Clear() {
    if (m_nShown == 0) {
        return;
    }
    std::fprintf(m_pErr, "\r%*s\r", static_cast<int>(m_nShown), "");
    std::fflush(m_pErr);
    m_nShown = 0;
}

CSignOfLife::CLineGuard::CLineGuard(CSignOfLife& sign) : m_sign(sign) {
    if (m_sign.m_bShow) {
        m_sign.m_mutex.lock();
        m_sign.Clear();
    }
}

CSignOfLife::CLineGuard::~CLineGuard() {
    if (m_sign.m_bShow) {
        m_sign.m_mutex.unlock();
    }
}

} // namespace solve
