#pragma once
// The numbers the results show. Every value is rounded as the decimal number
// it stands for (decimal_rounding.h) and then held exactly, as a count of
// units of its last decimal, so that values shown together add up to what a
// person adding them gets, and showing a value never rounds it again.
//
// Beyond the exact range (a count of units of 10^28 or more for a single
// value, past the 128-bit integer for a sum: areas of 10^20 at 8 decimals)
// and for values that are not finite, a number falls back to a double and
// shows its 15 significant digits; the sums it enters are then added as
// doubles.

#include <cstdint>

#include "decimal_rounding.h"
#include "text_number.h"

namespace sa {

// How a value is cut to its decimals (RoundValue's modes).
enum class RoundingMode : std::int32_t {
    Truncate = 0, // 切り捨て
    RoundUp = 1,  // 切り上げ: 0.9 added at the last decimal kept, then cut
    RoundHalf = 2 // 四捨五入
};

class ShownNumber {
public:
    // 0 at 0 decimals.
    ShownNumber() = default;
    // units of 10^-decimals, exactly (decimals 0..22; more are taken as 22).
    static ShownNumber FromUnits(DecimalUnits units, std::int32_t decimals);

    int Decimals() const { return decimals_; }
    // Held exactly, as Units() of 10^-Decimals().
    bool IsExact() const { return exact_; }
    DecimalUnits Units() const { return units_; }
    bool IsZero() const { return exact_ ? units_ == 0 : wide_ == 0; }
    // The nearest double.
    double Value() const;

    // Fixed notation with exactly Decimals() decimals (no point for none), a
    // minus sign for a value below zero (never "-0.000"), no separators;
    // "INF", "-INF" or "NAN" for a value that is not finite.
    Text ToText() const;
    // The same appended to `out`.
    void AppendText(Text& out) const;

    // A text as ToText writes it for an exact number ("-12.500", "3"): the
    // number, with as many decimals as the text has; false for any other text.
    static bool Read(const Text& text, ShownNumber& out);

    // The exact sum, with the larger of the two decimals.
    ShownNumber& operator+=(const ShownNumber& other);
    friend ShownNumber operator+(ShownNumber a, const ShownNumber& b) { return a += b; }
    friend bool operator==(const ShownNumber& a, const ShownNumber& b);

private:
    friend class Rounding;

    DecimalUnits units_ = 0; // when exact_
    double wide_ = 0;        // when not exact_
    std::int32_t decimals_ = 0;
    bool exact_ = true;
};

// How the values of a run are rounded for showing: the mode and the decimals
// the user chose, one value from the choices to the numbers shown.
class Rounding {
public:
    // 四捨五入 to 3 decimals, as the choices start.
    Rounding() = default;
    // Decimals outside 0..8 are brought to the nearer end.
    Rounding(RoundingMode mode, std::int32_t decimals);

    RoundingMode Mode() const { return mode_; }
    std::int32_t Decimals() const { return decimals_; }
    friend bool operator==(const Rounding&, const Rounding&) = default;

    // 0 with the run's decimals, the start of every sum.
    ShownNumber Zero() const;
    // v rounded as the decimal number it stands for.
    ShownNumber Round(double v) const;
    // A number that is a decimal already, rounded as it is (no 15-digit step:
    // a sum of shown values may have more digits); one with these decimals
    // or fewer stays what it is.
    ShownNumber Round(const ShownNumber& n) const;

private:
    RoundingMode mode_ = RoundingMode::RoundHalf;
    std::int32_t decimals_ = 3;
};

} // namespace sa
