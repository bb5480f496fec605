/*
 * Writes the active result page into a worksheet as text cells, starting at the first selected
 * cell. ExportPage checks the connection and brackets the work with status texts; WritePage picks
 * the target sheet and dispatches on the page to one of three layout functions. Each layout sets
 * the text format before it writes, since a text that looks like a number stays a text only in a
 * cell already so formatted. Cells go out in row-by-row blocks, which keeps the calls to the
 * spreadsheet few.
 */
#include "page_export.h"

#include "spreadsheet_connection.h"
#include "text_number.h"

namespace sa {

namespace {

// Matched to the captions by index alone: name k and the value from captions[k] share row R + k,
// so the order here must follow that of kindTotals.
const std::array<std::u16string, 7> kKindNames = {
    u"三角形ソリッド", u"四角形ソリッド", u"全円ソリッド", u"扇形ソリッド",
    u"弓形ソリッド",   u"円外側ソリッド", u"円環ソリッド",
};
constexpr char16_t kAreaMarker[] = u"面積：";
constexpr char16_t kNameHeading[] = u"名前";

// Builds the A1-style form that SetRangeTextFormat takes: row 3, column 2 gives "B3".
std::u16string Address(std::int32_t row, std::int32_t column) {
    return ExcelColumnName(column) + IntToText(row);
}

void FormatAsText(Worksheet& sheet, CellPos first, CellPos last) {
    sheet.SetRangeTextFormat(Address(first.row, first.column), Address(last.row, last.column));
}

void ExportKindTotals(Worksheet& sheet, CellPos at, const std::array<std::u16string, 7>& captions) {
    const auto [R, C] = at;
    FormatAsText(sheet, {R, C}, {R + 12, C + 1});
    sheet.SetRangeRightAligned({R, C + 1}, {R + 6, C + 1});
    sheet.SetBlockTexts({R, C}, 7, 1, {kKindNames.begin(), kKindNames.end()});
    // A caption without the marker leaves its cell as it was, so the values
    // go out in runs of consecutive captions that have one.
    std::vector<std::u16string> run;
    std::int32_t runStart = 0;
    // The extra pass at k = 7 has no caption and counts as one without a marker, which flushes a
    // run reaching the last caption. With markers in captions 0, 1 and 3, rows R and R + 1 go out
    // as one block and row R + 3 as another.
    for (std::int32_t k = 0; k <= 7; ++k) {
        const int pos = k < 7 ? TextPos(kAreaMarker, captions[static_cast<std::size_t>(k)]) : -1;
        if (pos >= 0) {
            if (run.empty()) {
                runStart = k;
            }
            // The 3 is the length of kAreaMarker, so the cell gets only what follows the marker;
            // change both together.
            run.push_back(TextFrom(captions[static_cast<std::size_t>(k)], pos + 3));
        } else if (!run.empty()) {
            sheet.SetBlockTexts({R + runStart, C + 1}, static_cast<std::int32_t>(run.size()), 1,
                                run);
            run.clear();
        }
    }
}

// Pages 2 and 3: the grid with a name column after the label column.
void ExportNamedGrid(Worksheet& sheet, CellPos at, const ResultGrid& grid, bool layers,
                     const std::vector<std::u16string>& names) {
    const auto [R, C] = at;
    const std::int32_t NC = grid.ColCount();
    const std::int32_t NR = grid.RowCount();
    // The inserted name column makes the block NC + 1 wide, hence the last column C + NC without a
    // - 1.
    FormatAsText(sheet, {R, C}, {R + NR - 1, C + NC});
    sheet.SetCellText(R, C + 1, kNameHeading);

    std::vector<std::u16string> labelsAndNames;
    // Row 0 is the heading row and has no key to look up; its two cells are written separately,
    // the label heading being left to the sheet.
    for (std::int32_t r = 1; r < NR; ++r) {
        labelsAndNames.push_back(grid.Cell(0, r));
        labelsAndNames.push_back(RowKeyName(grid.Key(r), layers, names));
    }
    sheet.SetBlockTexts({R + 1, C}, NR - 1, 2, labelsAndNames);

    if (NC > 1 && NR > 1) {
        sheet.SetRangeRightAligned({R + 1, C + 2}, {R + NR - 1, C + NC});
    }
    std::vector<std::u16string> values;
    // Starts at row 0 so that the column headings go along. Grid column 0 is already out with the
    // names, and grid column c lands in sheet column C + c + 1.
    for (std::int32_t r = 0; r < NR; ++r) {
        for (std::int32_t c = 1; c < NC; ++c) {
            values.push_back(grid.Cell(c, r));
        }
    }
    sheet.SetBlockTexts({R, C + 2}, NR, NC - 1, values);
}

// Pages 4 and 5: the grid cell for cell, its heading row (and page 4's
// empty corner) included; the values, from firstValue to the last column,
// right-aligned (page 5: the areas alone, not its formulas and names).
void ExportPlainGrid(Worksheet& sheet, CellPos at, const ResultGrid& grid,
                     std::int32_t firstValue) {
    const auto [R, C] = at;
    const std::int32_t NC = grid.ColCount();
    const std::int32_t NR = grid.RowCount();
    FormatAsText(sheet, {R, C}, {R + NR - 1, C + NC - 1});
    // Skips the alignment when there is no row below the heading or no column from firstValue on,
    // where the corners would be reversed.
    if (firstValue < NC && NR > 1) {
        sheet.SetRangeRightAligned({R + 1, C + firstValue}, {R + NR - 1, C + NC - 1});
    }
    std::vector<std::u16string> texts;
    for (std::int32_t r = 0; r < NR; ++r) {
        for (std::int32_t c = 0; c < NC; ++c) {
            texts.push_back(grid.Cell(c, r));
        }
    }
    sheet.SetBlockTexts({R, C}, NR, NC, texts);
}

// Runs while the layout function's arguments are evaluated, so a missing table throws before any
// cell is touched.
const ResultGrid& Need(const ResultGrid* grid) {
    if (grid == nullptr) {
        throw SpreadsheetError("書き出すページの表がありません。");
    }
    return *grid;
}

// Missing names are tolerated, unlike a missing table. The empty list is static because a
// reference to it is returned.
const std::vector<std::u16string>& Need(const std::vector<std::u16string>* names) {
    static const std::vector<std::u16string> none;
    return names != nullptr ? *names : none;
}

} // namespace

void WritePage(Application& app, Worksheet& connected, const ExportSource& source) {
    const CellPos at = app.SelectionFirstCell();
    // The table lands where the user selected: on the selection's own sheet,
    // not at the same coordinates of another sheet or workbook.
    const std::unique_ptr<Worksheet> selected = app.SelectionSheet();
    // selected owns the sheet and has to outlive every write through this reference.
    Worksheet& sheet = selected ? *selected : connected;
    switch (source.activePage) {
    case ResultPage::KindTotals:
        ExportKindTotals(sheet, at, source.kindTotals);
        break;
    case ResultPage::ByLayer:
        ExportNamedGrid(sheet, at, Need(source.byLayer), true, Need(source.layerNames));
        break;
    case ResultPage::ByGroup:
        ExportNamedGrid(sheet, at, Need(source.byGroup), false, Need(source.groupNames));
        break;
    case ResultPage::ByColour:
        ExportPlainGrid(sheet, at, Need(source.byColour), 1);
        break;
    case ResultPage::AreaSheet: {
        const ResultGrid& grid = Need(source.sheet);
        // Only the last column is right-aligned: with four columns firstValue is 3.
        ExportPlainGrid(sheet, at, grid, grid.ColCount() - 1);
        break;
    }
    }
}

void ExportPage(SpreadsheetConnection& connection, const ExportSource& source,
                const StatusLine& status) {
    if (!connection.application || !connection.worksheet) {
        return;
    }
    if (status) {
        status(kExportStatusText);
    }
    WritePage(*connection.application, *connection.worksheet, source);
    if (status) {
        status(u"");
    }
}

} // namespace sa
