/*
 * Supplies the cell-by-cell defaults for Worksheet's block operations, and works out where the
 * spreadsheet window goes beside the tool's window. The defaults call the virtual per-cell
 * members, so a failure part-way leaves the earlier cells changed.
 */
#include "spreadsheet.h"

#include <algorithm>

namespace sa {

void Worksheet::SetRangeRightAligned(CellPos first, CellPos last) {
    for (std::int32_t row = first.row; row <= last.row; ++row) {
        for (std::int32_t column = first.column; column <= last.column; ++column) {
            SetCellRightAligned(row, column);
        }
    }
}

void Worksheet::SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                              const std::vector<std::u16string>& texts) {
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            // With two columns, r = 1 and c = 0 read texts[2]. A list that is too short makes at()
            // throw std::out_of_range, not SpreadsheetError, after the earlier cells are written.
            SetCellText(topLeft.row + r, topLeft.column + c,
                        texts.at(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                                 static_cast<std::size_t>(c)));
        }
    }
}

DesktopRect SpreadsheetFrameBesideTool(const DesktopRect& workArea, const DesktopRect& toolFrame) {
    // 64-bit sums keep left + width from overflowing. The clamps below need a work area width that
    // is not negative.
    const std::int64_t areaLeft = workArea.left;
    const std::int64_t areaRight = areaLeft + workArea.width;
    const std::int64_t toolLeft = std::clamp<std::int64_t>(toolFrame.left, areaLeft, areaRight);
    const std::int64_t toolRight = std::clamp<std::int64_t>(
        std::int64_t{toolFrame.left} + toolFrame.width, areaLeft, areaRight);
    const std::int64_t freeLeft = toolLeft - areaLeft;
    const std::int64_t freeRight = areaRight - toolRight;
    DesktopRect place = workArea;
    // In a work area from 0 to 1920, a tool at 1500 with width 420 leaves 1500 on the left, so the
    // frame is 0 to 1500. With the tool at 0 the right part wins, from 420 to 1920. Equal sides go
    // left.
    if (freeLeft >= freeRight && freeLeft >= kLeastSpreadsheetWidth) {
        place.width = static_cast<std::int32_t>(freeLeft);
    } else if (freeRight > freeLeft && freeRight >= kLeastSpreadsheetWidth) {
        place.left = static_cast<std::int32_t>(toolRight);
        place.width = static_cast<std::int32_t>(freeRight);
    }
    return place;
}

} // namespace sa
