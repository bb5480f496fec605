#pragma once
// Running sums of the table cells when every value is rounded before it is
// added: exact decimal sums of the rounded values, so that a cell shows what
// a person adding those values gets.

#include <cstdint>

#include "row_blocks.h"
#include "shown_number.h"

namespace sa {

class RoundedCells {
public:
    // Every cell starts at rounding.Zero().
    RoundedCells(std::int32_t colCount, std::int32_t rowCount, const Rounding& rounding);

    // Adds rows at the end, every cell at rounding.Zero() (a table whose rows
    // are found during the pass).
    void AddRows(std::int32_t count) { cells_.AddRows(count); }
    // Gives back the rows before row, which are read no more (a large
    // table's finishing gives its rows back as it writes them).
    void DropRowsBefore(std::int32_t row) { cells_.DropRowsBefore(row); }

    // The caller keeps col and row inside the table, row not dropped.
    void Add(std::int32_t col, std::int32_t row, const ShownNumber& value) {
        cells_.At(col, row) += value;
    }
    const ShownNumber& Value(std::int32_t col, std::int32_t row) const {
        return cells_.At(col, row);
    }

private:
    RowBlocks<ShownNumber> cells_;
};

} // namespace sa
