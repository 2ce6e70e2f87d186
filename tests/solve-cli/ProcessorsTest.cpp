// The default --jobs: the processors the process may run on, as its affinity and a cgroup's CPU
// quota allow.

#include <gtest/gtest.h>

#include <sched.h>

#include "solve-cli/Processors.h"

namespace {

struct QuotaCase {
    const char* pszCpuMax;
    int nProcessors;
};

TEST(QuotaProcessors, RoundsTheQuotaUpAndReadsNoLimitAsNone) {
    const QuotaCase cases[] = {{"max 100000", 0},   {"200000 100000", 2},   {"150000 100000", 2},
                               {"50000 100000", 1}, {"1500000 100000", 15}, {"", 0},
                               {"max", 0},          {"0 100000", 0},        {"100000 0", 0},
                               {"half 100000", 0}};
    for (const QuotaCase& c : cases) {
        EXPECT_EQ(solve::QuotaProcessors(c.pszCpuMax), c.nProcessors) << '"' << c.pszCpuMax << '"';
    }
}

// The affinity is the calling thread's: pinning the test's thread pins what it counts.
class PinnedThread : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof m_saved, &m_saved), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof m_saved, &m_saved); }

    // Pins the thread to the first nCount processors it may use; false when it has fewer.
    bool Pin(int nCount) {
        cpu_set_t set;
        CPU_ZERO(&set);
        int nTaken = 0;
        for (int i = 0; i < CPU_SETSIZE && nTaken < nCount; ++i) {
            if (CPU_ISSET(i, &m_saved)) {
                CPU_SET(i, &set);
                ++nTaken;
            }
        }
        return nTaken == nCount && sched_setaffinity(0, sizeof set, &set) == 0;
    }

    cpu_set_t m_saved;
};

TEST_F(PinnedThread, DefaultJobsAreTheProcessorsOfTheAffinity) {
    for (const int nCount : {1, 2}) {
        if (!Pin(nCount)) {
            continue;
        }
        EXPECT_LE(solve::UsableProcessors(), nCount);
        EXPECT_GE(solve::UsableProcessors(), 1);
        EXPECT_EQ(solve::JobsFor(solve::CSolveOptions{}), solve::UsableProcessors());
    }
    ASSERT_TRUE(Pin(1));
    EXPECT_EQ(solve::JobsFor(solve::CSolveOptions{}), 1);
    solve::CSolveOptions options;
    options.nJobs = 7;
    EXPECT_EQ(solve::JobsFor(options), 7);
}

} // namespace
