#pragma once
// Running sums of the table cells when every value is rounded before it is
// added: exact decimal sums of the rounded values, so that a cell shows what
// a person adding those values gets.

#include <cstdint>
#include <vector>

#include "shown_number.h"

namespace sa {

class RoundedCells {
public:
    // Every cell starts at rounding.Zero().
    RoundedCells(std::int32_t colCount, std::int32_t rowCount, const Rounding& rounding);

    // The caller keeps col and row inside the table.
    void Add(std::int32_t col, std::int32_t row, const ShownNumber& value) {
        At(col, row) += value;
    }
    const ShownNumber& Value(std::int32_t col, std::int32_t row) const {
        return cells_[Index(col, row)];
    }

private:
    std::size_t Index(std::int32_t col, std::int32_t row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
               static_cast<std::size_t>(col);
    }
    ShownNumber& At(std::int32_t col, std::int32_t row) { return cells_[Index(col, row)]; }

    std::int32_t colCount_;
    std::vector<ShownNumber> cells_; // row-major
};

} // namespace sa
