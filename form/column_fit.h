#pragma once
// The widths of a result grid's columns after a run: each column as wide as
// its widest text, so that every value shows whole, never below the width
// the window's description gives it.

#include <cstdint>
#include <functional>
#include <vector>

#include "form1_layout.h"
#include "result_grid.h"

namespace sa {

// The fonts of a grid's texts: the label column (the row captions), the
// caption row of the other columns, and the values.
enum class GridFont { Labels, Captions, Values };
// The font of a grid's cell: column 0 in the labels', row 0 of the others in
// the captions', the rest in the values'.
GridFont GridFontOf(std::int32_t col, std::int32_t row);

// The width of a text in a grid font, in the view's pixels.
using GridTextWidth = std::function<std::int32_t(GridFont font, const Text& text)>;

// The room beside a column's widest text, in the view's pixels: the label
// column's, and the other columns'.
struct ColumnPadding {
    std::int32_t labels;
    std::int32_t values;
};

// The column widths at 96 dpi for cells shown in the grid of row: each
// column's widest text (in the font GridFontOf gives) plus its padding, at least the
// row's least width (LeastColWidth). The padding and the measured widths are
// in the view's pixels, dpi of them to the inch.
std::vector<std::int32_t> FitColumnWidths(const FormRow& row, const ResultGrid& cells,
                                          ColumnPadding padding, std::int32_t dpi,
                                          const GridTextWidth& width);

// The same from each column's widest text, found by the view in its own way
// (a large grid's texts reduced on several threads).
std::vector<std::int32_t> ColumnWidthsOf(const FormRow& row,
                                         const std::vector<std::int32_t>& widest,
                                         ColumnPadding padding, std::int32_t dpi);

} // namespace sa
