#include "field_float.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "temp_fields.h"

namespace sa {

namespace {

#if defined(__SSE2__)

// Powers of ten that the extended type holds exactly, as ReadFloat's.
constexpr long double kPow10[] = {1e0L, 1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L, 1e8L,
                                  1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L};

constexpr unsigned kMaxDigits = 16;
constexpr std::uint32_t kWindowBits = (std::uint32_t{1} << kFieldFloatReach) - 1;

__m128i Load(const char16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// As signed 16-bit lanes less '0', exactly the digits give 0..9: code units
// below '0' or from 0x8030 up wrap below zero, the others lie above 9.
__m128i DigitLanes(__m128i lessZero) {
    return _mm_and_si128(_mm_cmpgt_epi16(lessZero, _mm_set1_epi16(-1)),
                         _mm_cmplt_epi16(lessZero, _mm_set1_epi16(10)));
}

// Which of the eight characters of v are digits (bit k for character k) and
// which are points (bit 8 + k).
unsigned Classify(__m128i v) {
    const __m128i digit = DigitLanes(_mm_sub_epi16(v, _mm_set1_epi16(u'0')));
    const __m128i point = _mm_cmpeq_epi16(v, _mm_set1_epi16(u'.'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(digit, point)));
}

// The digits of eight window positions (lanes gives each one's position): a
// position after the point holds its own character (at), one up to the
// point the character before it (before), so the point drops out; lanes
// whose character lies before the first digit give zero. Every other lane
// holds a digit: the caller checked the field.
__m128i Digits(__m128i at, __m128i before, __m128i lanes, __m128i point, __m128i firstDigit) {
    const __m128i after = _mm_cmpgt_epi16(lanes, point);
    const __m128i v = _mm_or_si128(_mm_and_si128(after, at), _mm_andnot_si128(after, before));
    // The position the lane's character comes from: its own after the
    // point (after is -1 there), the one before up to it.
    const __m128i from = _mm_sub_epi16(_mm_sub_epi16(lanes, _mm_set1_epi16(1)), after);
    const __m128i inside = _mm_cmpgt_epi16(from, _mm_sub_epi16(firstDigit, _mm_set1_epi16(1)));
    return _mm_and_si128(_mm_sub_epi16(v, _mm_set1_epi16(u'0')), inside);
}

bool PlainDecimal(std::u16string_view field, double& out) {
    const std::size_t n = field.size();
    if (n == 0 || n > kFieldFloatReach)
        return false;
    // Window positions 0..23 are the 24 characters that end the field.
    const char16_t* const window = field.data() + n - kFieldFloatReach;
    const __m128i w0 = Load(window);
    const __m128i w1 = Load(window + 8);
    const __m128i w2 = Load(window + 16);
    const unsigned c0 = Classify(w0);
    const unsigned c1 = Classify(w1);
    const unsigned c2 = Classify(w2);
    const auto first = static_cast<unsigned>(kFieldFloatReach - n);
    const std::uint32_t fieldBits = (kWindowBits << first) & kWindowBits;
    const std::uint32_t digitBits =
        ((c0 & 0xFF) | (c1 & 0xFF) << 8 | (c2 & 0xFF) << 16) & fieldBits;
    const std::uint32_t pointBits = ((c0 >> 8) | (c1 >> 8) << 8 | (c2 >> 8) << 16) & fieldBits;
    const char16_t lead = field[0];
    const bool neg = lead == u'-';
    const unsigned start = first + (neg || lead == u'+' ? 1 : 0);
    // From start on: digits and at most one point, nothing else.
    if ((digitBits | pointBits) != ((kWindowBits << start) & kWindowBits) ||
        (pointBits & (pointBits - 1)) != 0)
        return false;
    const unsigned digits =
        static_cast<unsigned>(kFieldFloatReach) - start - (pointBits != 0 ? 1 : 0);
    if (digits == 0 || digits > kMaxDigits)
        return false;
    const int point = pointBits != 0 ? __builtin_ctz(pointBits) : -1;
    const unsigned decimals =
        pointBits != 0 ? static_cast<unsigned>(kFieldFloatReach) - 1 - static_cast<unsigned>(point)
                       : 0;
    // The last 16 positions take the digits, the last one in the last lane.
    const __m128i where = _mm_set1_epi16(static_cast<short>(point));
    const __m128i firstDigit = _mm_set1_epi16(static_cast<short>(start));
    const __m128i hi = Digits(w1, Load(window + 7), _mm_setr_epi16(8, 9, 10, 11, 12, 13, 14, 15),
                              where, firstDigit);
    const __m128i lo = Digits(w2, Load(window + 15), _mm_setr_epi16(16, 17, 18, 19, 20, 21, 22, 23),
                              where, firstDigit);
    // Pairs, fours, eights: each step's values fit its lanes (9999 * 10000 +
    // 9999 < 2^31).
    const __m128i tens = _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(hi, tens), _mm_madd_epi16(lo, tens));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours),
                                          _mm_setr_epi16(10000, 1, 10000, 1, 0, 0, 0, 0));
    std::uint64_t both = 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&both), eights);
    const std::uint64_t m = (both & 0xFFFFFFFF) * 100000000 + (both >> 32);
    if (m == 0) {
        if (neg)
            return false; // the sign of zero is TextToFloat's to decide
        out = 0;
        return true;
    }
    long double v = static_cast<long double>(m);
    if (decimals != 0)
        v /= kPow10[decimals];
    const double d = static_cast<double>(v);
    out = neg ? -d : d;
    return true;
}

#else

bool PlainDecimal(std::u16string_view, double&) {
    return false;
}

#endif

} // namespace

double ReadFieldFloat(std::u16string_view field) {
    double v = 0;
    if (PlainDecimal(field, v))
        return v;
    return ReadFloat(field);
}

} // namespace sa
