/*
 * Measures text widths for one device context: the constructor compares the advances of the ten
 * digits, and Width uses the answer to choose the key under which a measured width is kept.
 */
#include "gdi_text_widths.h"

namespace sa {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

GdiTextWidths::GdiTextWidths(HDC dc) : dc_(dc) {
    INT advances[10] = {};
    // If the call fails the flag stays false, and each text is its own key.
    digitsAlike_ = GetCharWidth32W(dc_, u'0', u'9', advances) != 0;
    for (const INT advance : advances)
        digitsAlike_ = digitsAlike_ && advance == advances[0];
}

std::int32_t GdiTextWidths::Measure(const Text& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(text.c_str()),
                          static_cast<int>(text.size()), &size);
    return static_cast<std::int32_t>(size.cx);
}

std::int32_t GdiTextWidths::Width(const Text& text) {
    Text key = text;
    if (digitsAlike_)
        for (char16_t& c : key)
            if (IsDigit(c))
                c = u'0';
    const auto [at, added] = measured_.try_emplace(std::move(key), 0);
    if (added)
        at->second = Measure(text); // as wide as any text of its shape
    return at->second;
}

} // namespace sa
