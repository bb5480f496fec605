#pragma once
// Tolerance tests shared by the shape emitters and the appenders. The
// tolerance is the double nearest 1e-10, widened to the extended type, and
// every difference is formed in the extended type, so a radius written as
// 1e-10 counts as zero while the next representable value above it does not.

#include <cmath>

namespace sa::writer {

inline constexpr long double kEps = 1e-10;

// Both coordinate differences strictly below the tolerance.
inline bool Coincide(double x1, double y1, double x2, double y2) {
    return std::fabs(static_cast<long double>(x1) - static_cast<long double>(x2)) < kEps &&
           std::fabs(static_cast<long double>(y1) - static_cast<long double>(y2)) < kEps;
}

// A length, ratio or vector component of magnitude at most the tolerance.
inline bool IsZero(double v) {
    return std::fabs(static_cast<long double>(v)) <= kEps;
}

inline bool IsZeroVector(double x, double y) {
    return IsZero(x) && IsZero(y);
}

// A radius strictly above the tolerance.
inline bool IsPositive(double v) {
    return static_cast<long double>(v) > kEps;
}

// Ring solids need a real outer and inner radius with the inner one clearly
// inside, and a usable flattening.
inline bool IsValidRing(double r, double h, double ri) {
    return IsPositive(r) && IsPositive(ri) &&
           static_cast<long double>(ri) < static_cast<long double>(r) - kEps && !IsZero(h);
}

// The length of a dimension line rounded to ten decimals, as its text shows it.
double RoundedDimLength(double x1, double y1, double x2, double y2);

} // namespace sa::writer
