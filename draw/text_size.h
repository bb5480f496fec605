#pragma once
// The texts the program writes: the selection's current text kind (the
// file's first "cn" line) with its paper size from the header ("hcw", "hch",
// "hcd"), and how long a text of that size runs.

#include <cstdint>

#include "text_number.h"

namespace sa {

class TJGdata;

// Width, height and spacing of one character, paper millimetres.
struct TextSize {
    double width = 0;
    double height = 0;
    double spacing = 0;
};

struct TextStyle {
    std::int32_t kind = 1;   // 1..10 a kind of the host, 0 a free size
    TextSize size;           // what that kind measures
    std::int32_t colour = 1; // the colour of a free size
};

// The current text kind of the selection: kinds 1..10 with the header's
// sizes, 0 with the file's free size. A kind whose width or height is not a
// positive number cannot be laid out; then a free size of 2.5 mm in the
// kind's colour is drawn instead, so that the host draws what was laid out.
TextStyle CurrentTextStyle(const TJGdata& store);

// Paper length of a text: a full-width character takes one width plus the
// spacing, a half-width one (printable ASCII, half-width katakana) half of
// that; a surrogate pair is one full-width character.
double TextExtent(const Text& text, const TextSize& size);

} // namespace sa
