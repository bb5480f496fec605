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

TEST(Codepage, ConvertsOnSeveralThreadsAtOnce) {
    const Text sample = u"\uFF1C\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF\uFF1E\uFF5E\uFF71";
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (DecodeCp932(EncodeCp932(sample)) != sample ||
                    DecodeUtf8(EncodeUtf8(sample)) != sample) {
                    ++failures[t];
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
