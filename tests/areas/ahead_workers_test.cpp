// AheadWorkers: every item done once, in any thread, and the caller never
// left waiting for an item a helper has finished (the helpers end as soon as
// no item is left, so a lost notice would leave the caller waiting for good).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ahead_workers.h"

namespace sa {
namespace {

TEST(AheadWorkers, EveryItemOnceAndTheCallerNeverStuck) {
    // Many short runs in which the caller mostly waits: items that take the
    // helpers a moment, and a caller that finds none left to do itself.
    for (int round = 0; round < 2000; ++round) {
        const std::size_t items = 1 + static_cast<std::size_t>(round % 7);
        std::vector<std::atomic<int>> times(items);
        AheadWorkers workers(
            items,
            [&](std::size_t k) {
                for (int spin = 0; spin < 200 * (round % 5); ++spin)
                    std::atomic_signal_fence(std::memory_order_seq_cst);
                times[k].fetch_add(1);
            },
            3);
        for (std::size_t k = 0; k < items; ++k)
            workers.Wait(items - 1 - k); // the last first: the caller waits most
        for (std::size_t k = 0; k < items; ++k)
            ASSERT_EQ(times[k].load(), 1) << "round " << round << " item " << k;
    }
}

TEST(AheadWorkers, WithoutHelpersTheCallerDoesEverything) {
    std::vector<std::thread::id> by(5);
    AheadWorkers workers(
        5, [&](std::size_t k) { by[k] = std::this_thread::get_id(); }, 1);
    for (std::size_t k = 0; k < 5; ++k)
        workers.Wait(k);
    for (const std::thread::id& id : by)
        EXPECT_EQ(id, std::this_thread::get_id());
}

} // namespace
} // namespace sa
