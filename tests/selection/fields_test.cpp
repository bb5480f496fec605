// Cutting a line into fields, and the number readers that go with it.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "temp_fields.h"
#include "text_number.h"

namespace sa {
namespace {

std::vector<std::u16string> Cut(std::u16string_view line) {
    TTempFields f;
    f.Cut(line);
    std::vector<std::u16string> out;
    for (int k = 0; k < f.Count(); ++k)
        out.push_back(f[k]);
    return out;
}

using Fields = std::vector<std::u16string>;

struct CutCase {
    std::u16string line;
    Fields fields;
};

TEST(Fields, CutsAsTheHostWritesThem) {
    const std::u16string nul(u"a\0b c", 5);
    const CutCase cases[] = {
        {u"ci 10 20 5", {u"ci", u"10", u"20", u"5"}},
        {u"ci 10 20 5 ", {u"ci", u"10", u"20", u"5", u""}}, // trailing blank: one more field
        {u"ci   10  20 5", {u"ci", u"10", u"20", u"5"}},    // runs of blanks are one
        {u"  ci 10", {u"ci", u"10"}},                       // leading blanks skipped
        {u"\t\tci\t10", {u"ci", u"10"}},                    // tabs separate like blanks
        {u"ch 0 0 1 0 \"A  B\"", {u"ch", u"0", u"0", u"1", u"0", u"A  B\""}},
        {u"ch 0 0 1 0 \"", {u"ch", u"0", u"0", u"1", u"0", u""}},
        {u"ch 0 0 1 0\"A", {u"ch", u"0", u"0", u"1", u"0A"}}, // quote joins the field
        {u"ch 0 0 1 0 \"x\ty = \"z", {u"ch", u"0", u"0", u"1", u"0", u"x\ty = \"z"}},
        {u"file=C:\\a b\\c.jww", {u"file=C:\\a b\\c.jww"}},
        {u"ab=c d \"e", {u"ab=c d \"e"}},
        {u"cn\"$<ＭＳ ゴシック>", {u"cn$<ＭＳ ゴシック>"}},
        {u"lgn　Wall A", {u"lgn　Wall", u"A"}}, // U+3000 is an ordinary character
        {u"a \U0001F600b c", {u"a", u"\U0001F600b", u"c"}},
        {u"a \xD800 b", {u"a", u"\xD800", u"b"}}, // a lone surrogate stays as it is
        {nul, {std::u16string(u"a\0b", 3), u"c"}},
        {u"", {u""}},
        {u"   ", {u""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cut(c.line), c.fields) << std::string(c.line.begin(), c.line.end());
}

// The cutting rules one character at a time, as the header states them.
Fields CutByTheRules(std::u16string_view line) {
    Fields fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'"') {
            fields.back() += line.substr(i + 1);
            break;
        }
        if (c == u'=') {
            fields.back() += line.substr(i);
            break;
        }
        if (c == u' ' || c == u'\t') {
            if (!fields.back().empty()) {
                if (fields.size() == TTempFields::kMaxFields)
                    break;
                fields.emplace_back();
            }
            continue;
        }
        fields.back() += c;
    }
    return fields;
}

// Random lines of blanks, tabs, quotes, equals signs and other characters,
// short and long (fields across the 64-character groups the cut reads, and
// past the 400th field), cut in one reused object: the same fields as the
// rules give.
TEST(Fields, CutsRandomLinesAsTheRulesSay) {
    const std::u16string alphabet = std::u16string(u" \t\"=a1.-\u3000\xD800", 10) + u'\0';
    std::mt19937_64 rng(2028);
    TTempFields f;
    for (int k = 0; k < 20000; ++k) {
        const std::size_t length = k % 50 == 0 ? 1000 + rng() % 2000 : rng() % 200;
        // Mostly field text and blanks, sometimes any character of the alphabet.
        const int stopOdds = static_cast<int>(rng() % 4);
        std::u16string line;
        for (std::size_t i = 0; i < length; ++i) {
            const auto r = static_cast<int>(rng() % 100);
            if (r < 15)
                line.push_back(rng() % 3 == 0 ? u'\t' : u' ');
            else if (r < 15 + stopOdds)
                line.push_back(alphabet[2 + rng() % 2]);
            else
                line.push_back(alphabet[4 + rng() % (alphabet.size() - 4)]);
        }
        f.Cut(line);
        Fields got;
        for (int j = 0; j < f.Count(); ++j)
            got.push_back(f[j]);
        ASSERT_EQ(got, CutByTheRules(line)) << "line " << k;
    }
}

TEST(Fields, KeepsAtMostFourHundredFields) {
    std::u16string line;
    for (int k = 0; k < 500; ++k)
        line += u"f" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) + u" ";
    TTempFields f;
    f.Cut(line);
    EXPECT_EQ(f.Count(), 400);
    EXPECT_EQ(f[399], u"f9");
    EXPECT_EQ(f[400], u"");
}

TEST(Fields, ReusedBuffersCarryNothingOver) {
    TTempFields f;
    f.Cut(u"sl 1 2 3 4 5 6 7 8 long-field-text-that-needs-the-heap");
    f.Cut(u"ci 1");
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f[0], u"ci");
    EXPECT_EQ(f[1], u"1");
    EXPECT_EQ(f[2], u"");
    EXPECT_EQ(f.Float(5), 0);
}

struct NumberCase {
    std::u16string text;
    double value;
};

TEST(Fields, ReadsNumbersAsTheTextFunctions) {
    const NumberCase cases[] = {
        {u"2.5", 2.5},
        {u"-3", -3},
        {u"1e+06", 1e6},
        {u"1E-6", 1e-6},
        {u".5", 0.5},
        {u"1.", 1},
        {u"-.5e-3", -5e-4},
        {u"1,5", 0},
        {u"1e999", 0},
        {u"-1e999", 0},
        {u"1e-999", 0},
        {u"", 0},
        {u"abc", 0},
        {u"1.5mm", 0},
        {u"0", 0},
        {u"000.000", 0},
        {u"-15965.2655991671", -15965.2655991671},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFloat(c.text), c.value) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadFloat(c.text)),
                  std::bit_cast<std::uint64_t>(TextToFloat(c.text)));
    }
    EXPECT_EQ(ReadInt(u"42"), 42);
    EXPECT_EQ(ReadInt(u"-2147483648"), INT32_MIN);
    EXPECT_EQ(ReadInt(u"2147483648"), 0);
    EXPECT_EQ(ReadInt(u"0x10"), 16); // left to TextToInt
    EXPECT_EQ(ReadInt(u" 42"), 42);
    EXPECT_EQ(ReadInt(u"3.0"), 0);
    EXPECT_EQ(ReadInt(u""), 0);
    EXPECT_EQ(ReadInt(u"12345678901"), 0);
}

// Random decimals of every length and exponent: the quick reading must give
// exactly the bits that TextToFloat gives.
TEST(Fields, QuickNumberReadingMatchesTextToFloatBitForBit) {
    std::mt19937_64 rng(12345);
    auto digits = [&](int n) {
        std::u16string s;
        for (int k = 0; k < n; ++k)
            s.push_back(static_cast<char16_t>(u'0' + rng() % 10));
        return s;
    };
    for (int k = 0; k < 50000; ++k) {
        std::u16string s;
        if (rng() % 3 == 0)
            s += u'-';
        s += digits(static_cast<int>(rng() % 12));
        if (rng() % 2)
            s += u"." + digits(static_cast<int>(rng() % 16));
        if (rng() % 4 == 0)
            s += (rng() % 2 ? u"e" : u"E") + std::u16string(rng() % 2 ? u"-" : u"") +
                 digits(1 + static_cast<int>(rng() % 2));
        const double fast = ReadFloat(s);
        const double slow = TextToFloat(s);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(slow))
            << std::string(s.begin(), s.end());
        const std::int32_t fi = ReadInt(s);
        ASSERT_EQ(fi, TextToInt(s)) << std::string(s.begin(), s.end());
    }
}

} // namespace
} // namespace sa
