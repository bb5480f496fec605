/*
 * Cuts the results of an area run down to the rows and columns worth drawing, as plain texts.
 * PageTable picks the source: the grid pages go through GridTable, which chooses the rows first
 * because the columns are then judged by those rows alone, and the kind totals go through
 * KindTable. Cells are copied as they stand; nothing is added up or rounded here.
 */
#include "page_table.h"

#include <algorithm>

#include "kind_rows.h"
#include "named_rows.h"
#include "result_layout.h"

namespace sa {

namespace {

// The rows kept: the headings, every row holding a value, the total.
std::vector<std::int32_t> ShownRows(const ResultGrid& grid) {
    std::vector<std::int32_t> rows;
    const std::int32_t last = grid.RowCount() - 1;
    if (last < 0)
        return rows;
    rows.push_back(0);
    for (std::int32_t r = 1; r < last; ++r)
        if (RowHoldsAValue(grid, r))
            rows.push_back(r);
    // A grid of one row has its heading as its last row too; without this test that row would be
    // listed twice.
    if (last > 0)
        rows.push_back(last);
    return rows;
}

// The columns kept: the labels and every column with a value other than zero
// in the rows shown, or all of them when none has one.
std::vector<std::int32_t> ShownColumns(const ResultGrid& grid,
                                       const std::vector<std::int32_t>& rows) {
    std::vector<std::int32_t> columns{0};
    // The heading row is passed over, since its texts are no values, but the total row counts. The
    // test reads the cell's text, so a small area already shown as "0.000" is a zero here.
    for (std::int32_t c = 1; c < grid.ColCount(); ++c)
        if (std::any_of(rows.begin(), rows.end(),
                        [&](std::int32_t r) { return r > 0 && TextToFloat(grid.Cell(c, r)) != 0; }))
            columns.push_back(c);
    // Only the label column was kept, so every value column comes back.
    if (columns.size() == 1)
        for (std::int32_t c = 1; c < grid.ColCount(); ++c)
            columns.push_back(c);
    return columns;
}

TableTexts GridTable(const ResultGrid& grid) {
    TableTexts table;
    const std::vector<std::int32_t> rows = ShownRows(grid);
    const std::vector<std::int32_t> columns = ShownColumns(grid, rows);
    // One column list serves every row, which keeps all rows equally wide as TableTexts requires.
    for (const std::int32_t r : rows) {
        std::vector<Text> cells;
        for (const std::int32_t c : columns)
            cells.push_back(grid.Cell(c, r));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

TableTexts KindTable(const AreaRunResult& result, const AreaChoices& choices) {
    const Text unit = UnitText(choices.unit);
    TableTexts table;
    for (const KindRow& row : ShownKindRows(result, choices))
        table.rows.push_back({row.caption, row.value + u" " + unit});
    return table;
}

// The empty list is static, so the reference returned stays valid after the call.
const std::vector<Text>& Or(const std::vector<Text>* names) {
    static const std::vector<Text> none;
    return names ? *names : none;
}

} // namespace

TableTexts PageTable(const AreaRunResult& result, const AreaChoices& choices, ResultPage page,
                     const TableNames& names) {
    switch (page) {
    case ResultPage::KindTotals:
        return KindTable(result, choices);
    case ResultPage::ByLayer:
        return GridTable(WithRowNames(result.byLayer, true, Or(names.layers)));
    case ResultPage::ByGroup:
        return GridTable(WithRowNames(result.byGroup, false, Or(names.groups)));
    case ResultPage::ByColour:
        return GridTable(result.byColour);
    case ResultPage::AreaSheet:
        break;
    }
    return {};
}

} // namespace sa
