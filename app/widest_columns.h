#pragma once
// Each column's widest text in a grid, in the fonts the grid shows them in
// (column_fit.h: GridFont), exactly as WidestText measures each.
//
// A grid of many rows is first reduced on several threads, without the
// fonts: each column's texts to their shapes (digits made 0) with one text
// of each shape, and the characters that stand beside digits. Where the font
// kerns digits alike beside all of those, one text of each shape is
// measured; otherwise every text of the column is measured, as WidestText
// alone would.

#include <cstdint>
#include <vector>

#include <QFont>

#include "result_grid.h"

namespace sa {

struct GridFonts {
    QFont labels;
    QFont captions;
    QFont values;
};

std::vector<std::int32_t> WidestColumns(const ResultGrid& cells, const GridFonts& fonts);

} // namespace sa
