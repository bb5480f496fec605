// The largest division count on many elliptical partial rings: the area run
// holds one point list at a time (per thread), so its peak memory does not grow
// with the number of solids. Measured as the growth of the peak resident set
// (VmHWM) across one run, in a fresh child process.
//
// Each ring at 999999 divisions has an outline of 2 000 002 points (32 MB as
// a list). A run that kept the lists of all rings, or leaked them, would grow
// by the sum over the rings; a run that frees each list grows by about one
// list per thread, and one that measures outlines without lists not at all.

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "area_run.h"
#include "child_process.h"
#include "tjgdata.h"

// A sanitizer's quarantine keeps freed blocks (up to 256 MB by default) away
// from reuse, which would measure the sanitizer, not the run. This binary
// holds only this test, so the rest of the suite keeps the full quarantine.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=8";
}

namespace sa::faults {
namespace {

constexpr int kRings = 2000;
constexpr long kListBytes = 2'000'002L * 16; // one partial ring at 999999 divisions
constexpr long kBoundBytes = 200L << 20;

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long kb = 0;
        if (key == "VmHWM:" && status >> kb)
            return kb;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

std::string Rings() {
    std::string lines = "lc10 255\r\n";
    for (int k = 0; k < kRings; ++k) {
        // Both ring kinds, both sweep directions, flattening below and above 1.
        const char* kind = k % 2 == 0 ? "so" : "sg";
        const char* he = k % 4 < 2 ? "0.5" : "1.7";
        const char* da = k % 3 == 0 ? "2.5" : "-1.25";
        lines += std::string(kind) + " " + std::to_string(k) + " 0 100 " + he + " 0.3 0.2 " + da +
                 " 40\r\n";
    }
    return lines;
}

TEST(MemoryBound, MaximumDivisionsOnEllipticalPartialRings) {
    ASSERT_GT(kRings * kListBytes, 2 * kBoundBytes) << "too few rings to prove the bound";
    const ChildResult r = RunInChild(
        [] {
            TJGdata store;
            store.OpenTempBytes(Rings());
            if (store.EntSldON + store.EntSldGN != kRings)
                return 2;
            AreaChoices choices;
            choices.divisions = 999999;
            const long before = PeakResidentKb();
            const AreaRunResult result = RunAreas(store, choices);
            const long after = PeakResidentKb();
            if (result.divisions != 999999 || before < 0 || after < 0)
                return 3;
            std::printf(
                "%ld %s\n", after - before,
                std::string(result.kindTotals[6].begin(), result.kindTotals[6].end()).c_str());
            return 0;
        },
        600);
    ASSERT_TRUE(r.exited) << "crashed or ran out of time: " << r.output;
    ASSERT_EQ(r.code, 0) << r.output;
    long growthKb = -1;
    ASSERT_EQ(std::sscanf(r.output.c_str(), "%ld", &growthKb), 1) << r.output;
    std::printf("peak resident growth over %d rings at 999999 divisions: %.1f MB "
                "(one point list: %.1f MB)\n",
                kRings, static_cast<double>(growthKb) / 1024.0, kListBytes / 1048576.0);
    EXPECT_LT(growthKb * 1024, kBoundBytes);
}

} // namespace
} // namespace sa::faults
