// Appending encoded text: plain ASCII copied byte for byte, every other run
// through the full conversion. Both encodings are stateless and map each
// plain character to its own byte whatever stands around it, so cutting a
// text at plain characters changes nothing; a surrogate pair is never cut,
// as its halves are not plain.

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codepage.h"

namespace sa {

namespace {

bool Plain(char16_t c) {
    return (c >= 0x20 && c <= 0x7E) || c == u'\t' || c == u'\n' || c == u'\r';
}

// Every plain character in one text, to check a converter against.
Text PlainCharacters() {
    Text all;
    for (char16_t c = 0; c < 0x80; ++c)
        if (Plain(c))
            all.push_back(c);
    return all;
}

// True when the system's code page 932 gives each plain character back as
// its own byte, as it does on Linux (ICU) and Windows alike; asked once, so
// that a converter that did not would only lose the quick copy.
bool Cp932KeepsPlainCharacters() {
    static const bool keeps = [] {
        const Text all = PlainCharacters();
        const std::string bytes = EncodeCp932(all);
        return std::equal(all.begin(), all.end(), bytes.begin(), bytes.end(),
                          [](char16_t c, char b) { return c == static_cast<unsigned char>(b); });
    }();
    return keeps;
}

// The plain characters at the start of s written as bytes to d (room for
// all of s); how many there were. Eight at a time while they are printable.
std::size_t CopyPlain(std::u16string_view s, char* d) {
    std::size_t k = 0;
    for (;;) {
#if defined(__SSE2__)
        // c - 0x20 < 0x5F unsigned, as a signed comparison with the sign
        // bits flipped.
        const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
        const __m128i space = _mm_set1_epi16(0x20);
        const __m128i limit = _mm_set1_epi16(static_cast<short>(0x5F ^ 0x8000));
        while (k + 8 <= s.size()) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + k));
            const __m128i printable =
                _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(v, space), flip), limit);
            if (_mm_movemask_epi8(printable) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + k), _mm_packus_epi16(v, v));
            k += 8;
        }
#endif
        if (k == s.size() || !Plain(s[k]))
            return k;
        d[k] = static_cast<char>(s[k]);
        ++k;
    }
}

template <class Encode> void Append(std::string& out, std::u16string_view s, Encode encode) {
    while (!s.empty()) {
        const std::size_t at = out.size();
        out.resize(at + s.size());
        const std::size_t plain = CopyPlain(s, out.data() + at);
        out.resize(at + plain);
        s.remove_prefix(plain);
        std::size_t other = 0;
        while (other < s.size() && !Plain(s[other]))
            ++other;
        if (other > 0) {
            out += encode(Text(s.substr(0, other)));
            s.remove_prefix(other);
        }
    }
}

} // namespace

void AppendCp932(std::string& out, std::u16string_view s) {
    if (!Cp932KeepsPlainCharacters()) {
        out += EncodeCp932(Text(s));
        return;
    }
    Append(out, s, EncodeCp932);
}

void AppendUtf8(std::string& out, std::u16string_view s) {
    Append(out, s, EncodeUtf8);
}

} // namespace sa
