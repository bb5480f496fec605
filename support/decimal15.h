#pragma once
// The decimal digits behind FloatToText and FormatFixed, worked out with
// exact integer arithmetic instead of printf, and the printf-based paths that
// stay the reference and the fallback outside the fast range.
//
// FloatToText, FloatTextValue and FormatFixed use the fast path for the
// magnitudes that areas have (FloatToText: about 1e-13 to 1e41) and the
// printf path elsewhere, so they give exactly what the printf path gives for
// every double.

#include <cstdint>

#include "text_number.h"

namespace sa {

// |v| rounded to 15 significant digits, half away from zero:
// digits * 10^(exp10 - 14), with 10^14 <= digits < 10^15.
struct Decimal15 {
    std::uint64_t digits = 0;
    int exp10 = 0;
};

// The exact rounding of a finite mag > 0; false (nothing written) when mag
// lies outside the range that the integer arithmetic covers.
bool FastDecimal15(double mag, Decimal15& out);

// round(mag * 10^decimals), half away from zero, exactly, for a finite
// mag >= 0 and decimals 0..27; false (nothing written) when the result would
// not stay below 2^63 or mag lies outside the integer arithmetic's range.
bool FastScaledRound(double mag, int decimals, std::uint64_t& out);

// FloatToText through printf's exact digit generation (with the half-away
// tie rule added): correct for every double, about a microsecond a call.
Text FloatToTextByPrintf(double v);
// FormatFixed through printf, the same way.
Text FormatFixedByPrintf(int n, double v);

} // namespace sa
