#include "BatchPool.h"

#include <algorithm>
#include <chrono>

namespace solve {

namespace {

// Slots for each thread: enough that every thread finds work while one slow puzzle holds back
// the printing, few enough that the memory stays a few hundred kilobytes.
const int SLOTS_PER_JOB = 32;
// The most puzzles a thread takes at once: fewer trips to the lock, while the rest is shared.
const std::int64_t MOST_TAKEN = 32;
// An idle thread is woken once this many puzzles wait, not for each: a wake-up costs more than
// an easy puzzle. Fewer, when the input comes slowly, are taken when its wait times out.
const std::int64_t WAKE_FOR = 8;
const std::chrono::milliseconds IDLE_LOOK(2);

} // namespace

CBatchPool::CBatchPool(const CSolveOptions& options, CProgress& progress, int nJobs, SolveOne solve,
                       PrintOne print)
    : m_options(options),
      m_progress(progress),
      m_solve(std::move(solve)),
      m_print(std::move(print)),
      m_nShare(static_cast<std::int64_t>(nJobs) * 2),
      m_slots(static_cast<std::size_t>(nJobs) * SLOTS_PER_JOB) {
    for (int i = 0; i < nJobs; ++i) {
        m_workers.push_back(ThreadWithoutInterrupt([this, i] { Work(i); }));
    }
    m_writer = ThreadWithoutInterrupt([this] { Write(); });
}

CBatchPool::~CBatchPool() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
    }
    m_added.notify_all();
    m_done.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    m_writer.join();
}

void CBatchPool::Add(const CPuzzleIn& puzzle) {
    const std::int64_t nSlots = static_cast<std::int64_t>(m_slots.size());
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_nAdded - m_nPrinted == nSlots) {
        // The threads must see what waits before the reader sleeps.
        m_added.notify_all();
        // Waits until half the ring is free, not for each slot.
        m_bReaderWaits = true;
        m_printed.wait(lock, [&] { return m_bStopped || m_nAdded - m_nPrinted <= nSlots / 2; });
        m_bReaderWaits = false;
    }
    if (m_bStopped) {
        return;
    }
    CSlot& slot = SlotOf(m_nAdded++);
    slot.puzzle = puzzle;
    slot.bDone = false;
    if (m_nIdle > 0 && m_nAdded - m_nTaken >= WAKE_FOR) {
        m_added.notify_one();
    }
}

void CBatchPool::Work(int nThread) {
    CPuzzleRunner runner(m_options, m_progress, nThread);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_nIdle;
        while (!m_added.wait_for(
            lock, IDLE_LOOK, [this] { return m_nTaken < m_nAdded || m_bEnded || m_bStopped; })) {
        }
        --m_nIdle;
        if (m_bStopped || m_nTaken == m_nAdded) {
            return;
        }
        const std::int64_t nFirst = m_nTaken;
        const std::int64_t nCount =
            std::clamp((m_nAdded - m_nTaken) / m_nShare, std::int64_t{1}, MOST_TAKEN);
        m_nTaken += nCount;
        lock.unlock();
        SolveShare(nFirst, nCount, runner);
        lock.lock();
    }
}

void CBatchPool::SolveShare(std::int64_t nFirst, std::int64_t nCount, CPuzzleRunner& runner) {
    for (std::int64_t i = nFirst; i < nFirst + nCount; ++i) {
        // The slot is this thread's alone until it is marked done.
        CSlot& slot = SlotOf(i);
        slot.result = m_solve(slot.puzzle, runner);
        const std::lock_guard<std::mutex> lock(m_mutex);
        slot.bDone = true;
        if (m_bWriterWaits && i == m_nPrinted) {
            m_done.notify_one();
        }
    }
}

void CBatchPool::Write() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_bWriterWaits = true;
        m_done.wait(lock, [this] {
            return (m_nPrinted < m_nAdded && SlotOf(m_nPrinted).bDone) ||
                   (m_bEnded && m_nPrinted == m_nAdded);
        });
        m_bWriterWaits = false;
        if (m_nPrinted == m_nAdded) {
            return;
        }
        // Every result ready at the head goes out in one trip.
        std::int64_t nReady = 0;
        while (m_nPrinted + nReady < m_nAdded && SlotOf(m_nPrinted + nReady).bDone) {
            ++nReady;
        }
        lock.unlock();
        std::int64_t nPrinted = 0;
        for (; nPrinted < nReady; ++nPrinted) {
            const CSlot& slot = SlotOf(m_nPrinted + nPrinted);
            if (slot.result.nEnd == RunEnd::Interrupted) {
                break;
            }
            m_print(slot.puzzle, slot.result);
        }
        lock.lock();
        m_nPrinted += nPrinted;
        if (nPrinted < nReady) {
            m_bStopped = true;
            m_added.notify_all();
            m_printed.notify_all();
            return;
        }
        if (m_bReaderWaits &&
            m_nAdded - m_nPrinted <= static_cast<std::int64_t>(m_slots.size()) / 2) {
            m_printed.notify_one();
        }
    }
}

} // namespace solve
