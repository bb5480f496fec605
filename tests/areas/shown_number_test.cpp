// The numbers the results show: rounded as the decimal each double stands
// for, held exactly, added exactly, and written in fixed notation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "shown_number.h"

namespace sa {
namespace {

// Doubles go through a Rounding, which holds a mode and a number of decimals, and come back as a
// ShownNumber whose text is compared with a literal. The later tests take such numbers through
// Read, the sums and Value, so that text, exact decimal and double are checked against one
// another. Two ranges matter: within the exact one sums keep each digit, and beyond it the number
// says so through IsExact and adds as a double.
constexpr auto Truncate = RoundingMode::Truncate;
constexpr auto RoundUp = RoundingMode::RoundUp;
constexpr auto RoundHalf = RoundingMode::RoundHalf;

// Cuts each UTF-16 unit to a char, which is enough for the digits, signs and letters compared
// here, and lets a failure print readable text. The expected literals become a Text on the way in.
std::string Narrow(const Text& s) {
    return std::string(s.begin(), s.end());
}

struct RoundCase {
    int decimals;
    RoundingMode mode;
    double value;
    const char16_t* text;
};

TEST(Rounding, RoundsTheDecimalEachValueStandsFor) {
    // Round up, traced at three decimals: 12.3451 is 12345.1 thousandths, and adding 0.9 gives
    // 12346.0, so it shows 12.346. 12.34509 is 12345.09, which comes to 12345.99 and is cut to
    // 12.345.
    const RoundCase cases[] = {
        // 9.1 is held as 9.0999999999999996, 10.965 as 10.964999999999999,
        // 1.005 as 1.00499999999999989, 3.64 * 3.64 as 13.249599999999999.
        {2, Truncate, 9.1, u"9.10"},
        {2, Truncate, 9099999.999999998 / 1000000, u"9.10"},
        {4, Truncate, 3.64 * 3.64, u"13.2496"},
        {2, RoundHalf, 10.965, u"10.97"},
        {2, RoundHalf, 1.005, u"1.01"},
        {2, Truncate, 1.239, u"1.23"},
        {2, RoundHalf, 1.235, u"1.24"},
        {2, RoundHalf, 1.2349999, u"1.23"},
        // Round up adds nine tenths of a unit: a rest below a tenth is dropped.
        {1, RoundUp, 1.05, u"1.1"},
        {1, RoundUp, 1.04, u"1.1"},
        {1, RoundUp, 1.005, u"1.0"},
        {0, RoundUp, 2.05, u"2"},
        {0, RoundUp, 2.3, u"3"},
        {0, RoundUp, 2.1, u"3"},
        {3, RoundUp, 12.3451, u"12.346"},
        {3, RoundUp, 12.34509, u"12.345"},
        // Symmetric about zero; zero never shows a minus.
        {1, RoundUp, -1.05, u"-1.1"},
        {0, Truncate, -2.7, u"-2"},
        {0, RoundHalf, -2.5, u"-3"},
        {3, RoundHalf, -0.0, u"0.000"},
        {3, RoundHalf, -1e-17, u"0.000"},
        {3, RoundHalf, -0.0004, u"0.000"},
        {0, RoundHalf, -0.4, u"0"},
        {8, RoundHalf, -0.0, u"0.00000000"},
        {3, RoundHalf, -0.0006, u"-0.001"},
        {3, RoundHalf, -1.5708, u"-1.571"},
        {3, RoundHalf, 12.5, u"12.500"},
        {0, RoundHalf, 12.6, u"13"},
        {2, RoundHalf, 0.1, u"0.10"},
        // 15 significant digits first: the 16th never decides.
        {8, Truncate, 12345678.123456789, u"12345678.12345680"},
        {0, Truncate, 999999999999999.9, u"1000000000000000"},
        {2, RoundHalf, 0.0049999999999999999, u"0.01"},
        {8, RoundHalf, 4.9999999999999e-9, u"0.00000000"},
        {8, RoundHalf, 5e-9, u"0.00000001"},
        {8, RoundUp, 1e-9, u"0.00000001"},
        {8, RoundUp, 9.99e-10, u"0.00000000"},
        {3, RoundHalf, 1e-300, u"0.000"},
        {3, RoundHalf, 4e-320, u"0.000"},
        // Beyond the exact range: the 15 significant digits.
        {3, RoundHalf, 1.25e30, u"1250000000000000000000000000000.000"},
        {2, RoundHalf, std::numeric_limits<double>::infinity(), u"INF"},
        {2, RoundHalf, -std::numeric_limits<double>::infinity(), u"-INF"},
        {2, RoundHalf, std::numeric_limits<double>::quiet_NaN(), u"NAN"},
    };
    // EXPECT lets the loop go on, so one run lists each row that fails; the streamed decimals,
    // mode and value tell which row it was.
    for (const RoundCase& c : cases)
        EXPECT_EQ(Narrow(Rounding(c.mode, c.decimals).Round(c.value).ToText()), Narrow(c.text))
            << c.decimals << " " << static_cast<int>(c.mode) << " " << c.value;
}

TEST(Rounding, HugeValuesShowTheirFifteenDigits) {
    // Fixed notation holds at this size too: a one and 300 zeros, with no exponent.
    EXPECT_EQ(Rounding(Truncate, 0).Round(-1e300).ToText(), u"-1" + Text(300, u'0'));
    // Forty-one digits stand before the point: the 15 significant ones, the last rounded up from 5
    // to 6, then 26 zeros.
    EXPECT_EQ(Rounding(Truncate, 1).Round(1.234567890123456789e40).ToText(),
              u"12345678901234600000000000000000000000000.0");
}

TEST(Rounding, DecimalsOutsideTheChoicesComeToTheNearerEnd) {
    // With -1 taken as 0 decimals, 2.5 rounds to 3; below, 12 is taken as 8 and the digits after
    // the eighth are cut.
    EXPECT_EQ(Rounding(RoundHalf, -1).Round(2.5).ToText(), u"3");
    EXPECT_EQ(Rounding(Truncate, 12).Round(0.123456789123).ToText(), u"0.12345678");
}

// A shown value, rounded again with the same choices, stays what it is.
TEST(Rounding, RoundingTwiceGivesWhatRoundingOnceGives) {
    // The fixed seed repeats the engine's sequence, so a failure can be run again.
    std::mt19937_64 rng(24);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 200000; ++k) {
        // The exponent runs from -9 up to 11, which covers values that vanish at eight decimals as
        // well as large ones; about one in ten is negative.
        const double v = std::pow(10.0, unit(rng) * 20 - 9) * (unit(rng) < 0.1 ? -1 : 1);
        const int decimals = static_cast<int>(rng() % 9);
        // The cast relies on the three modes having the values 0 to 2.
        const auto mode = static_cast<RoundingMode>(rng() % 3);
        const Rounding rounding(mode, decimals);
        const ShownNumber once = rounding.Round(v);
        ShownNumber read;
        // ASSERT stops at the first failure, which keeps one mistake from being reported thousands
        // of times.
        ASSERT_TRUE(ShownNumber::Read(once.ToText(), read)) << Narrow(once.ToText());
        ASSERT_EQ(read, once) << Narrow(once.ToText());
        // The second pass starts from the double nearest to the shown decimal, which may lie just
        // below it: 9.10 comes back as 9.0999999999999996, and cutting that directly would show
        // 9.09.
        const ShownNumber twice = rounding.Round(once.Value());
        ASSERT_EQ(twice, once) << v << " " << decimals << " " << static_cast<int>(mode) << ": "
                               << Narrow(once.ToText()) << " then " << Narrow(twice.ToText());
    }
}

TEST(Rounding, RoundsADecimalAsItIs) {
    ShownNumber sum;
    ASSERT_TRUE(ShownNumber::Read(u"19162455556.63655", sum)); // 16 digits, a sum of shown values
    const struct {
        int decimals;
        RoundingMode mode;
        const char16_t* text;
    } cases[] = {
        {5, Truncate, u"19162455556.63655"},
        {5, RoundUp, u"19162455556.63655"},
        {8, RoundHalf, u"19162455556.63655000"},
        {4, Truncate, u"19162455556.6365"},
        {4, RoundHalf, u"19162455556.6366"},
        {4, RoundUp, u"19162455556.6366"},
        {2, RoundUp, u"19162455556.64"},
        {2, Truncate, u"19162455556.63"},
        {0, RoundUp, u"19162455557"},
        {0, RoundHalf, u"19162455557"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Narrow(Rounding(c.mode, c.decimals).Round(sum).ToText()), Narrow(c.text))
            << c.decimals << " " << static_cast<int>(c.mode);
    ShownNumber small;
    ASSERT_TRUE(ShownNumber::Read(u"-0.0000000000000000000000000000000000000015", small));
    // A rest far below a tenth of a unit is dropped even by round up, and the minus goes with it.
    EXPECT_EQ(Rounding(RoundUp, 0).Round(small).ToText(), u"0");
    ASSERT_TRUE(ShownNumber::Read(u"-1.04", small));
    // 10.4 tenths and 0.9 make 11.3, cut to 11, so the size grows away from zero; round half
    // leaves 10.
    EXPECT_EQ(Rounding(RoundUp, 1).Round(small).ToText(), u"-1.1");
    EXPECT_EQ(Rounding(RoundHalf, 1).Round(small).ToText(), u"-1.0");
}

TEST(ShownNumber, SumsAreExact) {
    const Rounding rounding(Truncate, 2);
    // Zero carries the two decimals of its rounding, so even an empty sum would show them.
    ShownNumber sum = rounding.Zero();
    // Ten doubles of 0.1 add up to slightly less than 1, while ten exact tenths must equal the
    // rounded 1.0.
    for (int k = 0; k < 10; ++k)
        sum += rounding.Round(0.1);
    EXPECT_EQ(sum.ToText(), u"1.00");
    EXPECT_EQ(sum, rounding.Round(1.0));
    // 7.0686 rounded to 7.06, then added to nothing and shown: still 7.06.
    EXPECT_EQ((rounding.Zero() + rounding.Round(7.0686)).ToText(), u"7.06");
    EXPECT_EQ((rounding.Round(0.07) + rounding.Round(0.01)).ToText(), u"0.08");
    EXPECT_EQ((rounding.Round(-1.25) + rounding.Round(1.25)).ToText(), u"0.00");
    // Numbers of other decimals add up at the larger decimals.
    EXPECT_EQ((ShownNumber() + rounding.Round(2.5)).ToText(), u"2.50");
    EXPECT_EQ((Rounding(Truncate, 0).Round(3) + rounding.Round(0.25)).ToText(), u"3.25");
    // 15 significant digits first, then an exact sum beyond a double's digits.
    const Rounding eight(Truncate, 8);
    // The first value is cut to 123456789.123457 before the sum, hence ...45700 plus one in the
    // eighth decimal.
    EXPECT_EQ((eight.Round(123456789.12345678) + eight.Round(0.00000001)).ToText(),
              u"123456789.12345701");
    // The sum has 21 digits, more than a double can hold, so a detour through doubles would lose
    // the last one.
    ShownNumber big = eight.Round(9e12);
    big += eight.Round(0.00000001);
    EXPECT_EQ(big.ToText(), u"9000000000000.00000001");
    EXPECT_TRUE(big.IsExact());
}

TEST(ShownNumber, BeyondTheExactRangeSumsAsDoubles) {
    const Rounding rounding(RoundHalf, 3);
    const ShownNumber huge = rounding.Round(1e30);
    EXPECT_FALSE(huge.IsExact());
    EXPECT_EQ(huge.ToText(), u"1000000000000000000000000000000.000");
    // One inexact side makes the sum inexact. As doubles, 1e30 + 1 is 1e30 again, so the value can
    // be compared for equality.
    const ShownNumber sum = huge + rounding.Round(1);
    EXPECT_FALSE(sum.IsExact());
    EXPECT_EQ(sum.Value(), 1e30);
    // The largest exact ones, added until the 128 bits run out.
    const ShownNumber edge = rounding.Round(9999999999999990000000000.0);
    ASSERT_TRUE(edge.IsExact());
    ShownNumber many = edge;
    // The start is nearly 1e28 thousandths; forty doublings bring it to about 1.1e40, past the
    // 3.4e38 that 128 bits can hold. Both operands are the same object, so += has to cope with
    // changing its own right side.
    for (int k = 0; k < 40; ++k)
        many += many;
    EXPECT_FALSE(many.IsExact());
    EXPECT_DOUBLE_EQ(many.Value(), edge.Value() * std::ldexp(1.0, 40));
    const ShownNumber inf = rounding.Round(std::numeric_limits<double>::infinity());
    EXPECT_FALSE((inf + rounding.Round(1)).IsExact());
    EXPECT_EQ((inf + rounding.Round(1)).ToText(), u"INF");
}

TEST(ShownNumber, ReadTakesOnlyTheTextsItWrites) {
    ShownNumber n;
    ASSERT_TRUE(ShownNumber::Read(u"-12.500", n));
    // The decimals are counted from the text, trailing zeros included.
    EXPECT_EQ(n.Decimals(), 3);
    EXPECT_EQ(n, Rounding(Truncate, 3).Round(-12.5));
    ASSERT_TRUE(ShownNumber::Read(u"3", n));
    EXPECT_EQ(n, Rounding(Truncate, 0).Round(3));
    // INF is refused although ToText writes it for an infinity, and the last text has 42 digits,
    // more than 128 bits can hold.
    for (const char16_t* bad : {u"", u"-", u".5", u"5.", u"1,5", u"1.2.3", u"1e5", u"INF", u" 1",
                                u"1 ", u"+1", u"123456789012345678901234567890123456789012"})
        EXPECT_FALSE(ShownNumber::Read(bad, n)) << Narrow(bad);
}

TEST(ShownNumber, ValueIsTheNearestDouble) {
    // Strict equality is meant: the shown 9.10 must give the very double that the literal 9.1
    // gives, not a neighbour.
    EXPECT_EQ(Rounding(Truncate, 2).Round(9.1).Value(), 9.1);
    EXPECT_EQ(Rounding(Truncate, 8).Round(123456789.12345678).Value(), 123456789.123457);
    EXPECT_EQ(Rounding(Truncate, 0).Round(1e27).Value(), 1e27);
}

} // namespace
} // namespace sa
