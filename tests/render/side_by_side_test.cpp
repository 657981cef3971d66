/*
 * Runs render::sideBySide and checks that each index is handled once, that the extra callable runs
 * on the calling thread, and that exceptions and nested calls come through.
 */
#include "render/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(SideBySide, RunsEveryTaskOnceInCallAfterCallAndThenWhatTheCallerDoesMeanwhile) {
    for (const std::size_t count : {0U, 1U, 5U, 40U, 1000U}) {
        SCOPED_TRACE(count);
        for (int call = 0; call < 50; ++call) {
            // The counters are atomic because tasks may run on several threads. With a count of 0
            // the vector is empty and just the caller's part is checked.
            std::vector<std::atomic<int>> runs(count);
            const std::thread::id caller = std::this_thread::get_id();
            std::thread::id meanwhileOn;
            render::sideBySide(
                count, [&](std::size_t i) { ++runs[i]; }, [&] { meanwhileOn = std::this_thread::get_id(); });
            EXPECT_EQ(meanwhileOn, caller);
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << i;
        }
    }
}

TEST(SideBySide, ATaskThatThrowsReachesTheCallerAndATaskMayCallAgain) {
    // Twenty throwing calls in a row show that one failure leaves the next call able to run.
    for (int call = 0; call < 20; ++call) {
        EXPECT_THROW(render::sideBySide(30,
                                        [](std::size_t i) {
                                            if (i == 17) throw std::runtime_error("no");
                                        }),
                     std::runtime_error);
    }
    // 30 outer tasks times 30 inner ones make 900.
    std::atomic<int> inner = 0;
    render::sideBySide(30, [&](std::size_t) { render::sideBySide(30, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner, 900);
}

}  // namespace
