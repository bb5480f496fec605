/*
 * Renders results as UTF-8 text, one line for each caption or grid row. The three tables and the
 * area sheet share GridText, while the kind totals are a plain list and are written directly.
 * ReportAllPages strings together what ReportPage returns for each table page.
 */
#include "report_pages.h"

#include "codepage.h"

namespace sa {

namespace {

std::string GridText(const ResultGrid& grid) {
    std::string out;
    for (std::int32_t row = 0; row < grid.RowCount(); ++row) {
        for (std::int32_t col = 0; col < grid.ColCount(); ++col) {
            if (col > 0)
                out += '\t';
            out += EncodeUtf8(grid.Cell(col, row));
        }
        out += '\n';
    }
    return out;
}

// The order here is the print order, and the first entry is the one ReportAllPages leaves without
// a blank line before it.
constexpr ResultPage kTotalsPages[] = {ResultPage::KindTotals, ResultPage::ByLayer,
                                       ResultPage::ByGroup, ResultPage::ByColour};

} // namespace

std::string ReportPage(const AreaRunResult& result, ResultPage page) {
    switch (page) {
    case ResultPage::KindTotals: {
        std::string out;
        for (const auto& label : result.kindTotals)
            out += EncodeUtf8(label) + '\n';
        return out;
    }
    case ResultPage::ByLayer:
        return GridText(result.byLayer);
    case ResultPage::ByGroup:
        return GridText(result.byGroup);
    case ResultPage::ByColour:
        return GridText(result.byColour);
    case ResultPage::AreaSheet:
        break;
    }
    return {};
}

std::string ReportSheet(const AreaSheet& sheet) {
    return GridText(AreaSheetGrid(sheet));
}

std::string ReportAllPages(const AreaRunResult& result) {
    std::string out;
    for (const ResultPage page : kTotalsPages) {
        // The blank line goes before a page rather than after it, so the output does not end with
        // one.
        if (page != kTotalsPages[0])
            out += '\n';
        out += ReportPage(result, page);
    }
    return out;
}

} // namespace sa
