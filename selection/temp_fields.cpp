// Cutting a temp-file line into fields, and reading numbers from them.

#include "temp_fields.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "field_float.h"
#include "text_number.h"

namespace sa {

namespace {

// A joined field far longer than any command needs keeps its buffer only
// until the next line, so one huge line does not hold its memory for the
// whole file.
constexpr std::size_t kKeepCapacity = 1 << 16;

// Blank, tab, double quote and equals sign: the characters that end a run of
// field text, as bits of one word (all lie below 64).
constexpr std::uint64_t kSeparators = (std::uint64_t{1} << u' ') | (std::uint64_t{1} << u'\t') |
                                      (std::uint64_t{1} << u'"') | (std::uint64_t{1} << u'=');

bool IsSeparator(char16_t c) {
    return c < 64 && ((kSeparators >> c) & 1) != 0;
}

// Position of the first separator at or after i, or n.
std::size_t NextSeparator(const char16_t* line, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i equals = _mm_set1_epi16(u'=');
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(v, tab)),
                         _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, equals)));
        const int mask = _mm_movemask_epi8(hit); // two bits per character
        if (mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / 2;
    }
#endif
    while (i < n && !IsSeparator(line[i]))
        ++i;
    return i;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Powers of ten that the extended type holds exactly (5^27 < 2^64).
constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxPow10 = 27;

// Appends the run of decimal digits at p to m (m = m * 10 + digit, wrapping
// past 20 digits, which the caller rejects) and returns the end of the run.
// Four characters at a time while they are all digits.
const char16_t* AddDigits(const char16_t* p, const char16_t* end, std::uint64_t& m) {
    constexpr std::uint64_t kZeros = 0x0030003000300030;
    constexpr std::uint64_t kToAbove = 0x0046004600460046; // 0x39 + 0x46 = 0x7F
    constexpr std::uint64_t kHigh = 0xFF80FF80FF80FF80;
    while (end - p >= 4) {
        std::uint64_t v = 0;
        std::memcpy(&v, p, sizeof v);
        const std::uint64_t d = v - kZeros;
        // A lane below '0' borrows into its own high bits, one above '9'
        // reaches bit 7; the lowest such lane shows it whatever lies above.
        if (((v + kToAbove) | d) & kHigh)
            break;
        const std::uint64_t pairs = d * 10 + (d >> 16); // lanes 0 and 2: two-digit values
        m = m * 10000 + (pairs & 0xFFFF) * 100 + ((pairs >> 32) & 0xFFFF);
        p += 4;
    }
    for (; p < end && IsDigit(*p); ++p)
        m = m * 10 + static_cast<unsigned>(*p - u'0');
    return p;
}

// A decimal of at most 19 significant digits and a small exponent is an exact
// integer times an exact power of ten in the extended type; one multiplication
// or division then rounds it once, as a correctly rounded extended read does,
// and the cast to double gives what TextToFloat gives. Anything else, or any
// doubt, answers false and is left to TextToFloat.
bool FastFloat(std::u16string_view s, double& out) {
    const char16_t* p = s.data();
    const char16_t* const end = p + s.size();
    bool neg = false;
    if (p < end && (*p == u'-' || *p == u'+')) {
        neg = *p == u'-';
        ++p;
    }
    const char16_t* const intStart = p;
    while (p < end && *p == u'0')
        ++p; // leading zeros are not significant
    std::uint64_t m = 0;
    const char16_t* sigStart = p;
    p = AddDigits(p, end, m);
    std::ptrdiff_t significant = p - sigStart;
    bool digits = p > intStart;
    int exp10 = 0;
    if (p < end && *p == u'.') {
        const char16_t* const fracStart = ++p;
        if (m == 0)
            while (p < end && *p == u'0')
                ++p; // nor are zeros before the first nonzero digit
        sigStart = p;
        p = AddDigits(p, end, m);
        significant += p - sigStart;
        exp10 = -static_cast<int>(p - fracStart);
        digits = digits || p > fracStart;
    }
    if (!digits || significant > 19)
        return false;
    if (p < end && (*p == u'e' || *p == u'E')) {
        ++p;
        bool eneg = false;
        if (p < end && (*p == u'-' || *p == u'+')) {
            eneg = *p == u'-';
            ++p;
        }
        int e = 0;
        int edigits = 0;
        for (; p < end && IsDigit(*p); ++p) {
            if (++edigits > 4)
                return false;
            e = e * 10 + (*p - u'0');
        }
        if (edigits == 0)
            return false;
        exp10 += eneg ? -e : e;
    }
    if (p != end)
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

// Which of up to 64 characters at p are blanks or tabs and which are quotes
// or equals signs, bit k for character k.
struct Marks {
    std::uint64_t blanks = 0;
    std::uint64_t stops = 0;
};

Marks MarkSeparators(const char16_t* p, std::size_t count) {
    Marks m;
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i equals = _mm_set1_epi16(u'=');
    for (; k + 8 <= count; k += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(v, tab));
        const __m128i stops = _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, equals));
        // Blanks in the low eight bits, stops in the high eight.
        const auto both =
            static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_packs_epi16(blanks, stops)));
        m.blanks |= (both & 0xFF) << k;
        m.stops |= (both >> 8) << k;
    }
#endif
    for (; k < count; ++k) {
        const char16_t c = p[k];
        if (c == u' ' || c == u'\t')
            m.blanks |= std::uint64_t{1} << k;
        else if (c == u'"' || c == u'=')
            m.stops |= std::uint64_t{1} << k;
    }
    return m;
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

bool TTempFields::CutBetweenBlanks(std::u16string_view line) {
    const std::size_t n = line.size();
    int cur = 0;
    bool open = false;     // a field has begun and not yet ended
    std::size_t begin = 0; // where it began
    for (std::size_t base = 0; base < n; base += 64) {
        const std::size_t count = n - base < 64 ? n - base : 64;
        const Marks marks = MarkSeparators(line.data() + base, count);
        if (marks.stops != 0)
            return false;
        const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const std::uint64_t text = ~marks.blanks & all;
        std::size_t at = 0; // the next character of this group to look at
        for (;;) {
            if (!open) {
                const std::uint64_t ahead = at < 64 ? text & (~std::uint64_t{0} << at) : 0;
                if (ahead == 0)
                    break;
                at = static_cast<std::size_t>(__builtin_ctzll(ahead));
                begin = base + at;
                open = true;
            }
            const std::uint64_t ahead = marks.blanks & (~std::uint64_t{0} << at);
            if (ahead == 0)
                break; // the field goes on into the next group
            at = static_cast<std::size_t>(__builtin_ctzll(ahead));
            views_[static_cast<std::size_t>(cur)] = line.substr(begin, base + at - begin);
            open = false;
            if (cur + 1 >= kMaxFields) {
                count_ = kMaxFields;
                return true;
            }
            ++cur;
            if (views_.size() <= static_cast<std::size_t>(cur))
                views_.resize(views_.size() * 2);
        }
    }
    // The last field, or the empty one that a trailing blank opens.
    views_[static_cast<std::size_t>(cur)] = open ? line.substr(begin) : line.substr(n);
    count_ = cur + 1;
    return true;
}

void TTempFields::Cut(std::u16string_view line) {
    if (joined_.capacity() > kKeepCapacity)
        std::u16string().swap(joined_);
    if (views_.empty())
        views_.resize(16);
    joinedField_ = -1;
    if (CutBetweenBlanks(line))
        return;
    int cur = 0;
    // The field in progress is always the piece [begin, end) of the line.
    std::size_t begin = 0;
    std::size_t end = 0;
    auto close = [&](std::u16string_view field) { views_[static_cast<std::size_t>(cur)] = field; };
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        const char16_t c = line[i];
        if (!IsSeparator(c)) {
            const std::size_t j = NextSeparator(line.data(), i + 1, n);
            if (begin == end)
                begin = i;
            end = j;
            i = j;
            continue;
        }
        // Only blank, tab, quote and equals sign act as separators; every one
        // of them but the tab is a single-byte character, so nothing else
        // needs the single-byte test.
        if (c == u' ' || c == u'\t') {
            ++i;
            if (begin == end)
                continue;
            close(line.substr(begin, end - begin));
            if (cur + 1 >= kMaxFields) {
                count_ = kMaxFields;
                return;
            }
            ++cur;
            if (views_.size() <= static_cast<std::size_t>(cur))
                views_.resize(views_.size() * 2);
            begin = end = 0;
            continue;
        }
        // A quote or an equals sign: separators are off for the rest of the
        // line, which all joins the field in progress, surrogate pairs and
        // all. An equals sign is kept, so the field stays one piece of the
        // line; a quote is dropped, which splits a field that had begun.
        if (c == u'=') {
            close(line.substr(begin == end ? i : begin));
        } else if (begin == end) {
            close(line.substr(i + 1));
        } else {
            joined_.assign(line.substr(begin, end - begin));
            joined_.append(line.substr(i + 1));
            close(joined_);
            joinedField_ = cur;
        }
        count_ = cur + 1;
        return;
    }
    close(line.substr(begin, end - begin));
    count_ = cur + 1;
}

double TTempFields::Float(int k) const {
    if (roomBefore_ && k >= 0 && k < count_ && k != joinedField_)
        return ReadFieldFloat(views_[static_cast<std::size_t>(k)]);
    return ReadFloat(View(k));
}

std::int32_t TTempFields::Int(int k) const {
    return ReadInt(View(k));
}

} // namespace sa
