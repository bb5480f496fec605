// Flags, integers and the plain substring and character functions.

#include "text_number.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sa {

namespace {

// Each entry must stand in its upper-case form, because TextToFlag compares the upper-cased input
// with whole entries: "true" matches, while "01" or " 1" does not.
constexpr std::array<std::u16string_view, 10> kTrueTexts = {
    u"T", u"TR", u"TRU", u"TRUE", u"1", u"\uFF11", u"\u25CB", u"ON", u"\u771F", u"\u6B63"};

// Serves both bases of TextToInt, which rejects a value at or above its base: 'a' gives 10 and so
// fails in a decimal number. -1 marks anything that is no digit.
int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Clamps a position into 0..size for the substring functions.
std::size_t StartIndex(int start) {
    // Only negative positions are changed; TextFrom and TextMid test the upper end themselves,
    // since substr throws for a position past the size.
    return start < 0 ? 0 : static_cast<std::size_t>(start);
}

} // namespace

bool TextToFlag(const Text& s) {
    const Text upper = UpperText(s);
    for (std::u16string_view t : kTrueTexts) {
        if (upper == t) {
            return true;
        }
    }
    return false;
}

Text FlagToText(bool f) {
    return f ? u"1" : u"0";
}

std::int32_t TextToInt(const Text& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    // A hexadecimal prefix may follow the sign; the sign then applies to the
    // hexadecimal magnitude ("-$10" is -16), with the same range as decimals.
    int base = 10;
    if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Nothing but spaces, a sign or a prefix, as in "-" or "0x", reads as 0.
    if (i == n) {
        return 0;
    }
    // The magnitude may reach 2^31 for the negative limit.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int d = HexDigitValue(s[i]);
        // A trailing space fails here too, so "12 " gives 0, not 12.
        if (d < 0 || d >= base) {
            return 0;
        }
        value = value * base + d;
        // Testing after every digit keeps value at or below 2^31 before the next multiplication,
        // so the 64-bit arithmetic cannot overflow. "2147483648" gives 0 but "-2147483648" is
        // read.
        if (value > limit) {
            return 0;
        }
    }
    // Negated while still 64 bits wide, as 2^31 has no positive 32-bit form.
    return static_cast<std::int32_t>(negative ? -value : value);
}

Text IntToText(std::int32_t v) {
    const std::string digits = std::to_string(v);
    return Text(digits.begin(), digits.end());
}

int TextLength(const Text& s) {
    return static_cast<int>(s.size());
}

Text CharAt(const Text& s, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= s.size()) {
        return Text();
    }
    return Text(1, s[static_cast<std::size_t>(index)]);
}

int TextPos(const Text& pattern, const Text& s) {
    // find would report an empty pattern at position 0, so it is turned away first.
    if (pattern.empty() || s.empty()) {
        return -1;
    }
    const std::size_t at = s.find(pattern);
    return at == Text::npos ? -1 : static_cast<int>(at);
}

Text TextFrom(const Text& s, int start) {
    const std::size_t from = StartIndex(start);
    return from >= s.size() ? Text() : s.substr(from);
}

// A negative start becomes 0 without shortening count: start -2 and count 3 on "abcd" give "abc".
Text TextMid(const Text& s, int start, int count) {
    const std::size_t from = StartIndex(start);
    // A negative count would turn into a huge size_t below and return the whole rest.
    if (count < 0 || from >= s.size()) {
        return Text();
    }
    return s.substr(from, static_cast<std::size_t>(count));
}

namespace {

// What StripSpaces keeps: no blank, full-width blank or control character.
bool KeptByStrip(char16_t c) {
    return c != u' ' && c != u'\u3000' && c >= u' ';
}

} // namespace

Text StripSpaces(const Text& s) {
    Text out;
    out.reserve(s.size());
    for (char16_t c : s) {
        if (KeptByStrip(c)) {
            out.push_back(c);
        }
    }
    return out;
}

bool OnlySpaces(const Text& s) {
    return std::none_of(s.begin(), s.end(), KeptByStrip);
}

Text TrimBlanks(const Text& s) {
    constexpr char16_t kBlanks[] = u" \u3000\t";
    const std::size_t first = s.find_first_not_of(kBlanks);
    // With blanks only, first is npos and substr would throw.
    if (first == Text::npos)
        return Text();
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool IsSingleByteChar(const Text& ch) {
    if (ch.empty()) {
        return false;
    }
    const char16_t c = ch[0];
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

int SurrogateKind(const Text& ch) {
    if (ch.empty()) {
        return 0;
    }
    const char16_t c = ch[0];
    if (c >= 0xD800 && c <= 0xDBFF) {
        return 1;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        return 2;
    }
    return 0;
}

Text ExcelColumnName(int column) {
    Text out;
    while (column > 0) {
        // There is no zero digit, so 1 is taken off before both the remainder and the division.
        // For 52, 51 % 26 = 25 gives Z and 51 / 26 = 1 then gives A, hence "AZ". Zero and negative
        // columns give an empty text.
        const int d = (column - 1) % 26;
        out.insert(out.begin(), static_cast<char16_t>(u'A' + d));
        column = (column - 1) / 26;
    }
    return out;
}

std::int32_t RGBValue(std::int32_t r, std::int32_t g, std::int32_t b) {
    // Unmasked as documented; computed wide so that odd inputs wrap instead
    // of overflowing.
    const std::int64_t v = std::int64_t{r} + std::int64_t{g} * 256 + std::int64_t{b} * 65536;
    // Keeps the low 32 bits: b = 32768 alone makes 2^31, which comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace sa
