#include "result_grid.h"

#include <utility>

namespace sa {

namespace {

// Row-major; the caller keeps col and row inside the grid, so neither is
// negative.
std::size_t CellIndex(std::int32_t colCount, std::int32_t col, std::int32_t row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
           static_cast<std::size_t>(col);
}

} // namespace

ResultGrid::ResultGrid(std::int32_t colCount, std::int32_t rowCount)
    : colCount_(colCount), rowCount_(rowCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)),
      keys_(static_cast<std::size_t>(rowCount)) {}

void ResultGrid::SetRowCount(std::int32_t rows) {
    if (rows < 0)
        rows = 0;
    cells_.resize(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rows));
    keys_.resize(static_cast<std::size_t>(rows));
    rowCount_ = rows;
}

const std::u16string& ResultGrid::Cell(std::int32_t col, std::int32_t row) const {
    return cells_[CellIndex(colCount_, col, row)];
}

void ResultGrid::SetCell(std::int32_t col, std::int32_t row, std::u16string text) {
    cells_[CellIndex(colCount_, col, row)] = std::move(text);
}

const RowKey& ResultGrid::Key(std::int32_t row) const {
    return keys_[static_cast<std::size_t>(row)];
}

void ResultGrid::SetKey(std::int32_t row, const RowKey& key) {
    keys_[static_cast<std::size_t>(row)] = key;
}

} // namespace sa
