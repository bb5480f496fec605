#pragma once
// What the drawing program draws, in the selection file's units and in the
// write layer group: straight lines and horizontal texts, before they become
// command lines.

#include <vector>

#include "text_number.h"

namespace sa {

struct SheetLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A text from its base point (bottom-left); (dx, dy) runs along the whole
// text, so its length is the text's length.
struct SheetText {
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    Text text;
};

struct Drawing {
    std::vector<SheetLine> lines;
    std::vector<SheetText> texts;
};

} // namespace sa
