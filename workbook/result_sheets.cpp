/*
 * Turns one run's result into sheets of cells in memory; no file is touched here. ResultSheets
 * first settles the tab names of all pages together, then goes through the pages again in the same
 * order, giving each the title block, the decimals and the table its builder makes. The builders
 * take their texts from the result's grids and rows, and Value adds a number read from that same
 * text, so both parts of a cell agree. TodayText stands apart from this path and only formats the
 * current date.
 */
#include "result_sheets.h"

#include <array>
#include <ctime>
#include <span>

#include "area_sheet.h"
#include "choice_lists.h"
#include "codepage.h"
#include "kind_rows.h"
#include "result_layout.h"
#include "sheet_name.h"

namespace sa {

namespace {

constexpr char16_t kNameHeading[] = u"名前";

// The item of a choice list, so that the title block reads like the window's
// boxes; nothing for an index outside the list.
Text Word(std::span<const char16_t* const> words, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < words.size()
               ? Text(words[static_cast<std::size_t>(index)])
               : Text();
}

// The choice lists are indexed by the enum's numeric value, so the order of their items has to
// match the enumerators. The first row holds one text and the others two; WriteSheet bolds row 0
// and lets only rows of two or more texts set a column width.
std::vector<std::vector<Text>> TitleBlock(const AreaRunResult& result,
                                          const WorkbookSource& source) {
    const AreaChoices& c = source.choices;
    return {
        {u"ソリッド面積集計"},
        {u"ファイル", source.selectionFile},
        {u"日付", source.date},
        {u"集計方法", Word(kRoundingPolicyItems, static_cast<std::int32_t>(c.policy))},
        {u"丸め", Word(kRoundingModeItems, static_cast<std::int32_t>(c.rounding.Mode()))},
        {u"小数点以下の桁数", IntToText(c.rounding.Decimals())},
        {u"単位", UnitText(c.unit)},
        {u"分割数", IntToText(result.divisions)},
    };
}

SheetCell Label(Text text) {
    return {std::move(text), std::nullopt};
}

// An empty text stays a label, so a blank cell does not turn into a 0. Otherwise the number is
// what the text says, with the text's rounding and no hidden digits.
SheetCell Value(Text text) {
    if (text.empty())
        return Label(std::move(text));
    // Read before the return, which moves the text away.
    const double number = TextToFloat(text);
    return {std::move(text), number};
}

// The heading row, the rows with a value and the total row (the last); the
// rows left out hold only zeros, so the total still adds up.
std::vector<std::vector<SheetCell>> GridTable(const ResultGrid& grid, bool named, bool layers,
                                              const std::vector<std::u16string>* names) {
    std::vector<std::vector<SheetCell>> table;
    const std::int32_t last = grid.RowCount() - 1;
    for (std::int32_t r = 0; r <= last; ++r) {
        // With five rows, 0 and 4 are kept whatever they hold, and 1 to 3 only when RowHoldsAValue
        // finds something.
        if (r != 0 && r != last && !RowHoldsAValue(grid, r))
            continue;
        std::vector<SheetCell> row{Label(grid.Cell(0, r))};
        if (named)
            row.push_back(Label(r == 0
                                    ? Text(kNameHeading)
                                    : (names ? RowKeyName(grid.Key(r), layers, *names) : Text())));
        // Column 0 is already in the row as its label. Row 0 goes through Label, so a heading that
        // reads like a number still becomes a text.
        for (std::int32_t c = 1; c < grid.ColCount(); ++c)
            row.push_back(r == 0 ? Label(grid.Cell(c, r)) : Value(grid.Cell(c, r)));
        table.push_back(std::move(row));
    }
    return table;
}

// Page 1: each kind with a total other than zero, then 合計.
std::vector<std::vector<SheetCell>> KindTable(const AreaRunResult& result,
                                              const AreaChoices& choices) {
    std::vector<std::vector<SheetCell>> table;
    table.push_back({Label(u"種類"), Label(u"面積" + UnitText(choices.unit))});
    for (const KindRow& row : ShownKindRows(result, choices))
        table.push_back({Label(row.caption), Value(row.value)});
    return table;
}

// Page 5: every row of the area sheet; the areas (its last column) are
// values, 記号, 室名 and 算式 texts. Without a sheet, its caption row.
std::vector<std::vector<SheetCell>> AreaSheetTable(const ResultGrid* grid) {
    // A local of the whole function, because g refers to it until the return when no grid was
    // given.
    const ResultGrid captions = grid ? ResultGrid() : AreaSheetGrid(AreaSheet{});
    const ResultGrid& g = grid ? *grid : captions;
    std::vector<std::vector<SheetCell>> table;
    const std::int32_t areaColumn = g.ColCount() - 1;
    for (std::int32_t r = 0; r < g.RowCount(); ++r) {
        std::vector<SheetCell> row;
        for (std::int32_t c = 0; c < g.ColCount(); ++c)
            row.push_back(r > 0 && c == areaColumn ? Value(g.Cell(c, r)) : Label(g.Cell(c, r)));
        table.push_back(std::move(row));
    }
    return table;
}

// Removes every "&", not just the first.
Text TabName(const char16_t* caption) {
    Text name(caption);
    std::erase(name, u'&');
    return name;
}

} // namespace

std::vector<ResultSheet> ResultSheets(const AreaRunResult& result, const WorkbookSource& source) {
    // All names are gathered before any sheet is built, because ValidSheetNames can only tell them
    // apart when it sees them together.
    std::vector<Text> wanted;
    for (const ResultPage page : kResultPages)
        wanted.push_back(TabName(PageCaption(page)));
    const std::vector<Text> names = ValidSheetNames(wanted);

    std::vector<ResultSheet> sheets;
    for (const ResultPage page : kResultPages) {
        ResultSheet sheet;
        // The count of finished sheets is the index of the current page: the third page reads
        // names[2]. This holds only while each pass adds exactly one sheet, at its end.
        sheet.name = names[sheets.size()];
        sheet.titleBlock = TitleBlock(result, source);
        sheet.decimals = source.choices.rounding.Decimals();
        switch (page) {
        case ResultPage::KindTotals:
            sheet.table = KindTable(result, source.choices);
            break;
        case ResultPage::ByLayer:
            sheet.table = GridTable(result.byLayer, true, true, source.layerNames);
            // The label and the name beside it, the column that named adds in GridTable; both stay
            // frozen.
            sheet.labelColumns = 2;
            break;
        case ResultPage::ByGroup:
            sheet.table = GridTable(result.byGroup, true, false, source.groupNames);
            sheet.labelColumns = 2;
            break;
        case ResultPage::ByColour:
            sheet.table = GridTable(result.byColour, false, false, nullptr);
            break;
        case ResultPage::AreaSheet:
            sheet.table = AreaSheetTable(source.areaSheet);
            sheet.labelColumns = 2;
            break;
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

Text TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[16];
    // Ten characters and the terminator for a four-digit year, which fits the 16 bytes.
    std::strftime(buffer, sizeof buffer, "%Y/%m/%d", &local);
    return DecodeUtf8(buffer);
}

} // namespace sa
