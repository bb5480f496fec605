/*
 * Measures every cell of a result grid through the caller's width function and turns the widest
 * text of each column into a column width at 96 dpi.
 */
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

GridFont FontOf(std::int32_t col, std::int32_t row) {
    // Column 0 is tested first, so the corner cell counts as a label, not a caption.
    if (col == 0)
        return GridFont::Labels;
    return row == 0 ? GridFont::Captions : GridFont::Values;
}

} // namespace

std::vector<std::int32_t> FitColumnWidths(const FormRow& row, const ResultGrid& cells,
                                          ColumnPadding padding, std::int32_t dpi,
                                          const GridTextWidth& width) {
    std::vector<std::int32_t> widths;
    widths.reserve(static_cast<std::size_t>(std::max(cells.ColCount(), 0)));
    for (std::int32_t c = 0; c < cells.ColCount(); ++c) {
        std::int32_t widest = 0;
        for (std::int32_t r = 0; r < cells.RowCount(); ++r)
            widest = std::max(widest, width(FontOf(c, r), cells.Cell(c, r)));
        const std::int32_t room = c == 0 ? padding.labels : padding.values;
        // The padding is added before scaling, so rounding happens once: 130 + 20 pixels at 144
        // dpi become 100. LeastColWidth is compared afterwards because it is already at 96 dpi; it
        // also holds for a column without texts.
        widths.push_back(std::max(LeastColWidth(row, c), At96(widest + room, dpi)));
    }
    return widths;
}

} // namespace sa
