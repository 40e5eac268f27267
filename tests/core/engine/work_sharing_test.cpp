// The loop shared between the calling thread and a helper: every item runs exactly once, loop
// after loop, however the two threads happen to meet.

#include "core/engine/work_sharing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WorkSharing, RunsEveryItemOnceInLoopAfterLoop)
{
    core::engine::WorkSharing sharing;
    for (long count : {0L, 1L, 2L, 3L, 47L, 1000L}) {
        for (int loop = 0; loop < 200; ++loop) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            sharing.forEach(count, [&](long i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
            for (long i = 0; i < count; ++i)
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
                    << "item " << i << " of " << count << ", loop " << loop;
        }
    }
}

// Every item's result is there when forEach returns, whichever thread made it.
TEST(WorkSharing, ReturnsOnlyWhenTheHelpersItemsAreDone)
{
    core::engine::WorkSharing sharing;
    std::vector<long> squares(64, -1);
    sharing.forEach(64, [&](long i) {
        if (i % 7 == 0)
            std::this_thread::yield();
        squares[static_cast<std::size_t>(i)] = i * i;
    });
    for (long i = 0; i < 64; ++i)
        EXPECT_EQ(squares[static_cast<std::size_t>(i)], i * i);
}

}  // namespace
