// One long search on several threads, with the very result of one thread. When a thread is
// idle, a running task gives it the untried rest of its shallowest level (the earliest work is
// the owner's, the rest comes after it in the search's order), and each task notes where in its
// own steps the tasks it gave away arrive. Walking the tasks in that order afterwards gives
// the steps until the first solution in the search's order, or all of them, and their counts;
// what was found past the first solution is dropped, and work known to lie past it is stopped.
// The threads that take the work given away are not the search's own: they are a batch's
// threads that have nothing else to do, so that a batch of long puzzles keeps to its threads.
#pragma once

#include "fast-search/FastSearch.h"
#include "solve-cli/Progress.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace solve {

class CSplitSearch;

// The threads that take a split search's work when they have none of their own.
class CSplitHelpers {
public:
    // How many wait for work now.
    virtual int Idle() const = 0;
    // From Open on, the helpers may take the search's tasks (TakeReady); once Close returns,
    // none will.
    virtual void Open(CSplitSearch& search) = 0;
    virtual void Close(CSplitSearch& search) = 0;
    // A task of an open search waits to be taken.
    virtual void Offered() = 0;

protected:
    ~CSplitHelpers() = default;
};

// How the search ended, as one thread would have ended it.
struct CSplitEnd {
    std::int64_t nSteps = 0;
    CStepCounts counts;
    Grid grid{};
    const char* pszOutcome = nullptr; // null when a stop (Ctrl+C) ended it
};

class CSplitSearch {
public:
    // helpers: those that take the work given away, besides the caller's thread.
    // bEveryChance (for the tests): a task splits wherever it can, idle threads or not.
    CSplitSearch(CSplitHelpers& helpers, CProgress& progress, bool bEveryChance = false);

    // Runs search, started from puzzle and nStepsTaken steps on, to its end, on the caller's
    // thread and the helpers' that take its tasks.
    CSplitEnd Run(CFastSearch& search, const Grid& puzzle, std::int64_t nStepsTaken);

    // For the helpers, while the search is open: a task to run, or -1 when none waits.
    int TakeReady();
    // Runs a task taken on a helper's own search. The search may end as soon as it returns.
    void RunTaken(CFastSearch& own, int nTask);

private:
    // A task arrives in its owner's steps after nSteps of them.
    struct CArrival {
        std::int64_t nSteps;
        CStepCounts counts;
        int nTask;
    };
    struct CTask {
        int nOwner = -1;
        CSplit split{};
        std::vector<CArrival> arrivals;
        std::vector<int> pending; // given away, not arrived; the newest is the earliest in order
        std::int64_t nSteps = 0;  // its own, at its end
        CStepCounts counts;
        bool bSolved = false;
        Grid solution{};
        int nStopAt = -1;        // ends on the arrival of this task: all after is past a solution
        bool bCancelled = false; // all of it is past a solution
    };

    // The caller's thread: its task, then those given away that no helper has taken, until
    // every task has ended.
    void Work(CFastSearch& search);
    void RunTask(CFastSearch& search, int nTask);
    // Under the lock: a solution in the task, so that what lies past it stops.
    void OnSolved(int nTask);
    void Cancel(int nTask);
    // Adds the steps of the task, in order, up to the first solution; true once one is found.
    bool Walk(int nTask, CSplitEnd& end) const;
    bool IsCancelled(int nTask);
    // Under the lock: the task last made ready, taken off the ready ones, or -1 for none.
    int PopReady();

    CSplitHelpers& m_helpers;
    CProgress& m_progress;
    const bool m_bEveryChance;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CTask> m_tasks; // stays put as it grows
    std::vector<int> m_ready;  // split off, not started
    int m_nLive = 0;           // started or ready, not ended
    bool m_bOwnerIdle = false; // the caller's thread waits for the helpers' tasks to end
    bool m_bStop = false;      // a stop: Ctrl+C, SIGTERM or SIGHUP
};

} // namespace solve
