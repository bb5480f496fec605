#include "result_grid.h"

#include <atomic>
#include <utility>

#include "text_number.h"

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
    : colCount_(colCount), rowCount_(rowCount), body_(std::make_shared<Body>()) {
    body_->cells.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
    body_->keys.resize(static_cast<std::size_t>(rowCount));
}

ResultGrid::Body& ResultGrid::Own() {
    if (!body_) // moved from
        body_ = std::make_shared<Body>();
    else if (body_.use_count() != 1)
        body_ = std::make_shared<Body>(*body_);
    else // the last other holder's release comes before this write
        std::atomic_thread_fence(std::memory_order_acquire);
    return *body_;
}

void ResultGrid::SetRowCount(std::int32_t rows) {
    if (rows < 0)
        rows = 0;
    Body& body = Own();
    body.cells.resize(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rows));
    body.keys.resize(static_cast<std::size_t>(rows));
    rowCount_ = rows;
}

void ResultGrid::ReserveRows(std::int32_t rows) {
    if (rows < 0)
        rows = 0;
    Body& body = Own();
    body.cells.reserve(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rows));
    body.keys.reserve(static_cast<std::size_t>(rows));
}

const std::u16string& ResultGrid::Cell(std::int32_t col, std::int32_t row) const {
    return body_->cells[CellIndex(colCount_, col, row)];
}

void ResultGrid::SetCell(std::int32_t col, std::int32_t row, std::u16string text) {
    Own().cells[CellIndex(colCount_, col, row)] = std::move(text);
}

const RowKey& ResultGrid::Key(std::int32_t row) const {
    return body_->keys[static_cast<std::size_t>(row)];
}

void ResultGrid::SetKey(std::int32_t row, const RowKey& key) {
    Own().keys[static_cast<std::size_t>(row)] = key;
}

bool RowHoldsAValue(const ResultGrid& grid, std::int32_t row) {
    for (std::int32_t c = 1; c < grid.ColCount(); ++c)
        if (TextToFloat(grid.Cell(c, row)) != 0)
            return true;
    return false;
}

std::u16string RowKeyName(const RowKey& key, bool layers,
                          const std::vector<std::u16string>& names) {
    const std::int32_t index =
        layers ? (key.group >= 0 && key.layer >= 0 ? key.group * 16 + key.layer : -1)
               : (key.layer < 0 ? key.group : -1);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return {};
    return TrimBlanks(names[static_cast<std::size_t>(index)]);
}

} // namespace sa
