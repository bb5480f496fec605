// Appending encoded text: plain ASCII copied byte for byte, every other run
// through the full conversion. Both encodings are stateless and map each
// plain character to its own byte whatever stands around it, so cutting a
// text at plain characters changes nothing; a surrogate pair is never cut,
// as its halves are not plain.

#include <algorithm>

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

template <class Encode> void Append(std::string& out, std::u16string_view s, Encode encode) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t end = i;
        while (end < s.size() && Plain(s[end]))
            ++end;
        if (end > i) {
            const std::size_t at = out.size();
            out.resize(at + (end - i));
            std::transform(s.begin() + static_cast<std::ptrdiff_t>(i),
                           s.begin() + static_cast<std::ptrdiff_t>(end),
                           out.begin() + static_cast<std::ptrdiff_t>(at),
                           [](char16_t c) { return static_cast<char>(c); });
            i = end;
        }
        while (end < s.size() && !Plain(s[end]))
            ++end;
        if (end > i) {
            out += encode(Text(s.substr(i, end - i)));
            i = end;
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
