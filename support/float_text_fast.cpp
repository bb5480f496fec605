// FloatToText, its read-back value and FormatFixed from the exact integer
// arithmetic of decimal15.cpp; values outside its range take the printf path.

#include <array>
#include <cmath>
#include <cstring>

#include "decimal15.h"
#include "text_number.h"

namespace sa {

namespace {

// Powers of ten that the extended type holds exactly (5^27 < 2^64).
constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxPow10 = 27;
constexpr std::uint64_t kLow15Quick = 100000000000000ULL; // 10^14

// Doubles of 10^-7 .. 10^15 for the decimal exponent; the negative powers are
// the nearest doubles, so a comparison may put the exponent one too high
// (never too low), which QuickDigits detects.
constexpr double kPow10d[] = {1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3, 1e4,
                              1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kPow10dZero = 7;
constexpr double kQuickFrom = 1e-7; // decimal exponents -7 .. 14: 10^p with p 0..21
constexpr double kQuickTo = 1e15;

constexpr std::uint64_t Pow5(int k) {
    std::uint64_t v = 1;
    for (int i = 0; i < k; ++i)
        v *= 5;
    return v;
}

// 5^p for p 0..21.
constexpr std::array<std::uint64_t, 22> kPow5Quick = [] {
    std::array<std::uint64_t, 22> t{};
    for (int k = 0; k < 22; ++k)
        t[static_cast<std::size_t>(k)] = Pow5(k);
    return t;
}();

// mag (kQuickFrom <= mag < kQuickTo) rounded to 15 significant digits, half
// away from zero: mag * 10^p rounded to an integer, 10^14 <= digits <= 10^15
// (10^15 after a carry). mag = m * 2^E; m * 5^p < 2^102 is exact in 128 bits
// and mag * 10^p = m * 5^p / 2^s with 3 <= s <= 56 (mag * 10^p < 2^50 while
// m * 5^p >= 2^52), so the integer part is a shift and the dropped part is at
// least one half exactly when bit s-1 is set. False when the exponent guess
// was one too high; the general path then takes over.
bool QuickDigits(double mag, std::uint64_t& digits, int& p) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &mag, sizeof bits);
    const int biased = static_cast<int>(bits >> 52); // normal: mag >= 1e-7
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int lead = biased - 1023;
    // floor(lead * log10 2) (78913 / 2^18 is just below log10 2): the decimal
    // exponent or one less.
    int e = (lead * 78913) >> 18;
    e += mag >= kPow10d[e + 1 + kPow10dZero] ? 1 : 0;
    p = 14 - e;
    const int s = 1075 - biased - p; // -(E + p)
    const unsigned __int128 n =
        static_cast<unsigned __int128>(m) * kPow5Quick[static_cast<std::size_t>(p)];
    const auto whole = static_cast<std::uint64_t>(n >> s);
    if (whole < kLow15Quick)
        return false;
    digits = whole + static_cast<std::uint64_t>((n >> (s - 1)) & 1);
    return true;
}

// "00" to "99".
constexpr std::array<char16_t, 200> kDigitPairs = [] {
    std::array<char16_t, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char16_t>(u'0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char16_t>(u'0' + i % 10);
    }
    return t;
}();

// Room for the 15 digits and the fixed-size copies of AppendFloatText.
constexpr int kDigitRoom = 32;

// The 15 digits (10^14 <= digits < 10^15) without trailing zeros; returns
// their count. Two digits a step, in 32-bit halves of seven and eight digits;
// the trailing zeros counted on the integer.
int DigitChars(std::uint64_t digits, char16_t (&out)[kDigitRoom]) {
    auto high = static_cast<std::uint32_t>(digits / 100000000);
    auto low = static_cast<std::uint32_t>(digits % 100000000);
    int zeros = 0; // high >= 10^6 is never 0
    for (std::uint32_t rest = low == 0 ? high : low; rest % 10 == 0; rest /= 10)
        ++zeros;
    if (low == 0)
        zeros += 8;
    for (int i = 13; i >= 7; i -= 2) {
        const std::uint32_t pair = low % 100;
        low /= 100;
        out[i] = kDigitPairs[2 * pair];
        out[i + 1] = kDigitPairs[2 * pair + 1];
    }
    for (int i = 5; i >= 1; i -= 2) {
        const std::uint32_t pair = high % 100;
        high /= 100;
        out[i] = kDigitPairs[2 * pair];
        out[i + 1] = kDigitPairs[2 * pair + 1];
    }
    out[0] = static_cast<char16_t>(u'0' + high);
    return 15 - zeros; // at most 14 zeros: the first digit is not one
}

// The 15 significant digits of a finite v != 0, as FastDecimal15 gives them
// (QuickDigits first where it applies); false outside the fast range.
bool Digits15(double v, Decimal15& d) {
    const double mag = std::fabs(v);
    if (mag >= kQuickFrom && mag < kQuickTo) {
        std::uint64_t digits = 0;
        int p = 0;
        if (QuickDigits(mag, digits, p)) {
            d.exp10 = 14 - p;
            if (digits == 10 * kLow15Quick) { // 999...95 carried into a new digit
                digits = kLow15Quick;
                ++d.exp10;
            }
            d.digits = digits;
            return true;
        }
    }
    return FastDecimal15(mag, d);
}

} // namespace

char16_t* WriteFloatText(char16_t* out, double v) {
    if (v == 0) { // minus zero too, as FloatToTextByPrintf writes it
        *out = u'0';
        return out + 1;
    }
    Decimal15 d;
    if (!Digits15(v, d)) { // non-finite, or outside the fast range
        const Text text = FloatToTextByPrintf(v);
        std::memcpy(out, text.data(), text.size() * sizeof(char16_t));
        return out + text.size();
    }
    char16_t digits[kDigitRoom];
    const int n = DigitChars(d.digits, digits);
    const int e = d.exp10;
    // Digits are copied 16 at a time whatever their count (a copy of fixed
    // size is a few moves, not a call), only `count` of them kept: at most
    // 15 digits from digits + 14 or before, to out + 16 or before, so within
    // kFloatTextRoom.
    char16_t* const buf = out;
    std::size_t k = 0;
    const auto put = [&](const char16_t* from, int count) {
        std::memcpy(buf + k, from, 16 * sizeof(char16_t));
        k += static_cast<std::size_t>(count);
    };
    const auto zeros = [&](int count) {
        for (int i = 0; i < count; ++i)
            buf[k++] = u'0';
    };
    if (v < 0)
        buf[k++] = u'-';
    if (e >= -4 && e < 15) {
        if (e < 0) {
            buf[k++] = u'0';
            buf[k++] = u'.';
            zeros(-e - 1);
            put(digits, n);
        } else if (n <= e + 1) {
            put(digits, n);
            zeros(e + 1 - n);
        } else {
            put(digits, e + 1);
            buf[k++] = u'.';
            put(digits + e + 1, n - e - 1);
        }
    } else {
        buf[k++] = digits[0];
        if (n > 1) {
            buf[k++] = u'.';
            put(digits + 1, n - 1);
        }
        buf[k++] = u'E';
        if (e < 0)
            buf[k++] = u'-';
        char16_t exp[4];
        int m = 0;
        for (int a = e < 0 ? -e : e; a > 0 || m == 0; a /= 10)
            exp[m++] = static_cast<char16_t>(u'0' + a % 10);
        while (m > 0)
            buf[k++] = exp[--m];
    }
    return out + k;
}

void AppendFloatText(Text& out, double v) {
    char16_t buf[kFloatTextRoom];
    out.append(buf, static_cast<std::size_t>(WriteFloatText(buf, v) - buf));
}

Text FloatToText(double v) {
    Text out;
    out.reserve(24);
    AppendFloatText(out, v);
    return out;
}

Text FormatFixed(int n, double v) {
    // Fixed notation carries at most 18 decimals; a negative count means none.
    const int decimals = n < 0 ? 0 : (n > 18 ? 18 : n);
    std::uint64_t scaled = 0;
    if (!std::isfinite(v) || !FastScaledRound(std::fabs(v), decimals, scaled))
        return FormatFixedByPrintf(n, v);
    char16_t digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0 || count <= decimals); // at least one integer digit
    Text out;
    out.reserve(static_cast<std::size_t>(count) + 2);
    if (v < 0)
        out.push_back(u'-');
    for (int k = count - 1; k >= 0; --k) {
        out.push_back(digits[k]);
        if (k == decimals && k > 0)
            out.push_back(u'.');
    }
    return out;
}

double FloatTextValue(double v) {
    if (!std::isfinite(v) || v == 0)
        return 0; // "NAN", "INF" and "-INF" read as 0, and "0" as +0
    // The running sums of areas mostly take QuickDigits' path inside
    // Digits15: one 128-bit product and no retries.
    Decimal15 d;
    if (!Digits15(v, d))
        return TextToFloat(FloatToTextByPrintf(v));
    // TextToFloat reads the text into the extended type, correctly rounded,
    // and then rounds to a double. The digits and the power of ten are exact
    // in the extended type, so one multiplication or division rounds the same
    // way; the two roundings stay two, as they are in TextToFloat.
    const int q = d.exp10 - 14;
    if (q > kMaxPow10 || q < -kMaxPow10)
        return TextToFloat(FloatToTextByPrintf(v));
    auto wide = static_cast<long double>(d.digits);
    wide = q >= 0 ? wide * kPow10[q] : wide / kPow10[-q];
    const auto r = static_cast<double>(wide);
    if (!std::isfinite(r))
        return 0;
    return v < 0 ? -r : r;
}

} // namespace sa
