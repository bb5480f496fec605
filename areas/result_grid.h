#pragma once
// A table of cell texts laid out like the window's string grids: columns and
// rows 0-based, row 0 and column 0 are the fixed heading row and label column.

#include <cstdint>
#include <string>
#include <vector>

namespace sa {

class ResultGrid {
public:
    ResultGrid(std::int32_t colCount = 8, std::int32_t rowCount = 0);

    std::int32_t ColCount() const { return colCount_; }
    std::int32_t RowCount() const { return rowCount_; }
    // Rows added are empty; rows dropped lose their texts.
    void SetRowCount(std::int32_t rows);

    // The caller keeps col and row inside the grid.
    const std::u16string& Cell(std::int32_t col, std::int32_t row) const;
    void SetCell(std::int32_t col, std::int32_t row, std::u16string text);

private:
    std::int32_t colCount_;
    std::int32_t rowCount_;
    std::vector<std::u16string> cells_; // row-major
};

} // namespace sa
