// A batch solved on several threads and printed as one thread would print it: every result in
// the input's order, each as soon as those before it are out. A fixed ring of slots holds the
// puzzles between reading and printing, so memory stays flat however long the batch, and a slow
// puzzle holds back only the lines after it. A long puzzle is split over the threads that have
// no puzzle to take, so that at most nJobs threads work, however many long puzzles there are.
#pragma once

#include "solve-cli/PuzzleInput.h"
#include "solve-cli/PuzzleRun.h"
#include "solve-cli/SplitSearch.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace solve {

// Reads one puzzle as the input gave it, solves it and formats its line into strLine: its
// runner is the thread's own. Returns how its run ended.
using SolveOne =
    std::function<RunEnd(CPuzzleIn& puzzle, CPuzzleRunner& runner, std::string& strLine)>;
// Prints one puzzle's line, on the one thread that prints.
using PrintOne = std::function<void(RunEnd nEnd, const std::string& strLine)>;

class CBatchPool final : public CSplitHelpers {
public:
    CBatchPool(const CSolveOptions& options, CProgress& progress, int nJobs, SolveOne solve,
               PrintOne print);
    // Waits for every line to be printed.
    ~CBatchPool();
    CBatchPool(const CBatchPool&) = delete;
    CBatchPool& operator=(const CBatchPool&) = delete;

    // Hands a puzzle on; waits while the ring is full.
    void Add(const CPuzzleIn& puzzle);

    int Idle() const override { return m_nIdle; }
    void Open(CSplitSearch& search) override;
    void Close(CSplitSearch& search) override;
    void Offered() override;

private:
    struct CSlot {
        CPuzzleIn puzzle;
        RunEnd nEnd = RunEnd::Bad;
        std::string strLine; // the puzzle's line, formatted by the thread that solved it
        std::atomic<bool> bDone{false};
    };

    // Starts the nThread-th thread (from 0), which starts those after it.
    void Start(std::size_t nThread);
    void Work(int nThread);
    // Under the lock: a task of an open split search, when one waits.
    bool TakeSplitTask(CSplitSearch*& pSearch, int& nTask);
    // Solves the nCount puzzles from nFirst on, telling the writer of each as it is done.
    void SolveShare(std::int64_t nFirst, std::int64_t nCount, CPuzzleRunner& runner);
    void Write();
    // Wakes a thread that waits on the condition: the lock is taken so that the wake-up cannot
    // fall between its check and its wait.
    void Wake(std::condition_variable& condition, bool bAll);
    CSlot& SlotOf(std::int64_t nIndex) { return m_slots[nIndex % m_slots.size()]; }

    const CSolveOptions& m_options;
    CProgress& m_progress;
    SolveOne m_solve;
    PrintOne m_print;
    std::mutex m_mutex;
    std::condition_variable m_added;   // a group to take, or the end
    std::condition_variable m_done;    // the result the writer waits for, or the end
    std::condition_variable m_printed; // half the ring free again
    std::vector<CSlot> m_slots;
    // Each count is written by one thread: the reader, the threads (under the lock) and the
    // writer; the others only read it. A slot is the reader's until it is added, a thread's
    // from when it is taken until it is done, and the writer's until it is printed.
    std::atomic<std::int64_t> m_nAdded{0};
    std::atomic<std::int64_t> m_nTaken{0};
    std::atomic<std::int64_t> m_nPrinted{0};
    bool m_bEnded = false;               // no puzzle follows (under the lock)
    int m_nSolving = 0;                  // threads with puzzles, which may split (under the lock)
    std::vector<CSplitSearch*> m_splits; // open split searches (under the lock)
    std::atomic<bool> m_bStopped{false}; // a stop: nothing more is printed
    // Who waits, so that a thread is woken only when it has something to do: a wake-up costs
    // more than an easy puzzle's search.
    std::atomic<int> m_nIdle{0};
    std::atomic<bool> m_bReaderWaits{false};
    std::atomic<bool> m_bWriterWaits{false};
    std::vector<std::thread> m_workers;
    std::thread m_writer;
};

} // namespace solve
