// The office's processes are reaped the moment they end: the launcher of an
// office ends when the user closes it, while the tool sits idle, and must not
// stay behind as a zombie of the tool.

#include <chrono>
#include <string>
#include <thread>

#include <csignal>

#include <unistd.h>

#include <gtest/gtest.h>

#include "office_process.h"
#include "zombies.h"

namespace sa {
namespace {

using namespace std::chrono_literals;

TEST(OfficeProcess, AChildIsReapedWhenItEndsAndKeepsItsStatus) {
    const pid_t quick = SpawnProcess({"true"});
    const pid_t seven = SpawnProcess({"sh", "-c", "exit 7"});
    // Nobody asks for them: they are reaped all the same.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while ((test::IsProcess(quick) || test::IsProcess(seven)) &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(test::IsProcess(quick)) << "still there (a zombie?)";
    EXPECT_FALSE(test::IsProcess(seven)) << "still there (a zombie?)";
    EXPECT_EQ(test::ZombieChildren(), 0);
    EXPECT_EQ(ExitStatusIfEnded(quick), 0);
    EXPECT_EQ(ExitStatusIfEnded(seven), 7);
    EXPECT_EQ(WaitForExit(seven, 0), 7);
}

TEST(OfficeProcess, ARunningChildIsNotEnded) {
    const pid_t sleeper = SpawnProcess({"sleep", "5"});
    EXPECT_EQ(ExitStatusIfEnded(sleeper), std::nullopt);
    ::kill(sleeper, SIGKILL);
    EXPECT_EQ(WaitForExit(sleeper, 5000), 128 + SIGKILL);
    EXPECT_EQ(test::ZombieChildren(), 0);
}

} // namespace
} // namespace sa
