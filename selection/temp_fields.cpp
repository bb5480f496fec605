// Cutting a temp-file line into fields, and reading numbers from them.

#include "temp_fields.h"

#include "text_number.h"

namespace sa {

namespace {

// A line far longer than any command needs keeps its buffer only until the
// next line, so one huge line does not hold its memory for the whole file.
constexpr std::size_t kKeepCapacity = 1 << 16;

const std::u16string kEmpty;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Powers of ten that the extended type holds exactly (5^27 < 2^64).
constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxPow10 = 27;

// A decimal of at most 19 significant digits and a small exponent is an exact
// integer times an exact power of ten in the extended type; one multiplication
// or division then rounds it once, as a correctly rounded extended read does,
// and the cast to double gives what TextToFloat gives. Anything else, or any
// doubt, answers false and is left to TextToFloat.
bool FastFloat(std::u16string_view s, double& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        neg = s[i] == u'-';
        ++i;
    }
    std::uint64_t m = 0;
    int significant = 0;
    int exp10 = 0;
    bool digits = false;
    for (; i < n && IsDigit(s[i]); ++i) {
        digits = true;
        const unsigned d = s[i] - u'0';
        if (m == 0 && d == 0)
            continue;
        if (significant == 19)
            return false;
        m = m * 10 + d;
        ++significant;
    }
    if (i < n && s[i] == u'.') {
        for (++i; i < n && IsDigit(s[i]); ++i) {
            digits = true;
            const unsigned d = s[i] - u'0';
            if (significant == 19)
                return false;
            if (m != 0 || d != 0) {
                m = m * 10 + d;
                ++significant;
            }
            --exp10;
        }
    }
    if (!digits)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) {
            eneg = s[i] == u'-';
            ++i;
        }
        int e = 0;
        int edigits = 0;
        for (; i < n && IsDigit(s[i]); ++i) {
            if (++edigits > 4)
                return false;
            e = e * 10 + (s[i] - u'0');
        }
        if (edigits == 0)
            return false;
        exp10 += eneg ? -e : e;
    }
    if (i != n)
        return false;
    if (m == 0) {
        if (neg)
            return false; // the sign of zero is TextToFloat's to decide
        out = 0;
        return true;
    }
    if (exp10 < -kMaxPow10 || exp10 > kMaxPow10)
        return false;
    long double v = static_cast<long double>(m);
    v = exp10 >= 0 ? v * kPow10[exp10] : v / kPow10[-exp10];
    const double d = static_cast<double>(v);
    out = neg ? -d : d;
    return true;
}

bool FastInt(std::u16string_view s, std::int32_t& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        neg = s[i] == u'-';
        ++i;
    }
    if (i == n || n - i > 10)
        return false;
    std::int64_t v = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i]))
            return false;
        v = v * 10 + (s[i] - u'0');
    }
    if (neg)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

double ReadFloat(std::u16string_view s) {
    double v = 0;
    if (FastFloat(s, v))
        return v;
    return TextToFloat(std::u16string(s));
}

std::int32_t ReadInt(std::u16string_view s) {
    std::int32_t v = 0;
    if (FastInt(s, v))
        return v;
    return TextToInt(std::u16string(s));
}

void TTempFields::Cut(std::u16string_view line) {
    for (int k = 0; k < count_; ++k) {
        std::u16string& f = fields_[static_cast<std::size_t>(k)];
        if (f.capacity() > kKeepCapacity)
            std::u16string().swap(f);
        else
            f.clear();
    }
    // Fields at and beyond count_ are always empty here.
    if (fields_.empty())
        fields_.resize(1);
    int cur = 0;
    std::u16string* field = &fields_[0];
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        const char16_t c = line[i];
        // Only blank, tab, quote and equals sign act as separators; every one
        // of them but the tab is a single-byte character, so nothing else
        // needs the single-byte test.
        if (c == u' ' || c == u'\t') {
            ++i;
            if (field->empty())
                continue;
            if (cur + 1 >= kMaxFields) {
                count_ = kMaxFields;
                return;
            }
            ++cur;
            if (fields_.size() <= static_cast<std::size_t>(cur))
                fields_.emplace_back();
            field = &fields_[static_cast<std::size_t>(cur)];
            continue;
        }
        if (c == u'"' || c == u'=') {
            // Separators are off for the rest of the line: it all joins the
            // field in progress, surrogate pairs and all.
            if (c == u'=')
                field->push_back(c);
            field->append(line.substr(i + 1));
            break;
        }
        std::size_t j = i + 1;
        while (j < n && line[j] != u' ' && line[j] != u'\t' && line[j] != u'"' && line[j] != u'=')
            ++j;
        field->append(line.substr(i, j - i));
        i = j;
    }
    count_ = cur + 1;
}

const std::u16string& TTempFields::operator[](int k) const {
    if (k < 0 || k >= count_)
        return kEmpty;
    return fields_[static_cast<std::size_t>(k)];
}

double TTempFields::Float(int k) const {
    const std::u16string& s = (*this)[k];
    double v = 0;
    if (FastFloat(s, v))
        return v;
    return TextToFloat(s);
}

std::int32_t TTempFields::Int(int k) const {
    const std::u16string& s = (*this)[k];
    std::int32_t v = 0;
    if (FastInt(s, v))
        return v;
    return TextToInt(s);
}

} // namespace sa
