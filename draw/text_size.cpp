#include "text_size.h"

#include <cmath>

#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kFallbackSize = 2.5;

// Infinite and NaN sizes are refused too. Spacing only has to be finite, so it may be zero or
// negative.
bool Usable(const TextSize& s) {
    return std::isfinite(s.width) && std::isfinite(s.height) && std::isfinite(s.spacing) &&
           s.width > 0 && s.height > 0;
}

bool HalfWidth(char16_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

} // namespace

TextStyle CurrentTextStyle(const TJGdata& store) {
    TextStyle style;
    if (store.CurMjs >= 1 && store.CurMjs <= 10) {
        // The kind number indexes the table directly, so the range test has to come first.
        const TMojisyu& k = store.Mojisyu[static_cast<std::size_t>(store.CurMjs)];
        style.kind = store.CurMjs;
        style.size = TextSize{k.MjsW, k.MjsH, k.MjsD};
        style.colour = k.MjsC;
    } else {
        style.kind = 0;
        style.size = TextSize{store.CurMjsW, store.CurMjsH, store.CurMjsD};
        style.colour = store.CurMjsC;
    }
    if (!Usable(style.size)) {
        style.kind = 0;
        style.size = TextSize{kFallbackSize, kFallbackSize, 0};
    }
    return style;
}

double TextExtent(const Text& text, const TextSize& size) {
    const double full = size.width + size.spacing;
    const double half = full / 2;
    double length = 0;
    const char16_t* c = text.data();
    const char16_t* const end = c + text.size();
    for (; c < end; ++c) {
        if (*c >= 0xD800 && *c <= 0xDBFF && c + 1 < end && c[1] >= 0xDC00 && c[1] <= 0xDFFF) {
            length += full; // the pair is one character, never a half-width one
            ++c;
            continue;
        }
        length += HalfWidth(*c) ? half : full;
    }
    return length;
}

} // namespace sa
