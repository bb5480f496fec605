// Code page 932 through the system's MultiByteToWideChar and
// WideCharToMultiByte, and UTF-8, with the rules of the Linux build: every
// byte sequence that does not decode becomes one U+FFFD (the system would
// give private-use or look-alike characters for some), every character code
// page 932 lacks becomes one "?".

#include "codepage.h"

#include <array>
#include <windows.h>

#include "codepage_map.h"

namespace sa {

namespace {

constexpr UINT kCp932 = 932;
constexpr char16_t kReplacement = u'\uFFFD';

bool LeadByte(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool TrailByte(unsigned b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// What each single byte and each lead and trail byte pair decodes to, asked
// of the system once per pair: a lookup is much cheaper than a call per
// character, and a whole-text call cannot tell where a bad sequence ends.
struct DecodeTable {
    std::array<char16_t, 256> single{};
    std::array<char16_t, 65536> pair{};

    DecodeTable() {
        for (unsigned b = 0; b < 256; ++b) {
            single[b] = kReplacement;
            // 0x80, 0xA0 and 0xFD..0xFF are not characters of the code page,
            // though the system maps them to U+0080 and private-use points.
            const bool valid = b < 0x80 || (b >= 0xA1 && b <= 0xDF);
            if (valid) {
                single[b] = Ask(reinterpret_cast<const char*>(&b), 1);
            }
        }
        pair.fill(kReplacement);
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!LeadByte(lead)) {
                continue;
            }
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (TrailByte(trail)) {
                    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                    pair[lead << 8 | trail] = Ask(bytes, 2);
                }
            }
        }
    }

    static char16_t Ask(const char* bytes, int n) {
        wchar_t out[2] = {};
        const int got = ::MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes, n, out, 2);
        return got == 1 ? static_cast<char16_t>(out[0]) : kReplacement;
    }
};

const DecodeTable& Table() {
    static const DecodeTable table;
    return table;
}

bool HighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool LowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The characters as the system converter should see them: look-alikes for
// the JIS characters, and "?" for what the system would write as bytes the
// decoder does not take back (U+0080, U+F8F0..U+F8F3) and for anything
// outside the Basic Multilingual Plane (one "?" per character, as on Linux).
std::wstring PrepareForCp932(const Text& s) {
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (HighSurrogate(c)) {
            if (i + 1 < s.size() && LowSurrogate(s[i + 1])) {
                ++i;
            }
            out.push_back(L'?');
        } else if (LowSurrogate(c) || c == 0x80 || (c >= 0xF8F0 && c <= 0xF8F3)) {
            out.push_back(L'?');
        } else {
            out.push_back(static_cast<wchar_t>(cp932::MicrosoftCounterpart(c)));
        }
    }
    return out;
}

} // namespace

Text DecodeCp932(std::string_view bytes) {
    const DecodeTable& t = Table();
    Text out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned b = p[i];
        if (!LeadByte(b)) {
            out.push_back(t.single[b]);
        } else if (i + 1 < n && TrailByte(p[i + 1])) {
            out.push_back(t.pair[b << 8 | p[i + 1]]);
            ++i;
        } else {
            out.push_back(kReplacement); // the next byte is read on its own
        }
    }
    return out;
}

// Decoded here rather than by the system, whose count of U+FFFD for some bad
// sequences (an encoded surrogate, a code beyond U+10FFFF) differs from the
// Linux build's: each maximal part of a valid sequence that is cut short
// becomes one U+FFFD, and every other bad byte one of its own.
Text DecodeUtf8(std::string_view bytes) {
    Text out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned b = p[i];
        if (b < 0x80) {
            out.push_back(static_cast<char16_t>(b));
            ++i;
            continue;
        }
        // How many bytes follow, and the range of the first of them; the
        // others lie in 0x80..0xBF.
        int more = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        char32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            code = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            code = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int got = 0;
        for (; got < more && j < n; ++got, ++j) {
            const unsigned c = p[j];
            if (c < low || c > high) {
                break;
            }
            code = (code << 6) | (c & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (got < more) {
            out.push_back(kReplacement);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i = j;
    }
    return out;
}

std::string EncodeCp932(const Text& s) {
    if (s.empty()) {
        return std::string();
    }
    const std::wstring wide = PrepareForCp932(s);
    const int n = static_cast<int>(wide.size());
    std::string out(wide.size() * 2, '\0');
    const int got = ::WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), n, out.data(),
                                          static_cast<int>(out.size()), "?", nullptr);
    out.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return out;
}

std::string EncodeUtf8(const Text& s) {
    if (s.empty()) {
        return std::string();
    }
    // A lone surrogate becomes U+FFFD (the system's own choice too).
    const auto* w = reinterpret_cast<const wchar_t*>(s.data());
    const int n = static_cast<int>(s.size());
    std::string out(s.size() * 3, '\0');
    const int got = ::WideCharToMultiByte(CP_UTF8, 0, w, n, out.data(),
                                          static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return out;
}

} // namespace sa
