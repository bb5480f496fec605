/*
 * Checks that EscapePressed answers through the probe SetEscapeProbe installed last, and answers
 * false without one. The probe outlives a test, so both tests end by clearing it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "escape_key.h"

namespace sa {
namespace {

TEST(EscapePressed, IsFalseWithoutAProbeAndAsksTheProbeOtherwise) {
    SetEscapeProbe(nullptr);
    EXPECT_FALSE(EscapePressed());
    bool down = false;
    SetEscapeProbe([&down] { return down; });
    EXPECT_FALSE(EscapePressed());
    down = true;
    EXPECT_TRUE(EscapePressed());
    SetEscapeProbe(EscapeProbe());
    EXPECT_FALSE(EscapePressed());
}

TEST(EscapePressed, ToleratesTheProbeBeingReplacedWhileItIsPolled) {
    std::atomic<bool> stop{false};
    std::thread poller([&] {
        while (!stop) {
            (void)EscapePressed();
        }
    });
    // Even rounds install a probe, odd rounds an empty one, so the poller meets removals as well.
    for (int i = 0; i < 10000; ++i) {
        SetEscapeProbe(i % 2 == 0 ? EscapeProbe([] { return true; }) : EscapeProbe());
    }
    stop = true;
    poller.join();
    SetEscapeProbe(nullptr);
    EXPECT_FALSE(EscapePressed());
}

} // namespace
} // namespace sa
