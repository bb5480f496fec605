// The quick copy of plain ASCII against the full conversion: appending a
// text must give the bytes of converting it whole, and a file of lines the
// bytes of converting the lines joined. Random texts mix plain characters
// with everything the conversion treats specially (controls, the swapped
// control codes, JIS look-alikes, lone and paired surrogates, characters
// code page 932 lacks), mostly in short runs so that the cuts fall
// everywhere. SOLID_AREA_PROPERTY_SCALE multiplies the number of texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "codepage.h"
#include "files.h"

namespace sa {
namespace {

int Scale() {
    const char* s = std::getenv("SOLID_AREA_PROPERTY_SCALE");
    const int v = s ? std::atoi(s) : 1;
    return v > 0 ? v : 1;
}

// Characters next to which a cut could go wrong, besides plain ASCII.
const char16_t kSpecial[] = {
    0x00,   0x01,   0x08,   0x0B,   0x0C,   0x1A,   0x1C,   0x1F,   0x7F,   0x80,   0x9F,
    0xA0,   0xA5,   0xAD,   0xB2,   0xB3,   0xD7,   0x2015, 0x2016, 0x2212, 0x2225, 0x301C,
    0x00A2, 0x00A3, 0x00AC, 0x00A6, 0x3000, 0x3042, 0x30BD, 0x6F22, 0x5B57, 0x2460, 0x2170,
    0x33A1, 0xFF5E, 0xFF0D, 0xFF3C, 0xFF61, 0xFF71, 0xFF9F, 0xF86F, 0xF8F0, 0xF8F3, 0xE000,
    0xFEFF, 0x200B, 0xFFFD, 0xFFFF, 0x0E01, 0xD800, 0xDBFF, 0xDC00, 0xDFFF,
};

Text RandomText(std::mt19937_64& rng) {
    Text s;
    const std::size_t length = rng() % 80;
    while (s.size() < length) {
        switch (rng() % 6) {
        case 0:
        case 1: // a run of printable ASCII, tabs and line breaks, some long
            for (std::size_t n = rng() % 4 == 0 ? rng() % 40 + 1 : rng() % 6 + 1; n > 0; --n) {
                const unsigned r = static_cast<unsigned>(rng() % 100);
                s.push_back(r < 3   ? u'\t'
                            : r < 5 ? u'\r'
                            : r < 7 ? u'\n'
                                    : char16_t(0x20 + r % 0x5F));
            }
            break;
        case 2:
            s.push_back(kSpecial[rng() % std::size(kSpecial)]);
            break;
        case 3: // a surrogate pair
            s.push_back(static_cast<char16_t>(0xD800 + rng() % 0x400));
            s.push_back(static_cast<char16_t>(0xDC00 + rng() % 0x400));
            break;
        case 4: // any code unit of the plane
            s.push_back(static_cast<char16_t>(rng() % 0x10000));
            break;
        default: // Japanese text, the bulk of what is not ASCII
            s.push_back(static_cast<char16_t>(0x3000 + rng() % 0x7000));
            break;
        }
    }
    return s;
}

void ExpectSameAsWhole(const Text& s) {
    std::string cp932 = "x";
    AppendCp932(cp932, s);
    ASSERT_EQ(cp932, "x" + EncodeCp932(s)) << testing::PrintToString(s);
    std::string utf8 = "x";
    AppendUtf8(utf8, s);
    ASSERT_EQ(utf8, "x" + EncodeUtf8(s)) << testing::PrintToString(s);
}

TEST(AppendEncoded, EdgeTextsGiveTheWholeConversion) {
    const char16_t hi = 0xD83D, lo = 0xDE00;
    const std::vector<Text> texts = {
        u"",
        u"ch 1.5 -2 525 0 \"41.40mm2",
        u"41.40\u33A1",
        u"\u33A1",
        u"\u33A1a\u33A1",
        u"\x1A\x1C\x7F",
        u"a\x1A"
        u"b",
        Text{hi, lo},
        Text{u'a', hi, lo, u'b'},
        Text{u'a', hi},
        Text{hi, u'a'},
        Text{lo, u'a', hi},
        Text{u'a', lo},
        Text{hi, hi, lo, lo},
        u"\t\r\n ~",
        u"\u2212\u301C\u2016\u2015\u00A2\u00A3\u00AC\u00A6\uF86F",
        u"\u00AD\u200B\uFEFF\uFFFF",
        Text(1, u'\0') + u"a" + Text(1, u'\0'),
        u"12345678",
        u"1234567\x7F",
        u"1234567\x1F"
        u"12345678",
        u"12345678\u00A0"
        u"1234567",
        u"ch -28302.8327451289 24116.1093597187 525 0 \"7052814.403\u33A1",
        u"\t1234567\r\n12345\u007E\u0080",
    };
    for (const Text& s : texts)
        ExpectSameAsWhole(s);
}

TEST(AppendEncoded, RandomTextsGiveTheWholeConversion) {
    std::mt19937_64 rng(932);
    const int count = 20000 * Scale();
    for (int i = 0; i < count; ++i)
        ExpectSameAsWhole(RandomText(rng));
}

TEST(AppendEncoded, FilesOfLinesAreTheJoinedLinesConverted) {
    std::mt19937_64 rng(31);
    const int count = 2000 * Scale();
    for (int i = 0; i < count; ++i) {
        std::vector<Text> lines(rng() % 8);
        Text joined;
        for (Text& line : lines) {
            line = RandomText(rng);
            joined += line + u"\r\n";
        }
        ASSERT_EQ(EncodeTextLines(lines, false), EncodeCp932(joined));
        ASSERT_EQ(EncodeTextLines(lines, true), "\xEF\xBB\xBF" + EncodeUtf8(joined));
    }
}

} // namespace
} // namespace sa
