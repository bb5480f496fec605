// Floating values as texts: reading through the 80-bit extended type, the
// 15-digit general format and fixed decimals, and the rounding of a value.

#include "text_number.h"

#include "c_number.h"
#include "decimal15.h"
#include "decimal_rounding.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sa {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Validates the number grammar and copies it as ASCII; false when anything
// is left over or a part is missing.
bool ScanFloat(const Text& s, std::string& ascii) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == u' ') {
        ++i;
    }
    const std::size_t begin = i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    if (i != n) {
        return false;
    }
    ascii.assign(s.begin() + static_cast<std::ptrdiff_t>(begin), s.end());
    return true;
}

// Adds one unit in the last digit of a text of digits and at most one point
// ("1.99" -> "2.00", "99" -> "100").
void IncrementDecimal(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') {
            continue;
        }
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Number of decimals in the exact decimal expansion of a finite double: a
// binary fraction with m bits after the point has exactly m decimals.
int ExactDecimals(double v) {
    int exp = 0;
    const double mant = std::frexp(std::fabs(v), &exp); // v = mant * 2^exp
    if (mant == 0) {
        return 0;
    }
    auto bits = static_cast<std::uint64_t>(std::ldexp(mant, 53));
    int fraction_bits = 53 - exp;
    while (fraction_bits > 0 && (bits & 1) == 0) {
        bits >>= 1;
        --fraction_bits;
    }
    return fraction_bits > 0 ? fraction_bits : 0;
}

// Whether |v| (first digit at 10^e) equals its 16-significant-digit
// decimal exactly.
bool IsExactSixteenDigits(double mag, int e) {
    if (e <= 15) {
        // The last of the 16 digits stands at 10^(e-15); its own decimals
        // must end exactly there (an integer when e is 15).
        return ExactDecimals(mag) == 15 - e;
    }
    // Large integers: compare the full expansion (at most 309 digits).
    char full[400];
    std::snprintf(full, sizeof full, "%.360e", mag);
    for (int i = 17; i < 362; ++i) {
        if (full[i] != '0') {
            return false;
        }
    }
    return true;
}

Text Widen(const std::string& s) {
    return Text(s.begin(), s.end());
}

Text NonFiniteText(double v) {
    if (std::isnan(v)) {
        return u"NAN";
    }
    return v < 0 ? u"-INF" : u"INF";
}

// The 15 significant digits of |v| rounded half away from zero, and the
// decimal exponent of the first digit (v = d1.d2... * 10^exp10).
void SignificantDigits(double v, std::string& digits, int& exp10) {
    const double mag = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", mag);
    // printf rounds ties to even; a tie exists only when the exact value has
    // 16 significant digits, the last a 5.
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.15e", mag);
    const char* tie_source = buf;
    std::string rounded;
    if (exact[16] == '5' && IsExactSixteenDigits(mag, std::atoi(exact + 18))) {
        const int e = std::atoi(exact + 18);
        rounded.assign(exact, 16); // "d.dddddddddddddd", the 5 dropped
        IncrementDecimal(rounded);
        if (rounded.size() > 16) { // carried into a new leading digit
            rounded = "1." + std::string(14, '0') + "e" + std::to_string(e + 1);
        } else {
            rounded += "e" + std::to_string(e);
        }
        tie_source = rounded.c_str();
    }
    const std::string text = tie_source;
    const std::size_t epos = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < epos; ++i) {
        if (text[i] != '.') {
            digits.push_back(text[i]);
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    exp10 = std::atoi(text.c_str() + epos + 1);
}

} // namespace

double TextToFloat(const Text& s) {
    std::string ascii;
    if (!ScanFloat(s, ascii)) {
        return 0;
    }
    const long double wide = ReadCNumber(ascii.c_str());
    const double v = static_cast<double>(wide);
    return std::isfinite(v) ? v : 0;
}

Text FloatToTextByPrintf(double v) {
    if (!std::isfinite(v)) {
        return NonFiniteText(v);
    }
    if (v == 0) {
        return u"0";
    }
    std::string digits;
    int exp10 = 0;
    SignificantDigits(v, digits, exp10);
    std::string out = v < 0 ? "-" : "";
    if (exp10 >= -4 && exp10 < 15) {
        if (exp10 < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
        } else {
            const auto int_digits = static_cast<std::size_t>(exp10) + 1;
            if (digits.size() <= int_digits) {
                out += digits + std::string(int_digits - digits.size(), '0');
            } else {
                out += digits.substr(0, int_digits) + "." + digits.substr(int_digits);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += "." + digits.substr(1);
        }
        out += "E" + std::to_string(exp10);
    }
    return Widen(out);
}

Text FormatFixedByPrintf(int n, double v) {
    if (!std::isfinite(v)) {
        return NonFiniteText(v);
    }
    // Fixed notation carries at most 18 decimals; a negative count means none.
    const int decimals = n < 0 ? 0 : (n > 18 ? 18 : n);
    const double mag = std::fabs(v);
    std::string text;
    if (ExactDecimals(mag) == decimals + 1) {
        // An exact tie at the last kept decimal (printf would round it to
        // even): the expansion with one more decimal is exact and ends in 5.
        text.resize(400);
        const int len = std::snprintf(text.data(), text.size(), "%.*f", decimals + 1, mag);
        text.resize(static_cast<std::size_t>(len));
        text.pop_back();
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        IncrementDecimal(text);
    } else {
        const int len = std::snprintf(nullptr, 0, "%.*f", decimals, mag);
        text.resize(static_cast<std::size_t>(len) + 1);
        std::snprintf(text.data(), text.size(), "%.*f", decimals, mag);
        text.resize(static_cast<std::size_t>(len));
    }
    if (v < 0) {
        text.insert(text.begin(), '-');
    }
    return Widen(text);
}

double RoundValue(int n, int mode, double v) {
    const int decimals = (n >= 1 && n <= 14) ? n : 0;
    DecimalUnits units = 0;
    if (RoundToDecimalUnits(v, decimals, mode, units))
        return DecimalUnitsValue(units, decimals);
    // Not finite (kept as it is), or so large that its 15 digits are whole.
    return std::isfinite(v) ? FloatTextValue(v) : v;
}

} // namespace sa
