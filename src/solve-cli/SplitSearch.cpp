#include "solve-cli/SplitSearch.h"

#include "engine/SteppingSearch.h"
#include "solve-cli/Interrupt.h"

#include <algorithm>

namespace solve {

namespace {

// Steps between two looks at idle threads, a stop and the tasks past a solution: some
// hundreds of microseconds. At every chance, a split every few steps.
const std::int64_t STRETCH = 1 << 14;
const std::int64_t EVERY_CHANCE_STRETCH = 16;

void AddCounts(CStepCounts& sum, const CStepCounts& to, const CStepCounts& from) {
    sum.nPlacements += to.nPlacements - from.nPlacements;
    sum.nDeadEnds += to.nDeadEnds - from.nDeadEnds;
    sum.nEmptied += to.nEmptied - from.nEmptied;
    sum.nDeepest = std::max(sum.nDeepest, to.nDeepest);
}

} // namespace

CSplitSearch::CSplitSearch(CSplitHelpers& helpers, CProgress& progress, bool bEveryChance)
    : m_helpers(helpers), m_progress(progress), m_bEveryChance(bEveryChance) {}

CSplitEnd CSplitSearch::Run(CFastSearch& search, const Grid& puzzle, std::int64_t nStepsTaken) {
    int nStartCell = 0;
    std::int32_t nStartValue = 0;
    search.GetLastAtStart(nStartCell, nStartValue);
    m_tasks.emplace_back();
    m_tasks.back().nSteps = nStepsTaken;
    m_nLive = 1;
    m_helpers.Open(*this);
    Work(search);
    m_helpers.Close(*this);
    CSplitEnd end;
    if (m_bStop) {
        return end;
    }
    if (Walk(0, end)) {
        end.pszOutcome = OUTCOME_SOLVED;
        return end;
    }
    // The last fall-back, past the first level, leaves that level's last value in its cell.
    end.pszOutcome = OUTCOME_NO_SOLUTION;
    end.grid = puzzle;
    end.grid[nStartCell] = nStartValue;
    return end;
}

void CSplitSearch::Work(CFastSearch& search) {
    RunTask(search, 0);
    for (;;) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bOwnerIdle = true;
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_nLive == 0; });
        m_bOwnerIdle = false;
        const int nTask = PopReady();
        if (nTask < 0) {
            return;
        }
        lock.unlock();
        RunTaken(search, nTask);
    }
}

int CSplitSearch::TakeReady() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return PopReady();
}

int CSplitSearch::PopReady() {
    if (m_ready.empty()) {
        return -1;
    }
    const int nTask = m_ready.back();
    m_ready.pop_back();
    return nTask;
}

void CSplitSearch::RunTaken(CFastSearch& own, int nTask) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const CSplit split = m_tasks[static_cast<std::size_t>(nTask)].split;
    lock.unlock();
    own.StartTask(split);
    RunTask(own, nTask);
}

bool CSplitSearch::IsCancelled(int nTask) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStop || m_tasks[static_cast<std::size_t>(nTask)].bCancelled;
}

void CSplitSearch::RunTask(CFastSearch& search, int nTask) {
    std::unique_lock<std::mutex> start(m_mutex);
    CTask& task = m_tasks[static_cast<std::size_t>(nTask)];
    std::int64_t nSteps = task.nSteps;
    start.unlock();
    const std::int64_t nStretch = m_bEveryChance ? EVERY_CHANCE_STRETCH : STRETCH;
    while (!IsCancelled(nTask)) {
        const std::int64_t nTaken = search.Steps(nStretch);
        nSteps += nTaken;
        m_progress.nSteps.fetch_add(nTaken, std::memory_order_relaxed);
        if (IsInterrupted()) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            break;
        }
        const int nArrival = search.TakeArrival();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (nArrival >= 0) {
            task.arrivals.push_back(CArrival{nSteps, search.GetCounts(), nArrival});
            task.pending.erase(std::find(task.pending.begin(), task.pending.end(), nArrival));
            if (task.nStopAt == nArrival) {
                break;
            }
            continue;
        }
        if (search.GetOutcome() != nullptr || search.IsTaskDone()) {
            if (search.GetOutcome() == OUTCOME_SOLVED) {
                task.bSolved = true;
                OnSolved(nTask);
            }
            break;
        }
        const int nIdle =
            (m_bOwnerIdle ? 1 : 0) + m_helpers.Idle() - static_cast<int>(m_ready.size());
        if (nIdle <= 0 && !m_bEveryChance) {
            continue;
        }
        const int nNew = static_cast<int>(m_tasks.size());
        CSplit split;
        if (search.Split(nNew, split)) {
            m_tasks.emplace_back();
            m_tasks.back().nOwner = nTask;
            m_tasks.back().split = split;
            task.pending.push_back(nNew);
            m_ready.push_back(nNew);
            ++m_nLive;
            lock.unlock();
            m_changed.notify_one();
            m_helpers.Offered();
        }
    }
    // Woken under the lock: once the last task has ended, the caller's thread may end the
    // search, and a helper must not touch it after.
    const std::lock_guard<std::mutex> lock(m_mutex);
    task.nSteps = nSteps;
    task.counts = search.GetCounts();
    task.solution = search.GetShown();
    --m_nLive;
    m_changed.notify_all();
}

void CSplitSearch::Cancel(int nTask) {
    CTask& task = m_tasks[static_cast<std::size_t>(nTask)];
    task.bCancelled = true;
    for (const int nPending : task.pending) {
        Cancel(nPending);
    }
    for (const CArrival& arrival : task.arrivals) {
        Cancel(arrival.nTask);
    }
}

// What the task gave away and has not met comes after its solution. Up the owners: an owner
// that has not met the task yet stops where it would, and what it gave away before the task
// (its shallower levels) comes after; an owner that has met it has all its own rest after it.
void CSplitSearch::OnSolved(int nTask) {
    for (const int nPending : m_tasks[static_cast<std::size_t>(nTask)].pending) {
        Cancel(nPending);
    }
    for (int nChild = nTask; m_tasks[static_cast<std::size_t>(nChild)].nOwner >= 0;) {
        const int nOwner = m_tasks[static_cast<std::size_t>(nChild)].nOwner;
        CTask& owner = m_tasks[static_cast<std::size_t>(nOwner)];
        const auto at = std::find(owner.pending.begin(), owner.pending.end(), nChild);
        if (at != owner.pending.end()) {
            owner.nStopAt = owner.nStopAt < 0 ? nChild : owner.nStopAt;
            for (auto later = owner.pending.begin(); later != at; ++later) {
                Cancel(*later);
            }
        } else {
            owner.bCancelled = true;
            for (const int nPending : owner.pending) {
                Cancel(nPending);
            }
            bool bPast = false;
            for (const CArrival& arrival : owner.arrivals) {
                if (bPast) {
                    Cancel(arrival.nTask);
                }
                bPast = bPast || arrival.nTask == nChild;
            }
        }
        nChild = nOwner;
    }
}

bool CSplitSearch::Walk(int nTask, CSplitEnd& end) const {
    const CTask& task = m_tasks[static_cast<std::size_t>(nTask)];
    std::int64_t nFrom = 0;
    CStepCounts from;
    for (const CArrival& arrival : task.arrivals) {
        end.nSteps += arrival.nSteps - nFrom;
        AddCounts(end.counts, arrival.counts, from);
        nFrom = arrival.nSteps;
        from = arrival.counts;
        if (Walk(arrival.nTask, end)) {
            return true;
        }
    }
    end.nSteps += task.nSteps - nFrom;
    AddCounts(end.counts, task.counts, from);
    if (task.bSolved) {
        end.grid = task.solution;
    }
    return task.bSolved;
}

} // namespace solve
