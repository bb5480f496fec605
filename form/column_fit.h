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

// The width of a text in a grid font, in the view's pixels.
using GridTextWidth = std::function<std::int32_t(GridFont font, const Text& text)>;

// The room beside a column's widest text, in the view's pixels: the label
// column's, and the other columns'.
struct ColumnPadding {
    std::int32_t labels;
    std::int32_t values;
};

// The column widths at 96 dpi for cells shown in the grid of row: each
// column's widest text (column 0 in the labels' font, row 0 of the others in
// the captions', the rest in the values') plus its padding, at least the
// row's least width (LeastColWidth). The padding and the measured widths are
// in the view's pixels, dpi of them to the inch.
std::vector<std::int32_t> FitColumnWidths(const FormRow& row, const ResultGrid& cells,
                                          ColumnPadding padding, std::int32_t dpi,
                                          const GridTextWidth& width);

// The same in two steps, so that a view may measure parts of a large grid on
// several threads: each column's widest text over the rows [first, last)
// (0 where none), and the widths from the widest of every row.
std::vector<std::int32_t> WidestInRows(const ResultGrid& cells, std::int32_t first,
                                       std::int32_t last, const GridTextWidth& width);
std::vector<std::int32_t> ColumnWidthsOf(const FormRow& row,
                                         const std::vector<std::int32_t>& widest,
                                         ColumnPadding padding, std::int32_t dpi);

} // namespace sa
