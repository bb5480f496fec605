// ReadFieldFloat against the reader it replaces in the loader and against
// TextToFloat, bit for bit, with all kinds of characters in the room before
// the field.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "field_float.h"
#include "previous_number_reader.h"
#include "temp_fields.h"
#include "text_number.h"

namespace sa {
namespace {

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Reads field with before in the room ahead of it, and checks the result
// against the previous reader and TextToFloat.
void ExpectSameBits(std::u16string_view before, std::u16string_view field) {
    std::u16string buffer(before);
    if (buffer.size() < kFieldFloatReach)
        buffer.insert(0, kFieldFloatReach - buffer.size(), u'7');
    const std::size_t at = buffer.size();
    buffer += field;
    const double got = ReadFieldFloat(std::u16string_view(buffer).substr(at));
    const std::u16string text(field);
    ASSERT_EQ(Bits(got), Bits(previous::ReadFloat(text)))
        << "'" << Narrow(field) << "' after '" << Narrow(before) << "'";
    ASSERT_EQ(Bits(got), Bits(TextToFloat(text))) << "'" << Narrow(field) << "'";
}

// What may lie before a field: the rest of the line (digits, points, signs,
// blanks) or the zeros of fresh room.
const std::u16string kBefores[] = {
    std::u16string(24, u'\0'),   u"123456789012345678901234",
    u"........................", u"-1.5 -2.25 +3.125 9999999 ",
    u"sl 5855.85136657835 ",     u"0000000000000000000000-",
    u"\uFF10\uFF11 \u0660 ",     u"e",
};

TEST(FieldFloat, EdgeTextsReadAsBefore) {
    const std::u16string texts[] = {
        u"",
        u".",
        u"-",
        u"+",
        u"-.",
        u"1e",
        u"1e5",
        u"1E-6",
        u"-.5e-3",
        u"0",
        u"-0",
        u"+0",
        u"-0.0",
        u"-0000000000000000",
        u"0.0000000000000000",
        u"1.",
        u".5",
        u"-.5",
        u"+.5",
        u"1.5.",
        u"1..5",
        u"..5",
        u"5..",
        u" 1.5",
        u"1.5 ",
        u"1,5",
        u"1/5",
        u"1:5",
        u"--1",
        u"+-1",
        u"1-",
        u"\uFF11",
        u"1\uFF10",
        u"\u0661",
        std::u16string(u"1\0"
                       u"2",
                       3),
        u"5855.85136657835",
        u"-36058.0359045111",
        u"12737.185089586",
        u"0.0701269799972068",
        u"6.28318530717959",
        u"9999999999999999",
        u"-9999999999999999",
        u"99999999999999999",
        u"9999999999999999.",
        u".9999999999999999",
        u"-.9999999999999999",
        u"0.9999999999999999",
        u"1234567890123456",
        u"12345678901234567",
        u"1234567890123456789",
        u"12345678901234567890",
        u"0.000000000000000000001",
        u"00000000000000000000001",
        u"000000000000000000000001",
        u"0000000000000000000000001",
        u"123456789012345678901234",
        u"-12345678901234.567890123",
        u"4503599627370497.5",
        u"9007199254740993",
        u"0.1",
        u"0.3",
        u"2.675",
        u"1.0000000000000002",
        u"1.00000000000000011102230246251565",
        u"179769313486231570000000",
        u"4.9406564584124654e-324",
        u"1e999",
    };
    for (const std::u16string& before : kBefores)
        for (const std::u16string& text : texts)
            ExpectSameBits(before, text);
}

// SOLID_AREA_PROPERTY_SCALE multiplies the number of random texts (1 by
// default: 200 000).
int Scale() {
    const char* s = std::getenv("SOLID_AREA_PROPERTY_SCALE");
    const int scale = s != nullptr ? std::atoi(s) : 1;
    return scale > 0 ? scale : 1;
}

// Random decimals of every shape near the quick form's limits (16 digits, 24
// characters), with now and then a character out of place.
TEST(FieldFloat, RandomDecimalsReadAsBefore) {
    std::mt19937_64 rng(28);
    auto digits = [&](int n) {
        std::u16string s;
        for (int k = 0; k < n; ++k)
            s.push_back(static_cast<char16_t>(u'0' + rng() % 10));
        return s;
    };
    const std::u16string odd = u"-+.eE /:0\uFF10\u3000";
    const int rounds = 200000 * Scale();
    for (int k = 0; k < rounds; ++k) {
        std::u16string s;
        switch (rng() % 4) {
        case 0:
            s += u'-';
            break;
        case 1:
            if (rng() % 4 == 0)
                s += u'+';
            break;
        default:
            break;
        }
        const int whole = static_cast<int>(rng() % 18);
        s += rng() % 8 == 0 ? std::u16string(static_cast<std::size_t>(whole), u'0') : digits(whole);
        if (rng() % 4 != 0)
            s += u"." + digits(static_cast<int>(rng() % 19));
        if (rng() % 16 == 0)
            s += (rng() % 2 ? u"e" : u"E") + std::u16string(rng() % 2 ? u"-" : u"") +
                 digits(static_cast<int>(rng() % 3));
        if (rng() % 16 == 0 && !s.empty())
            s[rng() % s.size()] = odd[rng() % odd.size()];
        std::u16string before;
        for (std::size_t i = 0; i < kFieldFloatReach; ++i)
            before.push_back(
                odd[rng() % odd.size()] == u' ' ? u' ' : static_cast<char16_t>(u'0' + rng() % 10));
        ExpectSameBits(rng() % 2 ? before : kBefores[rng() % std::size(kBefores)], s);
    }
}

// The reading does not depend on the process locale (a comma as the decimal
// separator changes nothing).
TEST(FieldFloat, LocaleChangesNothing) {
    const char* const locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8", "C"};
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : locales) {
        if (std::setlocale(LC_ALL, name) == nullptr)
            continue;
        for (const std::u16string text : {u"5855.85136657835", u"-1,5", u"0.75", u"12345.5e-2"})
            ExpectSameBits(kBefores[1], text);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// The loader's fields, read with room before the line and without, give the
// same numbers; a field joined by a quote (in a buffer of its own) too.
TEST(FieldFloat, FieldsWithRoomReadAsWithout) {
    const std::u16string lines[] = {
        u"sl 5855.85136657835 16243.2609652505 9260.83193603976 16243.2609652505",
        u"1 -2.5 3e2 .",
        u"ch 0 0 1 0 \"12.5",
        u"ch 0 0 1 0\"5.25",
        u"x=1.5 2",
        u"   ",
    };
    for (const std::u16string& line : lines) {
        std::u16string buffer(kFieldFloatReach, u'9');
        buffer += line;
        TTempFields room;
        room.SetRoomBeforeLines(true);
        room.Cut(std::u16string_view(buffer).substr(kFieldFloatReach));
        TTempFields plain;
        plain.Cut(line);
        ASSERT_EQ(room.Count(), plain.Count());
        for (int k = -1; k <= plain.Count(); ++k)
            EXPECT_EQ(Bits(room.Float(k)), Bits(plain.Float(k))) << Narrow(line) << " field " << k;
    }
}

} // namespace
} // namespace sa
