// A batch solved on several threads and printed as one thread would print it: every result in
// the input's order, each as soon as those before it are out. A fixed ring of slots holds the
// puzzles between reading and printing, so memory stays flat however long the batch, and a slow
// puzzle holds back only the lines after it.
#pragma once

#include "PuzzleInput.h"
#include "PuzzleRun.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solve {

// Solves one puzzle as it was read: its runner is the thread's own.
using SolveOne = std::function<CRunResult(const CPuzzleIn& puzzle, CPuzzleRunner& runner)>;
// Prints one result, on the one thread that prints.
using PrintOne = std::function<void(const CPuzzleIn& puzzle, const CRunResult& result)>;

class CBatchPool {
public:
    CBatchPool(const CSolveOptions& options, CProgress& progress, int nJobs, SolveOne solve,
               PrintOne print);
    // Waits for every line to be printed.
    ~CBatchPool();
    CBatchPool(const CBatchPool&) = delete;
    CBatchPool& operator=(const CBatchPool&) = delete;

    // Hands a puzzle on; waits while the ring is full.
    void Add(const CPuzzleIn& puzzle);

private:
    struct CSlot {
        CPuzzleIn puzzle;
        CRunResult result;
        bool bDone = false;
    };

    void Work(int nThread);
    // Solves the nCount puzzles from nFirst on, telling the writer of each as it is done.
    void SolveShare(std::int64_t nFirst, std::int64_t nCount, CPuzzleRunner& runner);
    void Write();
    CSlot& SlotOf(std::int64_t nIndex) { return m_slots[nIndex % m_slots.size()]; }

    const CSolveOptions& m_options;
    CProgress& m_progress;
    SolveOne m_solve;
    PrintOne m_print;
    const std::int64_t m_nShare; // a thread takes this share of the puzzles waiting
    std::mutex m_mutex;
    std::condition_variable m_added;   // a puzzle to take, or the end
    std::condition_variable m_done;    // a result, or the end
    std::condition_variable m_printed; // a slot free again
    std::vector<CSlot> m_slots;
    std::int64_t m_nAdded = 0;   // puzzles handed on
    std::int64_t m_nTaken = 0;   // taken by a thread to solve
    std::int64_t m_nPrinted = 0; // and printed, in order
    bool m_bEnded = false;       // no puzzle follows
    bool m_bStopped = false;     // Ctrl+C: nothing more is printed
    // Who waits, so that a thread is woken only when it has something to do: a wake-up costs
    // more than a puzzle of an easy batch.
    int m_nIdle = 0;
    bool m_bReaderWaits = false;
    bool m_bWriterWaits = false;
    std::vector<std::thread> m_workers;
    std::thread m_writer;
};

} // namespace solve
