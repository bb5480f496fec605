// Rounding a double to 15 significant digits with 128-bit integers.
//
// A finite double is m * 2^E with m < 2^53. Scaled by 10^p (p = 14 - the
// decimal exponent) it is m * 5^p * 2^(E+p) for p >= 0 and m * 2^(E-k) / 5^k
// for p = -k < 0; with |p| <= 27 (5^27 < 2^63) both forms fit in 128 bits, so
// the integer part and the remainder, and with them the rounding, are exact.

#include "decimal15.h"

#include <cmath>
#include <cstring>

namespace sa {

namespace {

using U128 = unsigned __int128;

constexpr int kMaxPow5 = 27;

constexpr std::uint64_t Pow5(int k) {
    std::uint64_t v = 1;
    for (int i = 0; i < k; ++i)
        v *= 5;
    return v;
}

constexpr std::uint64_t kPow5[] = {Pow5(0),  Pow5(1),  Pow5(2),  Pow5(3),  Pow5(4),  Pow5(5),
                                   Pow5(6),  Pow5(7),  Pow5(8),  Pow5(9),  Pow5(10), Pow5(11),
                                   Pow5(12), Pow5(13), Pow5(14), Pow5(15), Pow5(16), Pow5(17),
                                   Pow5(18), Pow5(19), Pow5(20), Pow5(21), Pow5(22), Pow5(23),
                                   Pow5(24), Pow5(25), Pow5(26), Pow5(27)};

constexpr std::uint64_t kLow15 = 100000000000000ULL;   // 10^14
constexpr std::uint64_t kHigh15 = 1000000000000000ULL; // 10^15

// floor(m * 2^E * 10^p) and whether the dropped part is at least one half;
// false when the numbers would not fit.
bool Scale(std::uint64_t m, int E, int p, U128& whole, bool& up) {
    if (p >= 0) {
        if (p > kMaxPow5)
            return false;
        const U128 n = static_cast<U128>(m) * kPow5[p]; // < 2^116
        const int shift = E + p;
        if (shift >= 0) {
            if (shift > 11) // the whole part would pass 2^127
                return false;
            whole = n << shift;
            up = false;
            return true;
        }
        const int s = -shift;
        if (s >= 127) {
            whole = 0;
            up = false; // far below one half
            return true;
        }
        whole = n >> s;
        const U128 rest = n - (whole << s);
        up = rest >= (static_cast<U128>(1) << (s - 1));
        return true;
    }
    const int k = -p;
    if (k > kMaxPow5)
        return false;
    U128 num = m;
    U128 den = kPow5[k]; // < 2^63
    const int shift = E - k;
    if (shift >= 0) {
        if (shift > 74) // m << shift must stay below 2^127
            return false;
        num <<= shift;
    } else {
        if (-shift > 64) // den << -shift must stay below 2^127
            return false;
        den <<= -shift;
    }
    whole = num / den;
    const U128 rest = num - whole * den;
    up = 2 * rest >= den;
    return true;
}

} // namespace

// mag = m * 2^E with m < 2^53, read from the bits of a finite mag > 0.
void Split(double mag, std::uint64_t& m, int& E) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &mag, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52);
    m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        E = -1074; // subnormal
    } else {
        m |= std::uint64_t{1} << 52;
        E = biased - 1075;
    }
}

bool FastDecimal15(double mag, Decimal15& out) {
    if (!(mag > 0) || !std::isfinite(mag))
        return false;
    std::uint64_t m = 0;
    int E = 0;
    Split(mag, m, E);
    // floor(log10(mag)) from the binary exponent of the leading bit
    // (78913 / 2^18 is just below log10 2); off by at most one, which the
    // range test of the whole part corrects.
    const int lead = E + 63 - __builtin_clzll(m);
    int e = (lead * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        U128 whole = 0;
        bool up = false;
        if (!Scale(m, E, 14 - e, whole, up)) {
            if (14 - e == kMaxPow5 + 1) { // the estimate may be one too low
                ++e;
                continue;
            }
            return false;
        }
        if (whole >= kHigh15) {
            ++e;
            continue;
        }
        if (whole < kLow15) {
            --e;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
        if (digits == kHigh15) { // 999...95 carried into a new leading digit
            digits = kLow15;
            ++e;
        }
        out.digits = digits;
        out.exp10 = e;
        return true;
    }
    return false;
}

bool FastScaledRound(double mag, int decimals, std::uint64_t& out) {
    if (!(mag >= 0) || !std::isfinite(mag) || decimals < 0 || decimals > kMaxPow5)
        return false;
    if (mag == 0) {
        out = 0;
        return true;
    }
    std::uint64_t m = 0;
    int E = 0;
    Split(mag, m, E);
    U128 whole = 0;
    bool up = false;
    if (!Scale(m, E, decimals, whole, up) || whole >= (static_cast<U128>(1) << 63))
        return false;
    out = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
    return true;
}

} // namespace sa
