// The integer-arithmetic FloatToText and FloatTextValue against the printf
// path they replace: the same text and the same read-back value, bit for bit,
// over random doubles of every magnitude and over the values where a fast
// path goes wrong first: exact ties of the 16th digit and their neighbours,
// powers of ten and two, carries into a new leading digit, the edges of the
// fast range and running sums like the area run's.
//
// SOLID_AREA_PROPERTY_SCALE multiplies the number of values (1 by default,
// about a million values, a few seconds).

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "decimal15.h"
#include "text_number.h"

namespace sa {
namespace {

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double FromBits(std::uint64_t b) {
    double v = 0;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

int Scale() {
    const char* s = std::getenv("SOLID_AREA_PROPERTY_SCALE");
    const int v = s ? std::atoi(s) : 1;
    return v > 0 ? v : 1;
}

std::string Narrow(const Text& t) {
    return std::string(t.begin(), t.end());
}

// Compares one value; returns false (after one report) on a difference.
bool Same(double v) {
    const Text slow = FloatToTextByPrintf(v);
    const Text fast = FloatToText(v);
    if (fast != slow) {
        ADD_FAILURE() << "FloatToText(" << std::hexfloat << v << ") gave " << Narrow(fast)
                      << ", printf path " << Narrow(slow);
        return false;
    }
    const double back = TextToFloat(slow);
    const double value = FloatTextValue(v);
    if (Bits(value) != Bits(back)) {
        ADD_FAILURE() << "FloatTextValue(" << std::hexfloat << v << ") gave " << value
                      << ", TextToFloat(" << Narrow(slow) << ") " << back;
        return false;
    }
    return true;
}

// v and its neighbours up to k steps either way.
bool SameAround(double v, int k) {
    double up = v;
    double down = v;
    if (!Same(v))
        return false;
    for (int i = 0; i < k; ++i) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        if (!Same(up) || !Same(down) || !Same(-up))
            return false;
    }
    return true;
}

double Parse(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);
}

TEST(FloatTextFast, SpecialValues) {
    const double values[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             1,
                             0.1,
                             0.0001,
                             5e-5,
                             2.5,
                             1e15,
                             1.5e20,
                             999999999999999.4,
                             999999999999999.5,
                             0.30000000000000004};
    for (const double v : values)
        ASSERT_TRUE(SameAround(v, 3));
    EXPECT_EQ(Bits(FloatTextValue(-0.0)), Bits(0.0));
    EXPECT_EQ(FloatTextValue(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The comparisons below mean something only where the fast path answers.
TEST(FloatTextFast, FastPathCoversTheUsualMagnitudes) {
    Decimal15 d;
    for (const double v : {1e-13, 0.0001, 1.5, 123456.789, 999999999999999.5, 1e15, 9.9e41}) {
        ASSERT_TRUE(FastDecimal15(v, d)) << v;
        EXPECT_GE(d.digits, 100000000000000u);
        EXPECT_LE(d.digits, 999999999999999u);
    }
    ASSERT_TRUE(FastDecimal15(999999999999999.5, d));
    EXPECT_EQ(d.digits, 100000000000000u); // carried into a new leading digit
    EXPECT_EQ(d.exp10, 15);
    EXPECT_FALSE(FastDecimal15(1e-20, d));
    EXPECT_FALSE(FastDecimal15(1e50, d));
}

TEST(FloatTextFast, RandomBitPatterns) {
    std::mt19937_64 rng(12345);
    const int n = 200000 * Scale();
    for (int i = 0; i < n; ++i) {
        const double v = FromBits(rng());
        ASSERT_TRUE(Same(v));
    }
}

TEST(FloatTextFast, RandomMagnitudesAroundTheFastRange) {
    std::mt19937_64 rng(777);
    std::uniform_real_distribution<double> exponent(-16, 45);
    std::uniform_real_distribution<double> unit(1, 10);
    const int n = 300000 * Scale();
    for (int i = 0; i < n; ++i) {
        const double v = unit(rng) * std::pow(10.0, std::floor(exponent(rng)));
        ASSERT_TRUE(Same((i & 1) ? -v : v));
    }
}

// Doubles that are exactly a 16-digit decimal ending in 5: the 15-digit
// rounding meets a true tie and must go away from zero.
TEST(FloatTextFast, ExactTiesAndTheirNeighbours) {
    std::mt19937_64 rng(99);
    const int n = 10000 * Scale();
    int ties = 0;
    for (int i = 0; i < n; ++i) {
        const int j = static_cast<int>(rng() % 23); // 5^22 < 2^53
        std::uint64_t p5 = 1;
        for (int k = 0; k < j; ++k)
            p5 *= 5;
        // K = p5 * t, odd and a multiple of 5, with 16 digits.
        const std::uint64_t lo = (1000000000000000ULL + p5 - 1) / p5;
        const std::uint64_t hi = 9999999999999999ULL / p5;
        if (hi < lo)
            continue;
        std::uint64_t t = lo + rng() % (hi - lo + 1);
        std::uint64_t K = p5 * t;
        if (K % 2 == 0 || K % 5 != 0) {
            t |= 1;
            if (j == 0)
                t = t - t % 10 + 5;
            K = p5 * t;
        }
        if (K % 10 != 5 || K >= 10000000000000000ULL || t >= (1ULL << 53))
            continue;
        const double v = std::ldexp(static_cast<double>(t), -j); // K / 10^j, exactly
        ++ties;
        ASSERT_TRUE(SameAround(v, 2));
        if (j == 0 && K < 1800000000000000ULL) {
            ASSERT_TRUE(SameAround(static_cast<double>(K) * 10, 2)); // K * 10, exactly
        }
    }
    EXPECT_GT(ties, n / 4);
}

// Decimal texts next to a rounding boundary of the 15th digit, read by
// strtod: ...5, ...4999..., ...5000...1, and the same carrying into a new
// leading digit.
TEST(FloatTextFast, DecimalsNearTheRoundingBoundary) {
    std::mt19937_64 rng(4242);
    const int n = 8000 * Scale();
    const char* tails[] = {"5", "49999", "50001", "4999999999", "5000000001", "0", "9"};
    for (int i = 0; i < n; ++i) {
        std::string digits = std::to_string(100000000000000ULL + rng() % 900000000000000ULL);
        if (i % 50 == 0)
            digits = "999999999999999";
        const int e = static_cast<int>(rng() % 64) - 18;
        for (const char* tail : tails) {
            const std::string text =
                digits.substr(0, 1) + "." + digits.substr(1) + tail + "e" + std::to_string(e);
            ASSERT_TRUE(SameAround(Parse(text), 1)) << text;
        }
    }
}

TEST(FloatTextFast, PowersOfTenAndTwo) {
    for (int e = -30; e <= 50; ++e) {
        ASSERT_TRUE(SameAround(Parse("1e" + std::to_string(e)), 8));
        ASSERT_TRUE(SameAround(Parse("9.999999999999995e" + std::to_string(e)), 8));
        ASSERT_TRUE(SameAround(Parse("9.99999999999999e" + std::to_string(e)), 8));
    }
    for (int e = -100; e <= 160; ++e)
        ASSERT_TRUE(SameAround(std::ldexp(1.0, e), 8));
}

// Sums that grow as the area run's cells do: each sum passes through the
// read-back value before the next area is added.
TEST(FloatTextFast, RunningSums) {
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> area(0, 5e7);
    std::uniform_real_distribution<double> small(0, 1e-3);
    const int n = 100 * Scale();
    for (int run = 0; run < n; ++run) {
        double slow = 0;
        double fast = 0;
        for (int k = 0; k < 2000; ++k) {
            double v = run % 2 ? area(rng) : small(rng);
            if (run % 7 == 0)
                v = std::round(v * 1000) / 1000; // rounded first, as under policy 1
            slow = TextToFloat(FloatToTextByPrintf(slow + v));
            fast = FloatTextValue(fast + v);
            ASSERT_EQ(Bits(fast), Bits(slow)) << "run " << run << " step " << k;
        }
    }
}

// FormatFixed against its printf path: every decimals count the tool uses and
// beyond, random magnitudes, exact ties at the last kept decimal (binary
// fractions such as 0.125 or 2.5) and their neighbours.
TEST(FloatTextFast, FormatFixedMatchesThePrintfPath) {
    std::mt19937_64 rng(55);
    std::uniform_real_distribution<double> exponent(-12, 22);
    const int n = 30000 * Scale();
    auto same = [](int decimals, double v) {
        const Text fast = FormatFixed(decimals, v);
        const Text slow = FormatFixedByPrintf(decimals, v);
        if (fast != slow) {
            ADD_FAILURE() << "FormatFixed(" << decimals << ", " << std::hexfloat << v << ") gave "
                          << Narrow(fast) << ", printf path " << Narrow(slow);
            return false;
        }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const int decimals = static_cast<int>(rng() % 22) - 1; // -1 .. 20
        double v = std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1);
        if (i % 4 == 1) // a tie: an odd multiple of 2^-j with j decimals, j = decimals + 1
            v = std::ldexp(static_cast<double>((rng() % 100000) * 2 + 1),
                           -std::max(1, std::min(decimals + 1, 40)));
        if (i % 4 == 2)
            v = std::round(v * 1000) / 1000;
        for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), -v})
            ASSERT_TRUE(same(decimals, w));
    }
    for (const double v :
         {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 1e18, 9.3e18, 1e300, 5e-324,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        for (int decimals = -1; decimals <= 20; ++decimals)
            ASSERT_TRUE(same(decimals, v));
}

} // namespace
} // namespace sa
