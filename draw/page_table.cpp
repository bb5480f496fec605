#include "page_table.h"

#include <algorithm>

#include "kind_rows.h"
#include "result_layout.h"

namespace sa {

namespace {

std::vector<Text> GridRow(const ResultGrid& grid, std::int32_t row) {
    std::vector<Text> cells;
    for (std::int32_t c = 0; c < grid.ColCount(); ++c)
        cells.push_back(grid.Cell(c, row));
    return cells;
}

TableTexts GridTable(const ResultGrid& grid) {
    TableTexts table;
    const std::int32_t last = grid.RowCount() - 1;
    if (last < 0)
        return table;
    table.rows.push_back(GridRow(grid, 0));
    for (std::int32_t r = 1; r < last; ++r)
        if (RowHoldsAValue(grid, r))
            table.rows.push_back(GridRow(grid, r));
    if (last > 0)
        table.rows.push_back(GridRow(grid, last));
    return table;
}

TableTexts KindTable(const AreaRunResult& result, const AreaChoices& choices) {
    const Text unit = UnitText(choices.unit);
    TableTexts table;
    for (const KindRow& row : ShownKindRows(result, choices))
        table.rows.push_back({row.caption, row.value + u" " + unit});
    return table;
}

} // namespace

TableTexts PageTable(const AreaRunResult& result, const AreaChoices& choices, std::int32_t page) {
    switch (page) {
    case 1:
        return KindTable(result, choices);
    case 3:
        return GridTable(result.byGroup);
    case 4:
        return GridTable(result.byColour);
    default:
        return {};
    }
}

} // namespace sa
