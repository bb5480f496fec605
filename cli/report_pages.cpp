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

} // namespace

std::string ReportPage(const AreaRunResult& result, std::int32_t page) {
    switch (page) {
    case 1: {
        std::string out;
        for (const auto& label : result.kindTotals)
            out += EncodeUtf8(label) + '\n';
        return out;
    }
    case 2:
        return GridText(result.byLayer);
    case 3:
        return GridText(result.byGroup);
    case 4:
        return GridText(result.byColour);
    default:
        return {};
    }
}

std::string ReportSheet(const AreaSheet& sheet) {
    return GridText(AreaSheetGrid(sheet));
}

std::string ReportAllPages(const AreaRunResult& result) {
    std::string out;
    for (std::int32_t page = 1; page <= 4; ++page) {
        if (page > 1)
            out += '\n';
        out += ReportPage(result, page);
    }
    return out;
}

} // namespace sa
