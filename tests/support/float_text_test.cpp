/*
 * Checks the conversions between double and text, and the rounding to a number of decimals, by
 * exact equality and without a tolerance. Most tests walk a table of inputs and expected results
 * and print the input when a row fails. The random round trips have no table: CheckRoundTrip
 * writes a value, reads it back and compares it with RoundedTo15Digits, which works out the same
 * rounding separately from a long printf expansion. The locale test changes process-wide state and
 * has to put it back, since tests that run later in the process would see it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "text_number.h"

namespace sa {
namespace {

// Converts each unit to a char, which keeps ASCII but not a character such as U+FF11, so the
// result serves only for failure messages and not for comparisons.
std::string Narrow(const Text& t) {
    return std::string(t.begin(), t.end());
}

struct ReadCase {
    const char16_t* text;
    double expected;
};

// A rejected text and a text worth zero both give 0, so the zero rows cannot tell the two apart.
// Leading spaces are accepted, but a trailing space, a leading tab or any other leftover character
// turns the whole result into 0, as does a value too large for a double.
TEST(TextToFloat, ReadsTheWholeTextOrGivesZero) {
    const ReadCase cases[] = {
        {u"2.5", 2.5},
        {u"-3", -3},
        {u"1E-6", 1e-6},
        {u"1e-6", 1e-6},
        {u"  2.5", 2.5},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"1.", 1},
        {u"+1e+2", 100},
        {u"1.5E20", 1.5e20},
        {u"5E-5", 5e-5},
        {u"1.7976931348623157E308", DBL_MAX},
        {u"000123.4500", 123.45},
        {u"", 0},
        {u" ", 0},
        {u"1,5", 0},
        {u"2.5 ", 0},
        {u"5mm", 0},
        {u".", 0},
        {u"-", 0},
        {u"1e", 0},
        {u"1e+", 0},
        {u"e5", 0},
        {u"1e999", 0},
        {u"-1e999", 0},
        {u"1.8e308", 0},
        {u"1e-999", 0},
        {u"--1", 0},
        {u"\t1", 0},
        {u"\uFF11", 0},
        {u"0x10", 0},
        {u"inf", 0},
        {u"nan", 0},
        {u"1.2.3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToFloat(c.text), c.expected) << Narrow(c.text);
    }
}

TEST(TextToFloat, RoundsThroughTheExtendedType) {
    // A decimal just above the midpoint of two doubles, by less than the
    // extended type resolves: read directly it rounds up, through the
    // extended type it first lands on the midpoint and then rounds to even.
    const char* text = "1.00000000000000011102230246251565404236316680908203125000001";
    const double direct = std::strtod(text, nullptr);
    const auto extended = static_cast<double>(std::strtold(text, nullptr));
    // The test needs a long double wider than double. Where both have the same precision the two
    // readings agree, and the test stops here because the next check would prove nothing.
    ASSERT_NE(direct, extended);
    const std::string s(text);
    EXPECT_EQ(TextToFloat(Text(s.begin(), s.end())), extended);
}

TEST(TextToFloat, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the storage the returned
    // pointer refers to.
    const std::string saved = old != nullptr ? old : "C";
    // A locale with the comma as separator, when the machine has one.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE locale";
    }
    EXPECT_EQ(TextToFloat(u"2.5"), 2.5);
    // With a comma locale in force strtod would read this as 2.5, so a 0 here shows that the
    // locale has no say.
    EXPECT_EQ(TextToFloat(u"2,5"), 0);
    EXPECT_EQ(FloatToText(2.5), u"2.5");
    EXPECT_EQ(FormatFixed(2, 2.5), u"2.50");
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this line and the old
    // locale comes back.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct WriteCase {
    double value;
    const char16_t* expected;
};

// Trailing zeros are dropped, and the notation depends on the size after rounding: 0.0001 and
// 999999999999999 are written plainly, 0.00001 and 1e15 with an exponent. That is why
// 999999999999999.9 comes out as 1E15.
TEST(FloatToText, WritesFifteenDigitsInTheGeneralFormat) {
    const WriteCase cases[] = {
        {0.0, u"0"},
        {-0.0, u"0"},
        {2.5, u"2.5"},
        {2.50, u"2.5"},
        {-2.5, u"-2.5"},
        {100, u"100"},
        {0.0001, u"0.0001"},
        {0.00012345, u"0.00012345"},
        {5e-5, u"5E-5"},
        {0.00001, u"1E-5"},
        {-0.00001, u"-1E-5"},
        {1e14, u"100000000000000"},
        {999999999999999, u"999999999999999"},
        {1e15, u"1E15"},
        {1.5e20, u"1.5E20"},
        {-1.5e20, u"-1.5E20"},
        {123456789012345678.0, u"1.23456789012346E17"},
        {0.1 + 0.2, u"0.3"},
        {1.0 / 3, u"0.333333333333333"},
        {-2.0 / 3, u"-0.666666666666667"},
        {12345.678, u"12345.678"},
        {1e100, u"1E100"},
        {1.25e-300, u"1.25E-300"},
        {DBL_MAX, u"1.79769313486232E308"},
        {5e-324, u"4.94065645841247E-324"},
        // Rounding carries into a new leading digit and a new exponent.
        {999999999999999.9, u"1E15"},
        {0.000099999999999999999, u"0.0001"},
        // Exact ties at the 16th digit round away from zero (printf would
        // round to even).
        {1.000030517578125, u"1.00003051757813"},
        {-1.000030517578125, u"-1.00003051757813"},
        {1234567890123445.0, u"1.23456789012345E15"},
        {1234567890123455.0, u"1.23456789012346E15"},
        {999999999999999.5, u"1E15"},
        {12345678901234550.0, u"1.23456789012346E16"},
        // Near a tie but not on it: the exact value decides.
        {12345678901234548.0, u"1.23456789012345E16"},
        {12345678901234552.0, u"1.23456789012346E16"},
    };
    for (const auto& c : cases) {
        char repr[64];
        // Seventeen significant digits identify a double uniquely, so the message shows which
        // value failed even where the 15-digit text would not.
        std::snprintf(repr, sizeof repr, "%.17g", c.value);
        EXPECT_EQ(FloatToText(c.value), c.expected) << repr;
    }
}

// The words do not read back: INF gives 0. The round-trip test therefore has to leave non-finite
// values out.
TEST(FloatToText, WritesNonFiniteValuesAsWords) {
    EXPECT_EQ(FloatToText(std::numeric_limits<double>::infinity()), u"INF");
    EXPECT_EQ(FloatToText(-std::numeric_limits<double>::infinity()), u"-INF");
    EXPECT_EQ(FloatToText(std::numeric_limits<double>::quiet_NaN()), u"NAN");
    EXPECT_EQ(TextToFloat(u"INF"), 0);
}

// The value of x at 15 significant digits, rounded half away from zero from
// its exact decimal expansion and read back through the extended type.
double RoundedTo15Digits(double x) {
    // Holds a digit, the point, 1000 decimals, the exponent and the terminator, about 1008
    // characters. Being static, it is shared by all calls and overwritten by each one.
    static char exact[1200];
    std::snprintf(exact, sizeof exact, "%.1000e", std::fabs(x)); // exact for any double
    // Skips the point at index 1 and takes indices 2 to 15, which makes 15 significant digits with
    // the leading one. Index 16 is then the first digit dropped.
    std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 14);
    // x must be finite: infinities and NaNs are printed without an exponent, and strchr would
    // return null.
    int exp10 = std::atoi(std::strchr(exact, 'e') + 1);
    // The first dropped digit is enough to decide, because a half rounds away from zero whatever
    // follows it.
    if (exact[16] >= '5') {
        int i = 14;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        // All 15 digits were nines and are now zeros. For 999999999999999.5 the digits become 1
        // and fourteen zeros, and the exponent goes from 14 to 15.
        if (i < 0) {
            digits = "1" + digits.substr(0, 14);
            ++exp10;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const std::string text = (x < 0 ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) +
                             "e" + std::to_string(exp10);
    // Goes through long double before double because TextToFloat rounds twice in the same way; a
    // direct strtod could differ in the last bit.
    return static_cast<double>(std::strtold(text.c_str(), nullptr));
}

// back may differ from x, since 15 digits do not pin down every double. What must hold is that
// back is the double for the rounded decimal, and that writing it again gives the same text.
void CheckRoundTrip(double x) {
    const Text text = FloatToText(x);
    const double back = TextToFloat(text);
    char repr[64];
    std::snprintf(repr, sizeof repr, "%.17g", x);
    ASSERT_EQ(back, RoundedTo15Digits(x)) << repr << " -> " << Narrow(text);
    ASSERT_EQ(FloatToText(back), text) << repr;
}

TEST(FloatToText, RoundTripsThroughTextToFloatAt15Digits) {
    // The fixed seed makes the generator deliver the same bits on every run.
    std::mt19937_64 rng(12345);
    // Every finite bit pattern, all exponents.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = rng();
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) {
            CheckRoundTrip(x);
        }
    }
    // Values of the size areas have, including the switch to E notation.
    std::uniform_real_distribution<double> mantissa(1, 10);
    // Covers both changes of notation, below 1e-4 and from 1e15 on.
    std::uniform_int_distribution<int> exponent(-8, 18);
    for (int i = 0; i < 20000; ++i) {
        CheckRoundTrip(mantissa(rng) * std::pow(10.0, exponent(rng)));
    }
    // Sums of short decimals, as the area run accumulates them.
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
        // The terms run from 0 to 0.96, and most are not exact in binary, so the sum gathers small
        // errors that 15 digits have to absorb.
        sum += 0.01 * (i % 97);
        CheckRoundTrip(sum);
    }
}

struct FixedCase {
    int decimals;
    double value;
    const char16_t* expected;
};

// Ties are judged on the exact binary value: 0.125 is a true tie and gives 0.13, while 2.675 is
// held slightly lower and gives 2.67. A count of -1 acts like 0, and negative zero loses its sign.
TEST(FormatFixed, WritesExactlyNDecimalsRoundingTiesAwayFromZero) {
    const FixedCase cases[] = {
        {0, 12.6, u"13"},
        {3, 2, u"2.000"},
        {2, 0.1, u"0.10"},
        {0, 0, u"0"},
        {2, -0.0, u"0.00"},
        {0, 2.5, u"3"},
        {0, 3.5, u"4"},
        {0, 0.5, u"1"},
        {0, 99.5, u"100"},
        {0, -2.5, u"-3"},
        {2, 0.125, u"0.13"},
        {2, -0.125, u"-0.13"},
        {3, 0.0625, u"0.063"},
        {2, 0.375, u"0.38"},
        {1, 9.95, u"9.9"},   // the double lies below 9.95
        {2, 1.005, u"1.00"}, // the double lies below 1.005
        {2, 2.675, u"2.67"},
        {8, 1.0 / 3, u"0.33333333"},
        {8, 123456.123456785, u"123456.12345679"},
        {2, 1e20, u"100000000000000000000.00"},
        {2, -1234.5, u"-1234.50"},
        {-1, 2.4, u"2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
    }
}

struct RoundCase {
    int decimals;
    int mode;
    double value;
    double expected;
};

TEST(RoundValue, TruncatesAddsNineTenthsOrAddsAHalf) {
    const RoundCase cases[] = {
        {2, 0, 1.239, 1.23},
        {2, 2, 1.235, 1.24},
        {2, 2, 1.005, 1.01},
        {2, 0, 1.0, 1.0},
        {0, 1, 2.05, 2},
        {0, 1, 2.3, 3},
        {0, 1, 2.0, 2},
        {1, 1, 1.05, 1.1},
        {1, 1, 1.04, 1.1},
        {1, 1, 1.005, 1.0},
        {1, 1, -1.05, -1.1},
        {1, 2, -1.05, -1.1},
        {0, 0, -2.7, -2},
        {0, 2, -2.5, -3},
        {15, 2, 2.5, 3},
        {-1, 2, 2.5, 3},
        {15, 0, 2.7, 2},
        {2, 7, 1.235, 1.24},
        {2, -3, 1.235, 1.24},
        {0, 2, 0.0, 0.0},
        {8, 2, 0.1234567851, 0.12345679},
        {14, 0, 1.5, 1.5},
        {3, 1, 12.3451, 12.346},
        {3, 1, 12.34509, 12.345},
        // The decimal each double stands for is rounded, not the double's
        // own digits: 9.1 is held as 9.0999999999999996, 3.64 * 3.64 as
        // 13.249599999999999, 10.965 as 10.964999999999999.
        {2, 0, 9.1, 9.1},
        {4, 0, 3.64 * 3.64, 13.2496},
        {2, 2, 10.965, 10.97},
        {2, 0, 0.07 + 0.01, 0.08},
        {2, 1, 7.06, 7.06},
        {0, 1, 1e15 + 0.5, 1e15},
        {2, 0, 1e300, 1e300},
        {14, 0, 1e-15, 0.0},
        {14, 2, 5e-15, 1e-14},
        {3, 2, 2.5e-300, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundValue(c.decimals, c.mode, c.value), c.expected)
            << c.decimals << " " << c.mode << " " << c.value;
    }
}

// The table cannot check this, because -0.0 and 0.0 compare equal; only the sign bit tells them
// apart.
TEST(RoundValue, ZeroStaysPositive) {
    EXPECT_FALSE(std::signbit(RoundValue(2, 2, 0.0)));
    EXPECT_FALSE(std::signbit(RoundValue(2, 0, -0.0)));
}

} // namespace
} // namespace sa
