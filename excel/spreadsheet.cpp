/*
 * Builds block operations from the worksheet's single-cell calls.
 */
#include "spreadsheet.h"

namespace sa {

// Both corners are included.
void Worksheet::SetRangeRightAligned(CellPos first, CellPos last) {
    for (std::int32_t row = first.row; row <= last.row; ++row) {
        for (std::int32_t column = first.column; column <= last.column; ++column) {
            SetCellRightAligned(row, column);
        }
    }
}

// Texts run row by row: with 3 columns, r = 1, c = 2 takes texts[5]. Too few texts throw from
// at(), after earlier cells were written.
void Worksheet::SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                              const std::vector<std::u16string>& texts) {
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            SetCellText(topLeft.row + r, topLeft.column + c,
                        texts.at(static_cast<std::size_t>(r) * columns + c));
        }
    }
}

} // namespace sa
