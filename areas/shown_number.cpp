#include "shown_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sa {

namespace {

constexpr std::int32_t kMostShownDecimals = 8;

constexpr int kFixedRoom = 64;

// The digits of |units|, at least decimals + 1 of them, with the point
// before the last `decimals`, written backwards so that they end at the end
// of buf; returns where they start.
int FixedDigits(char16_t (&buf)[kFixedRoom], DecimalUnits units, int decimals) {
    int at = kFixedRoom;
    int n = 0; // digits written
    const auto put = [&](int digit) {
        if (n == decimals && n > 0)
            buf[--at] = u'.';
        buf[--at] = static_cast<char16_t>(u'0' + digit);
        ++n;
    };
    auto mag = static_cast<unsigned __int128>(units < 0 ? -units : units);
    // 128-bit divisions are library calls; the digits below 2^64 (nearly
    // every area) come from 64-bit ones.
    while (mag > UINT64_MAX) {
        put(static_cast<int>(mag % 10));
        mag /= 10;
    }
    auto low = static_cast<std::uint64_t>(mag);
    while (low >= 100) { // two digits a step while at least three are left
        const auto pair = static_cast<int>(low % 100);
        low /= 100;
        put(pair % 10);
        put(pair / 10);
    }
    do {
        put(static_cast<int>(low % 10));
        low /= 10;
    } while (low != 0 || n <= decimals);
    if (units < 0)
        buf[--at] = u'-';
    return at;
}

// A value beyond the exact range, to its 15 significant digits: FloatToText's
// digits ("1.23456789012345E25") written out in fixed notation. Such a value
// has no decimals left in its 15 digits; should one have some, it is written
// as FormatFixed writes it.
Text WideText(double v, int decimals) {
    const Text general = FloatToText(v);
    const std::size_t e = general.find(u'E');
    if (!std::isfinite(v) || e == Text::npos || general[e + 1] == u'-')
        return FormatFixed(decimals, v);
    Text digits;
    for (std::size_t i = 0; i < e; ++i)
        if (general[i] != u'.')
            digits.push_back(general[i]);
    const bool negative = digits[0] == u'-';
    if (negative)
        digits.erase(0, 1);
    const std::size_t whole = static_cast<std::size_t>(TextToInt(general.substr(e + 1))) + 1;
    digits.append(whole - digits.size(), u'0');
    if (decimals > 0)
        digits += u'.' + Text(static_cast<std::size_t>(decimals), u'0');
    return negative ? u'-' + digits : digits;
}

// units * 10 into out; false when that would overflow. (No overflow builtin
// for the multiplication: clang would call a runtime function that GCC's
// runtime library does not have.)
bool TimesTen(DecimalUnits units, DecimalUnits& out) {
    constexpr DecimalUnits kMost =
        static_cast<DecimalUnits>(~static_cast<unsigned __int128>(0) >> 1);
    if (units > kMost / 10 || units < -(kMost / 10))
        return false;
    out = units * 10;
    return true;
}

// units * 10^more into out; false when that would overflow.
bool Rescaled(DecimalUnits units, std::int32_t more, DecimalUnits& out) {
    out = units;
    for (std::int32_t i = 0; i < more; ++i)
        if (!TimesTen(out, out))
            return false;
    return true;
}

} // namespace

ShownNumber ShownNumber::FromUnits(DecimalUnits units, std::int32_t decimals) {
    ShownNumber n;
    n.units_ = units;
    n.decimals_ = std::clamp(decimals, std::int32_t{0}, std::int32_t{22});
    return n;
}

double ShownNumber::Value() const {
    return exact_ ? DecimalUnitsValue(units_, decimals_) : wide_;
}

Text ShownNumber::ToText() const {
    if (!exact_)
        return WideText(wide_, decimals_);
    // Made at its exact length, so that a table of many numbers holds no
    // unused room.
    char16_t buf[kFixedRoom];
    const int at = FixedDigits(buf, units_, decimals_);
    return Text(buf + at, buf + kFixedRoom);
}

void ShownNumber::AppendText(Text& out) const {
    if (!exact_) {
        out += WideText(wide_, decimals_);
        return;
    }
    char16_t buf[kFixedRoom];
    const int at = FixedDigits(buf, units_, decimals_);
    out.append(buf + at, static_cast<std::size_t>(kFixedRoom - at));
}

bool ShownNumber::Read(const Text& text, ShownNumber& out) {
    std::size_t i = text.size() > 0 && text[0] == u'-' ? 1 : 0;
    const bool negative = i == 1;
    DecimalUnits units = 0;
    std::int32_t decimals = -1; // -1 before the point
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'.' && decimals < 0 && digit) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || !TimesTen(units, units) ||
            __builtin_add_overflow(units, c - u'0', &units))
            return false;
        digit = true;
        if (decimals >= 0)
            ++decimals;
    }
    if (!digit || decimals == 0)
        return false;
    out = ShownNumber();
    out.units_ = negative ? -units : units;
    out.decimals_ = decimals < 0 ? 0 : decimals;
    return true;
}

ShownNumber& ShownNumber::operator+=(const ShownNumber& other) {
    DecimalUnits quick = 0;
    if (exact_ && other.exact_ && decimals_ == other.decimals_ &&
        !__builtin_add_overflow(units_, other.units_, &quick)) {
        units_ = quick; // the usual case: numbers of one run
        return *this;
    }
    const std::int32_t decimals = std::max(decimals_, other.decimals_);
    DecimalUnits a = 0, b = 0, sum = 0;
    if (exact_ && other.exact_ && Rescaled(units_, decimals - decimals_, a) &&
        Rescaled(other.units_, decimals - other.decimals_, b) &&
        !__builtin_add_overflow(a, b, &sum)) {
        units_ = sum;
    } else {
        wide_ = Value() + other.Value();
        exact_ = false;
    }
    decimals_ = decimals;
    return *this;
}

bool operator==(const ShownNumber& a, const ShownNumber& b) {
    if (a.decimals_ != b.decimals_ || a.exact_ != b.exact_)
        return false;
    return a.exact_ ? a.units_ == b.units_ : a.wide_ == b.wide_;
}

Rounding::Rounding(RoundingMode mode, std::int32_t decimals)
    : mode_(mode), decimals_(std::clamp(decimals, std::int32_t{0}, kMostShownDecimals)) {}

ShownNumber Rounding::Zero() const {
    ShownNumber zero;
    zero.decimals_ = decimals_;
    return zero;
}

ShownNumber Rounding::Round(double v) const {
    ShownNumber n = Zero();
    if (!RoundToDecimalUnits(v, decimals_, static_cast<int>(mode_), n.units_)) {
        n.exact_ = false;
        n.wide_ = v;
    }
    return n;
}

ShownNumber Rounding::Round(const ShownNumber& n) const {
    ShownNumber out = Zero();
    if (!n.exact_) {
        out.exact_ = false;
        out.wide_ = n.wide_;
        return out;
    }
    if (n.decimals_ <= decimals_) {
        if (!Rescaled(n.units_, decimals_ - n.decimals_, out.units_)) {
            out.exact_ = false;
            out.wide_ = n.Value();
        }
        return out;
    }
    const bool negative = n.units_ < 0;
    const auto mag = static_cast<unsigned __int128>(negative ? -n.units_ : n.units_);
    // Below 2^127 < 2 * 10^38: with 39 decimals cut, mag is under 0.2 of a
    // unit; with 40 or more under 0.02, which no mode carries.
    const std::int32_t cutDigits = n.decimals_ - decimals_;
    unsigned __int128 tenth = 1; // a tenth of the unit kept, in the units of n
    for (std::int32_t i = 1; i < cutDigits && i <= 38; ++i)
        tenth *= 10;
    unsigned __int128 whole = 0;
    if (cutDigits <= 38) {
        const unsigned __int128 unit = tenth * 10;
        whole = mag / unit;
        const unsigned __int128 rest = mag % unit;
        if (mode_ == RoundingMode::RoundUp)
            whole += rest >= tenth ? 1 : 0;
        else if (mode_ == RoundingMode::RoundHalf)
            whole += rest >= tenth * 5 ? 1 : 0;
    } else if (cutDigits == 39 && mode_ == RoundingMode::RoundUp) {
        whole = mag >= tenth ? 1 : 0; // tenth is 10^38 here
    }
    out.units_ = static_cast<DecimalUnits>(whole);
    if (negative)
        out.units_ = -out.units_;
    return out;
}

} // namespace sa
