#include "solve-cli/BatchPool.h"

#include "solve-cli/Interrupt.h"

#include <algorithm>
#include <chrono>

namespace solve {

namespace {

// Slots for each thread: enough that every thread finds work while one slow puzzle (a
// millisecond among puzzles of some tens of microseconds) holds back the printing, few enough
// that the memory stays a megabyte or two.
const int SLOTS_PER_JOB = 64;
// A thread takes the puzzles that wait in groups of this many, and an idle one is woken once
// a group waits, not for each puzzle. When the input comes slowly, an idle thread takes what
// waits when its wait times out.
const std::int64_t GROUP = 16;
const std::chrono::milliseconds IDLE_LOOK(2);

} // namespace

CBatchPool::CBatchPool(const CSolveOptions& options, CProgress& progress, int nJobs, SolveOne solve,
                       PrintOne print)
    : m_options(options),
      m_progress(progress),
      m_solve(std::move(solve)),
      m_print(std::move(print)),
      m_slots(static_cast<std::size_t>(nJobs) * SLOTS_PER_JOB),
      m_workers(static_cast<std::size_t>(nJobs)) {
    m_writer = ThreadWithoutInterrupt([this] { Write(); });
    Start(0);
}

// Starting a thread takes some tens of microseconds, as long as solving a dozen easy puzzles:
// each thread starts two more before it works, so that the reader starts none but the first
// and all are running after a few rounds, not after one thread has started them all in turn.
void CBatchPool::Start(std::size_t nThread) {
    m_workers[nThread] = ThreadWithoutInterrupt([this, nThread] {
        for (std::size_t nChild = 2 * nThread + 1;
             nChild <= 2 * nThread + 2 && nChild < m_workers.size(); ++nChild) {
            Start(nChild);
        }
        Work(static_cast<int>(nThread));
    });
}

CBatchPool::~CBatchPool() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
    }
    m_added.notify_all();
    m_done.notify_all();
    // In the order they were started: a thread is joined after the one that started it, which
    // set it before it began to work.
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    m_writer.join();
}

void CBatchPool::Wake(std::condition_variable& condition, bool bAll) {
    std::unique_lock<std::mutex> lock(m_mutex);
    lock.unlock();
    if (bAll) {
        condition.notify_all();
    } else {
        condition.notify_one();
    }
}

void CBatchPool::Add(const CPuzzleIn& puzzle) {
    const std::int64_t nSlots = static_cast<std::int64_t>(m_slots.size());
    const std::int64_t nAdded = m_nAdded.load();
    if (nAdded - m_nPrinted.load() == nSlots) {
        // The threads have the whole ring to take; the reader waits for half of it, not for
        // each slot.
        Wake(m_added, true);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bReaderWaits = true;
        m_printed.wait(lock, [&] { return m_bStopped || nAdded - m_nPrinted <= nSlots / 2; });
        m_bReaderWaits = false;
    }
    if (m_bStopped) {
        return;
    }
    CSlot& slot = SlotOf(nAdded);
    slot.puzzle = puzzle;
    slot.bDone = false;
    m_nAdded = nAdded + 1;
    if (m_nIdle > 0 && nAdded + 1 - m_nTaken >= GROUP) {
        Wake(m_added, false);
    }
}

void CBatchPool::Open(CSplitSearch& search) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_splits.push_back(&search);
}

void CBatchPool::Close(CSplitSearch& search) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_splits.erase(std::find(m_splits.begin(), m_splits.end(), &search));
}

void CBatchPool::Offered() {
    if (m_nIdle > 0) {
        Wake(m_added, false);
    }
}

bool CBatchPool::TakeSplitTask(CSplitSearch*& pSearch, int& nTask) {
    for (CSplitSearch* pOpen : m_splits) {
        nTask = pOpen->TakeReady();
        if (nTask >= 0) {
            pSearch = pOpen;
            return true;
        }
    }
    return false;
}

// A split search's tasks come before the puzzles that wait: the lines after a long puzzle
// wait for it.
void CBatchPool::Work(int nThread) {
    CPuzzleRunner runner(m_options, m_progress, nThread, this);
    CFastSearch helping;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        CSplitSearch* pSplit = nullptr;
        int nTask = -1;
        ++m_nIdle;
        // Threads stay while a thread solves, which may split its puzzle.
        while (!m_added.wait_for(lock, IDLE_LOOK, [&] {
            return TakeSplitTask(pSplit, nTask) || m_nTaken < m_nAdded || m_bStopped ||
                   (m_bEnded && m_nSolving == 0);
        })) {
        }
        --m_nIdle;
        if (pSplit != nullptr) {
            lock.unlock();
            pSplit->RunTaken(helping, nTask);
            lock.lock();
            continue;
        }
        const std::int64_t nFirst = m_nTaken;
        if (m_bStopped || nFirst == m_nAdded) {
            return;
        }
        const std::int64_t nCount = std::min(m_nAdded - nFirst, GROUP);
        m_nTaken = nFirst + nCount;
        ++m_nSolving;
        lock.unlock();
        SolveShare(nFirst, nCount, runner);
        lock.lock();
        if (--m_nSolving == 0 && m_bEnded) {
            m_added.notify_all();
        }
    }
}

void CBatchPool::SolveShare(std::int64_t nFirst, std::int64_t nCount, CPuzzleRunner& runner) {
    for (std::int64_t i = nFirst; i < nFirst + nCount; ++i) {
        CSlot& slot = SlotOf(i);
        slot.nEnd = m_solve(slot.puzzle, runner, slot.strLine);
        slot.bDone = true;
        // The writer waits for the first result not yet printed alone.
        if (m_bWriterWaits && i == m_nPrinted) {
            Wake(m_done, false);
        }
    }
}

void CBatchPool::Write() {
    for (;;) {
        const std::int64_t nHead = m_nPrinted;
        if (nHead == m_nAdded || !SlotOf(nHead).bDone) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bWriterWaits = true;
            m_done.wait(lock, [&] {
                return (nHead < m_nAdded && SlotOf(nHead).bDone) || (m_bEnded && nHead == m_nAdded);
            });
            m_bWriterWaits = false;
            if (nHead == m_nAdded) {
                return;
            }
        }
        // Every result ready at the head goes out in one trip.
        std::int64_t nPrinted = 0;
        for (; nHead + nPrinted < m_nAdded && SlotOf(nHead + nPrinted).bDone; ++nPrinted) {
            const CSlot& slot = SlotOf(nHead + nPrinted);
            if (slot.nEnd == RunEnd::Interrupted) {
                m_bStopped = true;
                Wake(m_added, true);
                Wake(m_printed, true);
                return;
            }
            m_print(slot.nEnd, slot.strLine);
        }
        m_nPrinted = nHead + nPrinted;
        if (m_bReaderWaits &&
            m_nAdded - m_nPrinted <= static_cast<std::int64_t>(m_slots.size()) / 2) {
            Wake(m_printed, false);
        }
    }
}

} // namespace solve
