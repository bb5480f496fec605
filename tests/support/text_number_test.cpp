/*
 * Checks the conversions between text and flags, integers, column names and colour values, and the
 * small string helpers beside them. Most tests are tables or lists of literal inputs chosen at the
 * edges of the accepted ranges, where a changed comparison shows first. Malformed input must give
 * a fixed quiet result, such as 0, false, -1 or an empty text, so these rows settle behaviour that
 * callers see. A few tests compare two functions with each other instead of with a literal.
 */
#include <utility>

#include <gtest/gtest.h>

#include "text_number.h"

namespace sa {
namespace {

struct FlagCase {
    const char16_t* text;
    bool expected;
};

// Beginnings of TRUE count in either case ("t", "Tr", "TRU"), but a longer word does not
// ("TRUEE"). Nothing is trimmed, so "TRUE " is false. The full-width digit one is accepted while
// the full-width T (U+FF34) is not.
TEST(TextToFlag, AcceptsTheTrueWordsAfterUpperCasingAndNothingElse) {
    const FlagCase cases[] = {
        {u"true", true},   {u"Tr", true},     {u"on", true},      {u"t", true},
        {u"TRU", true},    {u"1", true},      {u"\uFF11", true},  {u"\u25CB", true},
        {u"\u771F", true}, {u"\u6B63", true}, {u"TRUE ", false},  {u" 1", false},
        {u"2", false},     {u"YES", false},   {u"\uFF34", false}, {u"", false},
        {u"0", false},     {u"TRUEE", false}, {u"OFF", false},    {u"F", false},
    };
    for (const auto& c : cases) {
        // The message narrows each unit to a char, so it is readable for the ASCII rows only.
        EXPECT_EQ(TextToFlag(c.text), c.expected)
            << std::string(c.text, c.text + Text(c.text).size());
    }
}

TEST(FlagToText, WritesOneAndZero) {
    EXPECT_EQ(FlagToText(true), u"1");
    EXPECT_EQ(FlagToText(false), u"0");
    EXPECT_TRUE(TextToFlag(FlagToText(true)));
    EXPECT_FALSE(TextToFlag(FlagToText(false)));
}

struct IntCase {
    const char16_t* text;
    std::int32_t expected;
};

// Bad input and a real zero both give 0, so the result alone cannot tell them apart. Leading
// spaces are skipped, while a trailing space or a leading tab spoils the number. The sign comes
// before the hexadecimal prefix and the range is checked on the signed value: "$80000000" is
// 2147483648, one too many, and gives 0, but "-0x80000000" just fits as INT32_MIN.
TEST(TextToInt, ReadsDecimalAndHexadecimalWithinThe32BitRange) {
    const IntCase cases[] = {
        {u"42", 42},
        {u" 42", 42},
        {u"   -7", -7},
        {u"+5", 5},
        {u"007", 7},
        {u"42 ", 0},
        {u"3.0", 0},
        {u"", 0},
        {u" ", 0},
        {u"-", 0},
        {u"+", 0},
        {u"2147483647", 2147483647},
        {u"-2147483648", INT32_MIN},
        {u"2147483648", 0},
        {u"-2147483649", 0},
        {u"99999999999999999999", 0},
        {u"$1F", 31},
        {u"$ff", 255},
        {u"x10", 16},
        {u"X10", 16},
        {u"0x7fffffff", 2147483647},
        {u"0X1a", 26},
        {u"-$10", -16},
        {u"-0x80000000", INT32_MIN},
        {u"$80000000", 0},
        {u"$FFFFFFFF", 0},
        {u"$", 0},
        {u"0x", 0},
        {u"$1G", 0},
        {u"1F", 0},
        {u"\uFF11", 0},
        {u"\t1", 0},
    };
    for (const auto& c : cases) {
        const Text t(c.text);
        EXPECT_EQ(TextToInt(t), c.expected) << std::string(t.begin(), t.end());
    }
}

TEST(TextToInt, ANulCharacterIsNotADigit) {
    // The explicit length of 2 keeps the NUL inside the text; without it the text would end after
    // "1" and the test would check nothing new.
    EXPECT_EQ(TextToInt(Text(u"1\0", 2)), 0);
}

TEST(IntToText, WritesDecimalWithAMinusForNegatives) {
    EXPECT_EQ(IntToText(0), u"0");
    EXPECT_EQ(IntToText(-7), u"-7");
    EXPECT_EQ(IntToText(INT32_MAX), u"2147483647");
    EXPECT_EQ(IntToText(INT32_MIN), u"-2147483648");
    // INT32_MIN is the hard case both ways, because its magnitude 2147483648 does not fit in a
    // positive 32-bit integer.
    EXPECT_EQ(TextToInt(IntToText(INT32_MIN)), INT32_MIN);
}

TEST(UpperText, UpperCasesAsciiAndFullWidthLatinAndLeavesJapanese) {
    EXPECT_EQ(UpperText(u"abcXyz09"), u"ABCXYZ09");
    EXPECT_EQ(UpperText(u"\uFF41\uFF5A"), u"\uFF21\uFF3A"); // ａｚ -> ＡＺ
    EXPECT_EQ(UpperText(u"\u3042\u30A2\u6F22\uFF71"), u"\u3042\u30A2\u6F22\uFF71");
    EXPECT_EQ(UpperText(u""), u"");
    EXPECT_EQ(UpperText(u"\u00E9"), u"\u00C9");
    // A lone surrogate passes through untouched.
    EXPECT_EQ(UpperText(Text(1, char16_t(0xD800)) + u"a"), Text(1, char16_t(0xD800)) + u"A");
}

TEST(TextLength, CountsUtf16Units) {
    EXPECT_EQ(TextLength(u""), 0);
    EXPECT_EQ(TextLength(u"\u3042b"), 2);
    // One character outside the basic plane is a surrogate pair, hence length 2.
    EXPECT_EQ(TextLength(u"\U0001F600"), 2);
    EXPECT_EQ(CharAt(u"abc", 1), u"b");
    // Index 3 is one past the end of "abc" and gives an empty text, not an error.
    EXPECT_EQ(CharAt(u"abc", 3), u"");
}

TEST(TextPos, FindsTheFirstOccurrenceZeroBased) {
    EXPECT_EQ(TextPos(u"b", u"abcb"), 1);
    EXPECT_EQ(TextPos(u"x", u"abc"), -1);
    // An empty search text is not found, unlike with std::u16string::find, which would return 0.
    EXPECT_EQ(TextPos(u"", u"abc"), -1);
    EXPECT_EQ(TextPos(u"a", u""), -1);
    EXPECT_EQ(TextPos(u"abc", u"abc"), 0);
    EXPECT_EQ(TextPos(u"B", u"abcb"), -1);
    EXPECT_EQ(TextPos(u"abcd", u"abc"), -1);
}

TEST(TextFrom, CopiesFromAClampedStart) {
    EXPECT_EQ(TextFrom(u"abc", 5), u"");
    EXPECT_EQ(TextFrom(u"abc", 3), u"");
    EXPECT_EQ(TextFrom(u"abc", 1), u"bc");
    EXPECT_EQ(TextFrom(u"abc", -2), u"abc");
    EXPECT_EQ(TextFrom(u"", 0), u"");
}

// The count is cut at the end of the text: from 4 in "abcdef" only "ef" remains of the 10 asked
// for. A zero or negative count gives nothing.
TEST(TextMid, CopiesAtMostCountCharacters) {
    EXPECT_EQ(TextMid(u"abcdef", 4, 10), u"ef");
    EXPECT_EQ(TextMid(u"abcdef", 1, 2), u"bc");
    EXPECT_EQ(TextMid(u"abcdef", 0, 0), u"");
    EXPECT_EQ(TextMid(u"abcdef", 2, -1), u"");
    EXPECT_EQ(TextMid(u"abcdef", 6, 1), u"");
    // A negative start counts from 0 without shortening the count.
    EXPECT_EQ(TextMid(u"abcdef", -3, 2), u"ab");
}

TEST(StripSpaces, DropsBlanksAndControlCharactersKeepingOrder) {
    // U+3000 goes with the ASCII blanks and U+0001, but U+007F and the no-break space U+00A0 stay.
    EXPECT_EQ(StripSpaces(u" a\tb\u3000c \r\nd\u0001\u007F\u00A0"), u"abcd\u007F\u00A0");
    EXPECT_EQ(StripSpaces(u""), u"");
    EXPECT_EQ(StripSpaces(u" \u3000\t"), u"");
}

TEST(OnlySpaces, IsWhetherStripSpacesLeavesNothing) {
    // StripSpaces is the reference here, so a change of its blank set must be made in OnlySpaces
    // too. The failure message gives the length, since most of these texts would print as blanks.
    for (const char16_t* s :
         {u"", u" ", u" \u3000\t\r\n\u0001", u"a", u" \u007F", u"\u00A0", u"\u3000室 "})
        EXPECT_EQ(OnlySpaces(s), StripSpaces(s).empty()) << std::u16string(s).size();
}

TEST(TrimBlanks, DropsBlanksAtTheEndsOnly) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u" 1階", u"1階"},        {u"\u3000室\t ", u"室"}, {u"Wall A", u"Wall A"},
        {u" 1 階 ", u"1 階"},     {u" \u3000\t", u""},     {u"", u""},
        {u"\u00A0x", u"\u00A0x"}, // no-break space is no blank of a name
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TrimBlanks(in), out);
}

// The accepted ranges run from U+0020 to U+007E and from U+FF61 to U+FF9F; the refused characters
// include the direct neighbours of their ends.
TEST(IsSingleByteChar, PrintableAsciiAndHalfWidthKatakana) {
    EXPECT_TRUE(IsSingleByteChar(u" "));
    EXPECT_TRUE(IsSingleByteChar(u"~"));
    EXPECT_TRUE(IsSingleByteChar(u"A"));
    EXPECT_TRUE(IsSingleByteChar(u"\uFF61"));
    EXPECT_TRUE(IsSingleByteChar(u"\uFF9F"));
    EXPECT_FALSE(IsSingleByteChar(u"\t"));
    EXPECT_FALSE(IsSingleByteChar(u"\u007F"));
    EXPECT_FALSE(IsSingleByteChar(u"\uFF60"));
    EXPECT_FALSE(IsSingleByteChar(u"\uFFA0"));
    EXPECT_FALSE(IsSingleByteChar(u"\u3042"));
    EXPECT_FALSE(IsSingleByteChar(u""));
}

TEST(SurrogateKind, ClassifiesTheFirstUnit) {
    EXPECT_EQ(SurrogateKind(Text(1, char16_t(0xD800))), 1);
    EXPECT_EQ(SurrogateKind(Text(1, char16_t(0xDBFF))), 1);
    EXPECT_EQ(SurrogateKind(Text(1, char16_t(0xDC00))), 2);
    EXPECT_EQ(SurrogateKind(Text(1, char16_t(0xDFFF))), 2);
    EXPECT_EQ(SurrogateKind(u"\uD7FF"), 0);
    EXPECT_EQ(SurrogateKind(u"\uE000"), 0);
    EXPECT_EQ(SurrogateKind(u"\U0001F600"), 1);
}

// The digits run from 1 to 26 with no zero, so Z (26) is followed by AA (27). XFD is 24*676 + 6*26
// + 4 = 16384. Zero and negative numbers have no name.
TEST(ExcelColumnName, IsBijectiveBase26) {
    const std::pair<int, const char16_t*> cases[] = {
        {1, u"A"},    {26, u"Z"},    {27, u"AA"},     {52, u"AZ"}, {53, u"BA"},
        {702, u"ZZ"}, {703, u"AAA"}, {16384, u"XFD"}, {0, u""},    {-5, u""},
    };
    for (const auto& [n, name] : cases) {
        EXPECT_EQ(ExcelColumnName(n), name) << n;
    }
}

TEST(RGBValue, CombinesUnmasked) {
    EXPECT_EQ(RGBValue(255, 0, 0), 255);
    EXPECT_EQ(RGBValue(0, 255, 0), 65280);
    EXPECT_EQ(RGBValue(0, 0, 255), 16711680);
    // Red counts as is, green times 256 and blue times 65536: 1 + 2*256 + 3*65536.
    EXPECT_EQ(RGBValue(1, 2, 3), 1 + 512 + 196608);
    // A red of 256 is not cut to a byte; it spills over and equals a green of 1.
    EXPECT_EQ(RGBValue(256, 0, 0), 256);
}

} // namespace
} // namespace sa
