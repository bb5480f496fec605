#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "codepage.h"

namespace sa {
namespace {

TEST(Cp932, DecodesMicrosoftMappings) {
    // 0x8160 and 0x817C are the wave dash and minus of Microsoft's table,
    // not the JIS ones (U+301C, U+2212); 0x5C is the backslash.
    EXPECT_EQ(DecodeCp932("\x81\x60\x81\x7C\x81\x5F\x5C\x7E"), u"\uFF5E\uFF0D\uFF3C\\~");
    EXPECT_EQ(DecodeCp932("\x82\xA0\x8A\xBF\x8E\x9A"), u"\u3042\u6F22\u5B57");
    EXPECT_EQ(DecodeCp932("\xB1\xB2\xDF\xA1"), u"\uFF71\uFF72\uFF9F\uFF61");
    // NEC and IBM extensions: circled one, roman numeral one.
    EXPECT_EQ(DecodeCp932("\x87\x40\xFA\x40"), u"\u2460\u2170");
    EXPECT_EQ(DecodeCp932(""), u"");
}

TEST(Cp932, RoundTripsJapaneseTexts) {
    const Text samples[] = {
        u"\uFF1C\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF\uFF1E", // ＜ＭＳ ゴシック＞
        u"\uFF71\uFF72\uFF73\uFF74\uFF75\uFF9E\uFF9F",        // half-width katakana
        u"\uFF5E\uFF0D",                                      // ～ －
        u"mirt\uFF0D\u30BD\u30EA\u30C3\u30C9\u9762\u7A4D\u96C6\u8A08\u2192EXCEL",
        u"abc\r\n\t\u0000xyz",
    };
    for (const Text& s : samples) {
        EXPECT_EQ(DecodeCp932(EncodeCp932(s)), s);
    }
    EXPECT_EQ(EncodeCp932(u"\uFF5E\uFF0D"), "\x81\x60\x81\x7C");
    EXPECT_EQ(EncodeCp932(u"\uFF71"), "\xB1");
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacters) {
    // Bytes no table maps, a lead byte without its trail byte at the end, an
    // unassigned double-byte code.
    const Text a = DecodeCp932("a\xA0"
                               "b\xFD"
                               "c\x80"
                               "d\x85\x40"
                               "e\x82");
    EXPECT_EQ(a, u"a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD");
    // A lead byte followed by a byte that cannot trail: the second byte is
    // read on its own.
    const Text b = DecodeCp932("\x82\x0A"
                               "x");
    EXPECT_EQ(b.back(), u'x');
    EXPECT_NE(b.find(u'\n'), Text::npos);
}

TEST(Cp932, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCp932(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(EncodeCp932(u"\u0E01"), "?");
    EXPECT_EQ(EncodeCp932(Text(1, char16_t(0xD800)) + u"x"), "?x");
}

TEST(Cp932, ControlCodesStayThemselves) {
    // Microsoft's table keeps every control code; IBM's swaps 0x1A, 0x1C, 0x7F.
    const std::string bytes("\x00\x01\x1A\x1C\x1F\x7F", 6);
    const Text text(u"\u0000\u0001\u001A\u001C\u001F\u007F", 6);
    EXPECT_EQ(DecodeCp932(bytes), text);
    EXPECT_EQ(EncodeCp932(text), bytes);
}

TEST(Cp932, JisFormsBecomeMicrosoftLookAlikes) {
    const struct {
        char16_t jis;
        const char* bytes;
    } cases[] = {
        {u'\u301C', "\x81\x60"}, // wave dash, shown as ～
        {u'\u2212', "\x81\x7C"}, // minus, shown as －
        {u'\u2016', "\x81\x61"}, // double vertical line, shown as ∥
        {u'\u2014', "\x81\x5C"}, // em dash, shown as ―
        {u'\u00A2', "\x81\x91"}, // cent, shown as ￠
        {u'\u00A3', "\x81\x92"}, // pound, shown as ￡
        {u'\u00AC', "\x81\xCA"}, // not, shown as ￢
        {u'\u00A6', "\xFA\x55"}, // broken bar, shown as ￤
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeCp932(Text(1, c.jis)), c.bytes) << std::hex << int(c.jis);
    }
}

TEST(Cp932, InvisibleCharactersBecomeQuestionMarksToo) {
    // Soft hyphen, zero-width space, byte-order mark, variation selector.
    EXPECT_EQ(EncodeCp932(u"a\u00ADb\u200Bc\uFEFFd\uFE0Fe"), "a?b?c?d?e");
    // What the system would write as bytes that are no characters here.
    EXPECT_EQ(EncodeCp932(u"\u0080\uF8F0\uF8F3\uF86F"), "????");
}

// Every character and every byte pair, so that both builds are known to use
// the same table: a character either comes back from its bytes, or is one of
// the JIS forms above, or becomes "?"; the counts are those of Microsoft's
// table (a difference shows which side gained or lost characters).
TEST(Cp932, EveryCharacterAndPairAgreesWithTheTable) {
    int encoded = 0;
    int failures = 0;
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) {
            continue;
        }
        const Text c(1, static_cast<char16_t>(u));
        const std::string bytes = EncodeCp932(c);
        if (bytes == "?" && u != u'?') {
            continue;
        }
        ++encoded;
        const Text back = DecodeCp932(bytes);
        if (back != c && back != DecodeCp932(EncodeCp932(back))) {
            ++failures;
            ADD_FAILURE() << "U+" << std::hex << int(u) << " does not come back";
        }
        if (failures > 10) {
            break;
        }
    }
    int pairs = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const Text c = DecodeCp932(std::string(bytes, 2));
            if (c.size() == 1 && c[0] != u'\uFFFD') {
                ++pairs;
                EXPECT_EQ(DecodeCp932(EncodeCp932(c)), c) << std::hex << lead << trail;
            }
        }
    }
    EXPECT_EQ(encoded, 9404);
    EXPECT_EQ(pairs, 9604);
}

TEST(Utf8, DecodesAndEncodes) {
    EXPECT_EQ(DecodeUtf8("a\xE3\x81\x82\xF0\x9F\x98\x80"), u"a\u3042\U0001F600");
    EXPECT_EQ(EncodeUtf8(u"a\u3042\U0001F600"), "a\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8(""), u"");
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF"
                         "b")
                  .front(),
              u'a');
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF"
                         "b")
                  .back(),
              u'b');
    EXPECT_EQ(DecodeUtf8("a\xE3\x81"), u"a\uFFFD"); // cut at the end
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").find_first_not_of(u'\uFFFD'), Text::npos);
    // A lone surrogate cannot be written in UTF-8.
    EXPECT_EQ(EncodeUtf8(Text(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(Utf8, EachMaximalBadSubsequenceBecomesOneReplacement) {
    const struct {
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"a\xC0\xAF"
         "b",
         u"a\uFFFD\uFFFDb"}, // overlong: no valid start
        {"a\xE3\x81"
         "b",
         u"a\uFFFDb"},                                     // cut short in the middle
        {"\xF0\x9F\x98", u"\uFFFD"},                       // cut short at the end
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\x80\xBF", u"\uFFFD\uFFFD"},                     // lone trail bytes
        {"\xFE\xFF", u"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), Text(c.text)) << c.bytes;
    }
}

TEST(Codepage, ConvertsOnSeveralThreadsAtOnce) {
    const Text sample = u"\uFF1C\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF\uFF1E\uFF5E\uFF71";
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (DecodeCp932(EncodeCp932(sample)) != sample ||
                    DecodeUtf8(EncodeUtf8(sample)) != sample) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace
} // namespace sa
