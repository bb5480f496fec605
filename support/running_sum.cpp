#include "running_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace sa {

namespace {

// Up to this many additions the loop itself is the quickest way.
constexpr std::int64_t kLoopUpTo = 16;

template <class F> struct Format {
    static constexpr int kDigits = std::numeric_limits<F>::digits; // significand bits p
    // Exponent of the smallest subnormal: the unit of the binades below and
    // at the smallest normal number.
    static constexpr int kLeastUnit = std::numeric_limits<F>::min_exponent - kDigits;
    static constexpr std::uint64_t kBinadeLow = std::uint64_t{1} << (kDigits - 1); // 2^(p-1)
    static constexpr std::uint64_t kBinadeTop = (kBinadeLow - 1) * 2 + 1;          // 2^p - 1
    static_assert(std::numeric_limits<F>::radix == 2 && kDigits <= 64);
};

// The additions of a step of inc whole units of the sum's binade (and a
// rest that is below a half: half -1, a half: 0, or above: 1) that keep the
// sum's m units inside [low, top], at most n of them: sets after to the units
// they lead to and returns how many; 0 when the next addition has to be made
// on its own (a tie from an odd unit, or no room left).
std::int64_t StepsInside(std::uint64_t m, std::uint64_t inc, int half, bool grows,
                         std::uint64_t low, std::uint64_t top, std::int64_t n,
                         std::uint64_t& after) {
    if (half > 0) {
        ++inc;
    } else if (half == 0) {
        // A tie goes to the even unit: from an even sum the increment is the
        // even one of whole and whole + 1, and the sum stays even.
        if (m % 2 != 0)
            return 0;
        inc += inc % 2;
    }
    after = m;
    if (inc == 0)
        return n; // every addition rounds back to m
    const std::uint64_t room = grows ? top - m : m - low;
    const std::uint64_t j = std::min(room / inc, static_cast<std::uint64_t>(n));
    after = grows ? m + j * inc : m - j * inc;
    return static_cast<std::int64_t>(j);
}

// Makes as many of the n additions of d to s as stay inside the binade of s
// at once, and returns how many; 0 when the next addition has to be made on
// its own (it may leave the binade, cross zero, or tie from an odd unit).
// s and d are finite and d is not zero.
template <class F> std::int64_t Jump(F& s, F d, std::int64_t n) {
    using Fmt = Format<F>;
    const F a = std::fabs(s);
    const bool subnormal = a < std::numeric_limits<F>::min();
    // The sum is m units of 2^q, with m inside [low, top]; each addition
    // below leaves it there with a margin of one unit, so that the exact sum
    // before rounding lies in the same binade and rounds to a whole unit.
    // Below the normal numbers additions are exact and need no margin.
    const int q = subnormal ? Fmt::kLeastUnit : std::ilogb(a) - (Fmt::kDigits - 1);
    const std::uint64_t low = subnormal ? 1 : Fmt::kBinadeLow + 1;
    const std::uint64_t top = subnormal ? Fmt::kBinadeLow - 1 : Fmt::kBinadeTop;

    const F ad = std::fabs(d);
    if (std::ilogb(ad) >= q + Fmt::kDigits - 1)
        return 0; // one step is as wide as the binade
    const auto m = static_cast<std::uint64_t>(std::ldexp(a, -q));
    const bool grows = std::signbit(s) == std::signbit(d);
    if (!grows && m == Fmt::kBinadeLow && q > Fmt::kLeastUnit) {
        // A power of two, going down into a binade of half its units: a step
        // of at most half such a unit rounds back up every time.
        return std::ldexp(ad, 1 - q) <= F(0.5) ? n : 0;
    }
    if (grows ? m > top : m < low)
        return 0;

    // The step in units: below 2^(p-1), exact unless it underflows, and then
    // far below a half.
    const F units = std::ldexp(ad, -q);
    const F whole = std::floor(units);
    const F part = units - whole;
    const int half = part > F(0.5) ? 1 : part == F(0.5) ? 0 : -1;
    std::uint64_t after = 0;
    const std::int64_t j =
        StepsInside(m, static_cast<std::uint64_t>(whole), half, grows, low, top, n, after);
    if (j > 0 && after != m)
        s = std::copysign(std::ldexp(static_cast<F>(after), q), s);
    return j;
}

// Jump for double, on the bits: the same steps as above with the exponents
// and units read off the representation instead of ilogb, ldexp and floor,
// which cost a few hundred instructions a call; a sweep through zero passes
// some forty binades, each a few calls.
template <> std::int64_t Jump<double>(double& s, double d, std::int64_t n) {
    constexpr int kFraction = 52;
    constexpr std::uint64_t kImplicit = std::uint64_t{1} << kFraction;
    constexpr std::uint64_t kFractionMask = kImplicit - 1;
    constexpr int kBias = 1075; // exponent field minus kBias: the unit's exponent
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const auto sb = std::bit_cast<std::uint64_t>(s);
    const auto db = std::bit_cast<std::uint64_t>(d);
    const int es = static_cast<int>((sb >> kFraction) & 0x7FF);
    const int ed = static_cast<int>((db >> kFraction) & 0x7FF);
    const bool subnormal = es == 0;
    const int q = subnormal ? 1 - kBias : es - kBias;
    const std::uint64_t m = subnormal ? (sb & kFractionMask) : (sb & kFractionMask) | kImplicit;
    const std::uint64_t low = subnormal ? 1 : kImplicit + 1;
    const std::uint64_t top = subnormal ? kImplicit - 1 : kImplicit * 2 - 1;

    // The step as md units of 2^qd, md below 2^53; its ilogb.
    const std::uint64_t md = ed == 0 ? (db & kFractionMask) : (db & kFractionMask) | kImplicit;
    const int qd = ed == 0 ? 1 - kBias : ed - kBias;
    const int logd = qd + (63 - std::countl_zero(md));
    if (logd >= q + kFraction)
        return 0; // one step is as wide as the binade
    const bool grows = (sb & kSign) == (db & kSign);
    if (!grows && m == kImplicit && q > 1 - kBias) {
        // A power of two, going down into a binade of half its units: a step
        // of at most half such a unit (|d| <= 2^(q-2)) rounds back up every
        // time.
        const int k = q - 2 - qd;
        const bool small = k >= kFraction + 1 || (k >= 0 && md <= (std::uint64_t{1} << k));
        return small ? n : 0;
    }
    if (grows ? m > top : m < low)
        return 0;

    // The step in units of 2^q: whole units and how the rest compares with
    // a half.
    std::uint64_t inc = 0;
    int half = -1; // the rest: -1 below a half, 0 a half, 1 above
    if (qd >= q) {
        inc = md << (qd - q); // below 2^52: logd < q + 52
    } else if (q - qd < 64) {
        const int shift = q - qd;
        const std::uint64_t rest = md & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t halfUnit = std::uint64_t{1} << (shift - 1);
        inc = md >> shift;
        half = rest < halfUnit ? -1 : rest == halfUnit ? 0 : 1;
    }
    std::uint64_t after = 0;
    const std::int64_t j = StepsInside(m, inc, half, grows, low, top, n, after);
    if (j > 0 && after != m) {
        // Still in the binade of s (a subnormal one stays below 2^52 units).
        const std::uint64_t bits =
            subnormal ? after : (static_cast<std::uint64_t>(es) << kFraction) | (after - kImplicit);
        s = std::bit_cast<double>((sb & kSign) | bits);
    }
    return j;
}

template <class F> F Sum(F s, F d, std::int64_t n, std::int64_t* single) {
    std::int64_t one = 0;
    while (n > 0) {
        if (d == 0 || !std::isfinite(d) || !std::isfinite(s)) {
            // A zero, infinite or NaN step, or a sum that has become infinite
            // or NaN, gives after one more addition what it gives after any
            // number of them.
            s = s + d;
            ++one;
            break;
        }
        const std::int64_t j = n > kLoopUpTo ? Jump(s, d, n) : 0;
        if (j > 0) {
            n -= j;
        } else {
            s = s + d;
            --n;
            ++one;
        }
    }
    if (single)
        *single = one;
    return s;
}

} // namespace

double RunningSum(double start, double step, std::int64_t count) {
    return Sum(start, step, count, nullptr);
}

long double RunningSum(long double start, long double step, std::int64_t count) {
    return Sum(start, step, count, nullptr);
}

std::int64_t RunningSumSingleAdditions(double start, double step, std::int64_t count) {
    std::int64_t single = 0;
    Sum(start, step, count, &single);
    return single;
}

std::int64_t RunningSumSingleAdditions(long double start, long double step, std::int64_t count) {
    std::int64_t single = 0;
    Sum(start, step, count, &single);
    return single;
}

} // namespace sa
