/*
 * Copies a grid and rewrites column 0 below the caption row, joining each label with the name
 * found by the row's key.
 */
#include "named_rows.h"

namespace sa {

Text NamedLabel(const Text& label, const Text& name) {
    return name.empty() ? label : label + u" " + name;
}

ResultGrid WithRowNames(const ResultGrid& grid, bool layers, const std::vector<Text>& names) {
    ResultGrid named = grid;
    for (std::int32_t r = 1; r < grid.RowCount(); ++r)
        named.SetCell(0, r, NamedLabel(grid.Cell(0, r), RowKeyName(grid.Key(r), layers, names)));
    return named;
}

} // namespace sa
