#pragma once
// The field number reader as it was before ReadFieldFloat: the reference
// that the differential tests hold the current readers to, bit for bit.
// Kept as it was; the programs do not use it.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text_number.h"

namespace sa::previous {

namespace detail {

inline bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Powers of ten that the extended type holds exactly (5^27 < 2^64).
inline constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                         1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                         1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                         1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
inline constexpr int kMaxPow10 = 27;

// Appends the run of decimal digits at p to m (m = m * 10 + digit, wrapping
// past 20 digits, which the caller rejects) and returns the end of the run.
// Four characters at a time while they are all digits.
inline const char16_t* AddDigits(const char16_t* p, const char16_t* end, std::uint64_t& m) {
    constexpr std::uint64_t kZeros = 0x0030003000300030;
    constexpr std::uint64_t kToAbove = 0x0046004600460046; // 0x39 + 0x46 = 0x7F
    constexpr std::uint64_t kHigh = 0xFF80FF80FF80FF80;
    while (end - p >= 4) {
        std::uint64_t v = 0;
        std::memcpy(&v, p, sizeof v);
        const std::uint64_t d = v - kZeros;
        // A lane below '0' borrows into its own high bits, one above '9'
        // reaches bit 7; the lowest such lane shows it whatever lies above.
        if (((v + kToAbove) | d) & kHigh)
            break;
        const std::uint64_t pairs = d * 10 + (d >> 16); // lanes 0 and 2: two-digit values
        m = m * 10000 + (pairs & 0xFFFF) * 100 + ((pairs >> 32) & 0xFFFF);
        p += 4;
    }
    for (; p < end && IsDigit(*p); ++p)
        m = m * 10 + static_cast<unsigned>(*p - u'0');
    return p;
}

// A decimal of at most 19 significant digits and a small exponent is an exact
// integer times an exact power of ten in the extended type; one multiplication
// or division then rounds it once, as a correctly rounded extended read does,
// and the cast to double gives what TextToFloat gives. Anything else, or any
// doubt, answers false and is left to TextToFloat.
inline bool FastFloat(std::u16string_view s, double& out) {
    const char16_t* p = s.data();
    const char16_t* const end = p + s.size();
    bool neg = false;
    if (p < end && (*p == u'-' || *p == u'+')) {
        neg = *p == u'-';
        ++p;
    }
    const char16_t* const intStart = p;
    while (p < end && *p == u'0')
        ++p; // leading zeros are not significant
    std::uint64_t m = 0;
    const char16_t* sigStart = p;
    p = AddDigits(p, end, m);
    std::ptrdiff_t significant = p - sigStart;
    bool digits = p > intStart;
    int exp10 = 0;
    if (p < end && *p == u'.') {
        const char16_t* const fracStart = ++p;
        if (m == 0)
            while (p < end && *p == u'0')
                ++p; // nor are zeros before the first nonzero digit
        sigStart = p;
        p = AddDigits(p, end, m);
        significant += p - sigStart;
        exp10 = -static_cast<int>(p - fracStart);
        digits = digits || p > fracStart;
    }
    if (!digits || significant > 19)
        return false;
    if (p < end && (*p == u'e' || *p == u'E')) {
        ++p;
        bool eneg = false;
        if (p < end && (*p == u'-' || *p == u'+')) {
            eneg = *p == u'-';
            ++p;
        }
        int e = 0;
        int edigits = 0;
        for (; p < end && IsDigit(*p); ++p) {
            if (++edigits > 4)
                return false;
            e = e * 10 + (*p - u'0');
        }
        if (edigits == 0)
            return false;
        exp10 += eneg ? -e : e;
    }
    if (p != end)
        return false;
    if (m == 0) {
        if (neg)
            return false; // the sign of zero is TextToFloat's to decide
        out = 0;
        return true;
    }
    if (exp10 < -kMaxPow10 || exp10 > kMaxPow10)
        return false;
    long double v = static_cast<long double>(m);
    v = exp10 >= 0 ? v * kPow10[exp10] : v / kPow10[-exp10];
    const double d = static_cast<double>(v);
    out = neg ? -d : d;
    return true;
}

inline bool FastInt(std::u16string_view s, std::int32_t& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        neg = s[i] == u'-';
        ++i;
    }
    if (i == n || n - i > 10)
        return false;
    std::int64_t v = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i]))
            return false;
        v = v * 10 + (s[i] - u'0');
    }
    if (neg)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

} // namespace detail

inline double ReadFloat(std::u16string_view s) {
    double v = 0;
    if (detail::FastFloat(s, v))
        return v;
    return TextToFloat(std::u16string(s));
}

inline std::int32_t ReadInt(std::u16string_view s) {
    std::int32_t v = 0;
    if (detail::FastInt(s, v))
        return v;
    return TextToInt(std::u16string(s));
}

} // namespace sa::previous
