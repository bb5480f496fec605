#pragma once
// What the drawing program draws, in the selection file's units: straight
// lines and horizontal texts, before they become command lines. Each goes
// into the write layer group, or into the layer group of the solid it
// belongs to, in that group's units.

#include <cstdint>
#include <vector>

#include "text_number.h"

namespace sa {

// The write layer group, where the tables go.
inline constexpr std::int32_t kWriteGroup = -1;

struct DrawnLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t group = kWriteGroup;
    bool dotted = false; // a dimension line; else the current line type
};

// A text from its base point (bottom-left); (dx, dy) runs along the whole
// text, so its length is the text's length.
struct SheetText {
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    Text text;
    std::int32_t group = kWriteGroup;
};

struct Drawing {
    std::vector<DrawnLine> lines;
    std::vector<SheetText> texts;
};

} // namespace sa
