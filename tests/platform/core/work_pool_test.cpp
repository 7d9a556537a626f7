// The pool runs every part exactly once and returns only when all are done,
// however many parts and threads, from nested calls and from two threads.
#include "platform/core/work_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Each part counts itself; a part run twice or never shows.
std::vector<int> RunCounting(unsigned parts) {
    std::vector<std::atomic<int>> runs(parts);
    work::RunParts(parts, [&](unsigned part) { runs[part].fetch_add(1); });
    std::vector<int> counts;
    for (auto& r : runs) counts.push_back(r.load());
    return counts;
}

// Calls close together meet workers still awake from the last; calls after
// a pause meet them asleep.
TEST(WorkPool, EveryPartRunsOnceBeforeTheCallReturns) {
    for (unsigned parts : {0u, 1u, 2u, 3u, 7u, 8u, 9u, 64u}) {
        SCOPED_TRACE(parts);
        for (int round = 0; round < 20; ++round) {
            ASSERT_EQ(RunCounting(parts), std::vector<int>(parts, 1));
            if (round % 5 == 4) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

TEST(WorkPool, PartsRunOnSeveralThreadsWhenThereAreSeveral) {
    if (work::PoolThreads() < 2) GTEST_SKIP() << "one hardware thread";
    // Every part waits until all have started: that ends only if they run at once.
    const unsigned parts = work::PoolThreads();
    std::atomic<unsigned> started{0};
    work::RunParts(parts, [&](unsigned) {
        started.fetch_add(1);
        while (started.load() < parts) std::this_thread::yield();
    });
    EXPECT_EQ(started.load(), parts);
}

TEST(WorkPool, NestedAndConcurrentCallsRunTheirPartsInPlace) {
    std::atomic<int> inner{0};
    work::RunParts(4, [&](unsigned) { work::RunParts(3, [&](unsigned) { inner.fetch_add(1); }); });
    EXPECT_EQ(inner.load(), 12);

    std::atomic<int> total{0};
    auto caller = [&] {
        for (int round = 0; round < 200; ++round) work::RunParts(5, [&](unsigned) { total.fetch_add(1); });
    };
    std::thread a(caller), b(caller);
    a.join();
    b.join();
    EXPECT_EQ(total.load(), 2 * 200 * 5);
}

TEST(WorkPool, OnlyLargeWorkIsSplitAndNeverIntoMorePartsThanUnitsOrThreads) {
    EXPECT_EQ(work::PartsFor(0, 100), 1u);
    EXPECT_EQ(work::PartsFor((std::size_t{1} << 20) - 1, 4096), 1u) << "below a megabyte";
    EXPECT_EQ(work::PartsFor(std::size_t{64} << 20, 4096), work::PoolThreads());
    EXPECT_EQ(work::PartsFor(std::size_t{64} << 20, 1), 1u);
    EXPECT_EQ(work::PartsFor(std::size_t{64} << 20, 0), 1u);
    EXPECT_LE(work::PartsFor(std::size_t{1} << 20, 4096), 2u) << "parts of at least half a megabyte";
    EXPECT_GE(work::PoolThreads(), 1u);
    EXPECT_LE(work::PoolThreads(), 8u);

    work::ForceSplit(100, 5);
    EXPECT_EQ(work::PartsFor(99, 50), 1u);
    EXPECT_EQ(work::PartsFor(100, 50), 5u);
    EXPECT_EQ(work::PartsFor(100, 3), 3u);
    work::ResetSplit();
    EXPECT_EQ(work::PartsFor(100, 50), 1u);
}

TEST(WorkPool, PartsCoverTheUnitsInOrderAndDifferByAtMostOne) {
    for (std::size_t units : {0, 1, 2, 7, 8, 13, 4096})
        for (unsigned parts = 1; parts <= 9; ++parts) {
            SCOPED_TRACE(testing::Message() << units << " units in " << parts << " parts");
            EXPECT_EQ(work::PartBegin(units, parts, 0), 0u);
            EXPECT_EQ(work::PartBegin(units, parts, parts), units);
            for (unsigned p = 0; p < parts; ++p) {
                const std::size_t size =
                    work::PartBegin(units, parts, p + 1) - work::PartBegin(units, parts, p);
                EXPECT_GE(size, units / parts);
                EXPECT_LE(size, units / parts + 1);
            }
        }
}

}  // namespace
