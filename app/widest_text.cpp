#include "widest_text.h"

#include <algorithm>

#include "qt_text.h"

namespace sa {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

QString Pair(char16_t a, char16_t b) {
    const QChar chars[2] = {QChar(a), QChar(b)};
    return QString(chars, 2);
}

} // namespace

WidestText::WidestText(const QFont& font) : metrics_(font), exact_(font) {}

// One advance for every digit, and every pair of digits as wide as "00".
bool WidestText::DigitsAlike() {
    // Runs the comparison only on the first call, at most 112 measurements: 2 for the references,
    // 10 single digits and 100 pairs.
    if (digitsAlike_ < 0) {
        const qreal zero = exact_.horizontalAdvance(QChar(u'0'));
        const qreal zeros = exact_.horizontalAdvance(Pair(u'0', u'0'));
        bool alike = true;
        for (char16_t a = u'0'; a <= u'9' && alike; ++a) {
            alike = exact_.horizontalAdvance(QChar(a)) == zero;
            for (char16_t b = u'0'; b <= u'9' && alike; ++b)
                alike = exact_.horizontalAdvance(Pair(a, b)) == zeros;
        }
        digitsAlike_ = alike ? 1 : 0;
    }
    return digitsAlike_ == 1;
}

// Every digit kerns with c, on either side, as 0 does.
bool WidestText::DigitsAlikeBeside(char16_t c) {
    std::int8_t& known = alikeBeside_[c];
    if (known >= 0)
        return known == 1;
    const qreal before = exact_.horizontalAdvance(Pair(u'0', c));
    const qreal after = exact_.horizontalAdvance(Pair(c, u'0'));
    bool alike = true;
    for (char16_t d = u'1'; d <= u'9' && alike; ++d)
        alike = exact_.horizontalAdvance(Pair(d, c)) == before &&
                exact_.horizontalAdvance(Pair(c, d)) == after;
    known = alike ? 1 : 0;
    return alike;
}

void WidestText::Add(const Text& text) {
    widest_ = std::max(widest_, Width(text));
}

int WidestText::Width(const Text& text) {
    // The shape goes into a buffer kept between calls: most texts come to a
    // shape measured before, and then nothing is allocated.
    shape_.assign(text);
    bool digits = false;
    bool alike = true;
    for (std::size_t i = 0; i < shape_.size(); ++i) {
        const char16_t c = shape_[i];
        if (IsDigit(c)) {
            shape_[i] = u'0';
            digits = true;
        }
        // Neighbours of digits only: the kerning elsewhere stays as it is.
        const bool besideDigit =
            (i > 0 && IsDigit(text[i - 1])) || (i + 1 < text.size() && IsDigit(text[i + 1]));
        if (!IsDigit(c) && besideDigit && alike)
            alike = DigitsAlikeBeside(c);
    }
    const bool byShape = digits && alike && DigitsAlike();
    const Text& key = byShape ? shape_ : text;
    const auto found = measured_.find(key);
    if (found != measured_.end())
        return found->second; // as wide as the one measured before
    const int width = metrics_.horizontalAdvance(ToQ(text));
    measured_.emplace(key, width);
    return width;
}

} // namespace sa
