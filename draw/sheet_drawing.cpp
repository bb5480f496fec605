/*
 * Turns the area sheet into drawable pieces: its cells as table texts, and its marks and dimension
 * lines on the solids. The marks go through the placement that area labels use, while the lines
 * keep the coordinates the sheet gives them.
 */
#include "sheet_drawing.h"

#include <cmath>
#include <utility>

#include "counted_solid.h"
#include "solid_labels.h"
#include "tjgdata.h"

namespace sa {

TableTexts SheetTableTexts(const AreaSheet& sheet) {
    const ResultGrid grid = AreaSheetGrid(sheet);
    TableTexts table;
    table.textColumns = 3; // 記号, 室名 and 算式; 面積 is a number
    for (std::int32_t r = 0; r < grid.RowCount(); ++r) {
        std::vector<Text> cells;
        for (std::int32_t c = 0; c < grid.ColCount(); ++c)
            cells.push_back(grid.Cell(c, r));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

Drawing LayOutSheetMarks(const TJGdata& store, const AreaSheet& sheet, const TextSize& size) {
    std::vector<SolidLabel> marks;
    std::vector<DrawnLine> lines;
    for (const SheetRow& row : sheet.rows) {
        CountedSolid solid;
        // The lookup also fills solid, whose layer group the lines below need, so it must succeed
        // first.
        if (row.kind != SheetRowKind::Solid || !FindCountedSolid(store, row.entry, solid))
            continue;
        marks.push_back({row.entry, IntToText(row.mark)});
        for (const SheetLine& l : row.dimensionLines)
            if (std::isfinite(l.from.x) && std::isfinite(l.from.y) && std::isfinite(l.to.x) &&
                std::isfinite(l.to.y))
                lines.push_back({l.from.x, l.from.y, l.to.x, l.to.y, solid.att->LGrp, true});
    }
    // The label layout makes a new Drawing that holds texts only, so the lines are put in
    // afterwards.
    Drawing drawing = LayOutSolidLabels(store, std::move(marks), size);
    drawing.lines = std::move(lines);
    return drawing;
}

} // namespace sa
