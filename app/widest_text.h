#pragma once
// WidestText: the widest of many texts in one font, exactly as
// QFontMetrics::horizontalAdvance measures each, without shaping each one.
//
// A text's width is the advances of its characters plus the kerning of each
// pair. Where the font's ten digits have one advance and kern alike with
// every neighbour met (checked once per neighbour), a text is as wide as
// itself with every digit made 0, so the grid's thousands of numbers come to
// a few shapes ("0000.000", "-00.000"), each measured once. Where the font
// does not allow it, every distinct text is measured.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "text_number.h"

namespace sa {

class WidestText {
public:
    explicit WidestText(const QFont& font);

    void Add(const Text& text);
    // The width of one text, as horizontalAdvance gives it; a text shaped as
    // one measured before is not measured again.
    int Width(const Text& text);
    // 0 before any text.
    int Widest() const { return widest_; }
    // How many texts were shaped to find it.
    int Shaped() const { return static_cast<int>(measured_.size()); }

    // Whether the font's digits are alike (one advance, kerning alike), and
    // whether they kern alike beside c: where both hold, a text is as wide as
    // its digits made 0.
    bool DigitsAlike();
    bool DigitsAlikeBeside(char16_t c);

private:
    QFontMetrics metrics_;
    QFontMetricsF exact_;
    int digitsAlike_ = -1; // unknown, no, yes
    std::vector<std::int8_t> alikeBeside_ =
        std::vector<std::int8_t>(0x10000, -1); // unknown, no, yes
    std::unordered_map<Text, int> measured_;   // shapes, or texts where digits differ
    Text shape_;
    int widest_ = 0;
};

} // namespace sa
