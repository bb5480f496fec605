#include "decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "decimal15.h"

namespace sa {

namespace {

constexpr std::uint64_t kLow15 = 100000000000000ULL; // 10^14

constexpr std::uint64_t Pow10(int k) {
    std::uint64_t v = 1;
    for (int i = 0; i < k; ++i)
        v *= 10;
    return v;
}

// 10^0 .. 10^15.
constexpr std::uint64_t kPow10[] = {Pow10(0),  Pow10(1),  Pow10(2),  Pow10(3), Pow10(4),  Pow10(5),
                                    Pow10(6),  Pow10(7),  Pow10(8),  Pow10(9), Pow10(10), Pow10(11),
                                    Pow10(12), Pow10(13), Pow10(14), Pow10(15)};

// The 15 significant digits of a finite mag > 0 outside the range of the
// integer arithmetic, read from the printf path's text ("1.5E-20", "0.000123").
Decimal15 SlowDecimal15(double mag) {
    const Text text = FloatToTextByPrintf(mag);
    std::uint64_t digits = 0;
    int exp10 = 0; // of the last digit read
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != u'E'; ++i) {
        if (text[i] == u'.') {
            point = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - u'0');
        if (point)
            --exp10;
    }
    if (i < text.size()) {
        bool negative = false;
        int e = 0;
        for (++i; i < text.size(); ++i) {
            if (text[i] == u'-')
                negative = true;
            else
                e = e * 10 + (text[i] - u'0');
        }
        exp10 += negative ? -e : e;
    }
    while (digits < kLow15) { // never 0: mag > 0 has a digit other than 0
        digits *= 10;
        --exp10;
    }
    return Decimal15{digits, exp10 + 14};
}

} // namespace

bool RoundToDecimalUnits(double v, int decimals, int mode, DecimalUnits& units) {
    if (!std::isfinite(v))
        return false;
    const double mag = std::fabs(v);
    if (mag == 0) {
        units = 0;
        return true;
    }
    Decimal15 d;
    if (!FastDecimal15(mag, d))
        d = SlowDecimal15(mag);
    // mag is now d.digits * 10^(d.exp10 - 14); in units, 10^k of them.
    const int k = d.exp10 - 14 + decimals;
    std::uint64_t whole = 0;
    if (k >= 0) {
        if (k > 13) // 10^14 * 10^14 units or more
            return false;
        units = static_cast<DecimalUnits>(d.digits) * static_cast<DecimalUnits>(kPow10[k]);
        if (v < 0)
            units = -units;
        return true;
    }
    if (-k <= 15) {
        const std::uint64_t unit = kPow10[-k];
        whole = d.digits / unit;
        const std::uint64_t rest = d.digits % unit;
        if (mode == 0) {
            // truncated
        } else if (mode == 1) {
            whole += rest * 10 >= unit ? 1 : 0; // rest + 0.9 unit reaches a unit
        } else {
            whole += rest * 2 >= unit ? 1 : 0;
        }
    }
    // Further down the 15 digits lie below a tenth of a unit: 0 in every mode.
    units = static_cast<DecimalUnits>(whole);
    if (v < 0)
        units = -units;
    return true;
}

double DecimalUnitsValue(DecimalUnits units, int decimals) {
    static constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr DecimalUnits kExactInDouble = static_cast<DecimalUnits>(1) << 53;
    if (units > -kExactInDouble && units < kExactInDouble) // one correctly rounded division
        return static_cast<double>(static_cast<std::int64_t>(units)) / kPow10d[decimals];
    // Larger counts: the decimal text, read correctly rounded.
    char buf[48];
    char* p = buf + sizeof buf;
    const bool negative = units < 0;
    auto mag = static_cast<unsigned __int128>(negative ? -units : units);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    } while (mag != 0);
    if (negative)
        *--p = '-';
    char text[64];
    const auto length = static_cast<std::size_t>(buf + sizeof buf - p);
    std::size_t n = 0;
    for (std::size_t i = 0; i < length; ++i)
        text[n++] = p[i];
    text[n++] = 'e';
    text[n++] = '-';
    if (decimals >= 10)
        text[n++] = static_cast<char>('0' + decimals / 10);
    text[n++] = static_cast<char>('0' + decimals % 10);
    double value = 0;
    std::from_chars(text, text + n, value);
    return value;
}

} // namespace sa
