// One search split over threads against the same search on one: the steps until the first
// solution or all of them, the counts, the cells and the outcome, on puzzles with one
// solution, many, none, and long searches of the family that explodes; with splits where idle
// threads ask for them and at every chance.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fast-search/FastSearch.h"
#include "solve-cli/SplitSearch.h"
#include "testkit/fixtures/PuzzleFile.h"
#include "testkit/fixtures/PuzzleMaker.h"

namespace {

using support::PuzzleKind;

std::string Describe(std::int64_t nSteps, const CStepCounts& counts, const Grid& grid,
                     const char* pszOutcome) {
    std::string strText = std::to_string(nSteps) + " steps, " + std::to_string(counts.nPlacements) +
                          "/" + std::to_string(counts.nDeadEnds) + "/" +
                          std::to_string(counts.nEmptied) + "/" + std::to_string(counts.nDeepest) +
                          ", ";
    for (const std::int32_t nValue : grid) {
        strText += static_cast<char>('0' + nValue);
    }
    return strText + ", " + (pszOutcome == nullptr ? "none" : pszOutcome);
}

std::string OneThread(const Grid& puzzle) {
    CFastSearch search;
    search.Start(puzzle);
    const std::int64_t nSteps = search.Steps(INT64_MAX);
    return Describe(nSteps, search.GetCounts(), search.GetShown(), search.GetOutcome());
}

// Threads of the test's own that take a split search's tasks while it is open, as a batch's
// idle threads do.
class CHelperThreads final : public solve::CSplitHelpers {
public:
    explicit CHelperThreads(int nThreads) {
        for (int i = 0; i < nThreads; ++i) {
            m_threads.emplace_back([this] { Help(); });
        }
    }
    ~CHelperThreads() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bEnd = true;
        }
        m_offered.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    CHelperThreads(const CHelperThreads&) = delete;
    CHelperThreads& operator=(const CHelperThreads&) = delete;

    int Idle() const override { return m_nIdle; }
    void Open(solve::CSplitSearch& search) override {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pOpen = &search;
    }
    void Close(solve::CSplitSearch&) override {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pOpen = nullptr;
    }
    void Offered() override {
        // Taken and let go, so that a helper between its look and its wait is not passed over.
        m_mutex.lock();
        m_mutex.unlock();
        m_offered.notify_one();
    }

private:
    void Help() {
        CFastSearch own;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            int nTask = -1;
            ++m_nIdle;
            m_offered.wait(lock, [&] {
                return m_bEnd || (m_pOpen != nullptr && (nTask = m_pOpen->TakeReady()) >= 0);
            });
            --m_nIdle;
            if (nTask < 0) {
                return;
            }
            solve::CSplitSearch* pSearch = m_pOpen;
            lock.unlock();
            pSearch->RunTaken(own, nTask);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_offered;
    std::atomic<int> m_nIdle{0};
    solve::CSplitSearch* m_pOpen = nullptr;
    bool m_bEnd = false;
    std::vector<std::thread> m_threads;
};

// The split search, from the puzzle's start or after nFirst steps on one thread.
std::string Split(const Grid& puzzle, int nThreads, bool bEveryChance, std::int64_t nFirst) {
    CFastSearch search;
    search.Start(puzzle);
    const std::int64_t nTaken = search.Steps(nFirst);
    solve::CProgress progress;
    if (search.GetOutcome() != nullptr) {
        return Describe(nTaken, search.GetCounts(), search.GetShown(), search.GetOutcome());
    }
    CHelperThreads helpers(nThreads - 1);
    solve::CSplitSearch split(helpers, progress, bEveryChance);
    const solve::CSplitEnd end = split.Run(search, puzzle, nTaken);
    return Describe(end.nSteps, end.counts, end.grid, end.pszOutcome);
}

// The made puzzles of a kind whose searches end within nBound steps, of the first seeds.
std::vector<Grid> Ending(PuzzleKind nKind, std::uint32_t nSeeds, std::int64_t nBound) {
    std::vector<Grid> puzzles;
    for (std::uint32_t nSeed = 1; nSeed <= nSeeds; ++nSeed) {
        const Grid puzzle = support::MakePuzzle(nKind, nSeed);
        CFastSearch search;
        search.Start(puzzle);
        search.Steps(nBound);
        if (search.GetOutcome() != nullptr) {
            puzzles.push_back(puzzle);
        }
    }
    return puzzles;
}

void ExpectSplitIsOneThread(const std::vector<Grid>& puzzles, const char* pszWhat) {
    struct Way {
        int nThreads;
        bool bEveryChance;
        std::int64_t nFirst;
    };
    const Way ways[] = {{2, true, 0}, {4, true, 37}, {8, false, 0}, {3, true, 1000}};
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::string strWant = OneThread(puzzles[i]);
        for (const Way& way : ways) {
            EXPECT_EQ(Split(puzzles[i], way.nThreads, way.bEveryChance, way.nFirst), strWant)
                << pszWhat << " " << i << " on " << way.nThreads << " threads"
                << (way.bEveryChance ? ", split at every chance" : "") << " after " << way.nFirst;
        }
    }
}

TEST(SplitSearch, EndsAsOneThreadOnEveryKind) {
    ExpectSplitIsOneThread({support::LoadPuzzle("hard-17"), support::LoadPuzzle("worked-example"),
                            support::LoadPuzzle("empty"), support::LoadPuzzle("one-empty"),
                            support::LoadPuzzle("dead-cell")},
                           "file puzzle");
    for (const PuzzleKind nKind :
         {PuzzleKind::Solvable, PuzzleKind::FewGivens, PuzzleKind::NoSolution, PuzzleKind::Full,
          PuzzleKind::OneEmpty}) {
        ExpectSplitIsOneThread(Ending(nKind, 12, 1000000), support::PuzzleKindName(nKind));
    }
}

// The exploding puzzles of seeds 1 to 40 whose searches end within 1.5 M steps (from 113 steps
// to 1.39 M), named by seed: the 24 others would each run the whole bound in vain first.
TEST(SplitSearch, EndsAsOneThreadOnLongSearches) {
    std::vector<Grid> puzzles;
    for (const std::uint32_t nSeed : {2, 3, 4, 7, 9, 15, 17, 18, 19, 21, 24, 29, 31, 33, 35, 40}) {
        puzzles.push_back(support::MakePuzzle(PuzzleKind::Exploding, nSeed));
        CFastSearch search;
        search.Start(puzzles.back());
        search.Steps(1500000);
        ASSERT_NE(search.GetOutcome(), nullptr) << "seed " << nSeed << " runs past 1.5 M steps";
    }
    ExpectSplitIsOneThread(puzzles, "exploding");
}

} // namespace
