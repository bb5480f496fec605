#include "column_fit.h"

#include <algorithm>

namespace sa {

namespace {

// Pixels at dpi as pixels at 96 dpi, rounded to the nearest as the system's
// MulDiv does.
std::int32_t At96(std::int32_t pixels, std::int32_t dpi) {
    // Adding half of dpi before dividing rounds to the nearest: 100 pixels at 144 dpi give (9600 +
    // 72) / 144 = 67. The 64-bit product cannot overflow; dpi must be above zero.
    const std::int64_t scaled = static_cast<std::int64_t>(pixels) * 96;
    return static_cast<std::int32_t>((scaled + dpi / 2) / dpi);
}

// Each column's widest text.
std::vector<std::int32_t> WidestTexts(const ResultGrid& cells, const GridTextWidth& width) {
    std::vector<std::int32_t> widest(static_cast<std::size_t>(std::max(cells.ColCount(), 0)), 0);
    for (std::int32_t c = 0; c < cells.ColCount(); ++c)
        for (std::int32_t r = 0; r < cells.RowCount(); ++r)
            widest[static_cast<std::size_t>(c)] = std::max(
                widest[static_cast<std::size_t>(c)], width(GridFontOf(c, r), cells.Cell(c, r)));
    return widest;
}

} // namespace

GridFont GridFontOf(std::int32_t col, std::int32_t row) {
    if (col == 0)
        return GridFont::Labels;
    return row == 0 ? GridFont::Captions : GridFont::Values;
}

std::vector<std::int32_t> ColumnWidthsOf(const FormRow& row,
                                         const std::vector<std::int32_t>& widest,
                                         ColumnPadding padding, std::int32_t dpi) {
    std::vector<std::int32_t> widths;
    widths.reserve(widest.size());
    for (std::size_t c = 0; c < widest.size(); ++c) {
        const auto col = static_cast<std::int32_t>(c);
        const std::int32_t room = col == 0 ? padding.labels : padding.values;
        widths.push_back(std::max(LeastColWidth(row, col), At96(widest[c] + room, dpi)));
    }
    return widths;
}

std::vector<std::int32_t> FitColumnWidths(const FormRow& row, const ResultGrid& cells,
                                          ColumnPadding padding, std::int32_t dpi,
                                          const GridTextWidth& width) {
    return ColumnWidthsOf(row, WidestTexts(cells, width), padding, dpi);
}

} // namespace sa
