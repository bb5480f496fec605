/*
 * Keeps cell texts and row keys in blocks of 1024 rows behind a body that copies of a grid share,
 * and turns row keys into names. Readers index the body directly, while the methods that write get
 * it through Own, which first makes a private copy where another grid holds it too. The column
 * count enters each cell's index, so blocks handed to the constructor must have been made for the
 * same count.
 */
#include "result_grid.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "text_number.h"

namespace sa {

namespace {

constexpr auto kRows = static_cast<std::size_t>(ResultGrid::kBlockRows);

// The block of a row, and the index of a cell within it; the caller keeps
// col and row inside the grid, so neither is negative.
std::size_t BlockOf(std::int32_t row) {
    return static_cast<std::size_t>(row) / kRows;
}
// With 8 columns, row 1030 and col 3 lie in block 1 at 6 * 8 + 3 = 51.
std::size_t InBlock(std::int32_t colCount, std::int32_t col, std::int32_t row) {
    return static_cast<std::size_t>(row) % kRows * static_cast<std::size_t>(colCount) +
           static_cast<std::size_t>(col);
}

// Gives blocks rows in all, from oldRows: only the last old block and the
// new ones change.
void ResizeRows(std::vector<ResultGrid::RowBlock>& blocks, std::size_t reservedRows,
                std::int32_t colCount, std::size_t oldRows, std::size_t rows) {
    const std::size_t count = (rows + kRows - 1) / kRows;
    blocks.resize(count);
    const std::size_t cols = static_cast<std::size_t>(colCount);
    // From 2500 rows to 1500 this is min(2, 1) = 1, and block 1 is cut to 476 rows; from 2048 to
    // 2500 it is 2, as block 1 is already full.
    const std::size_t from = std::min(oldRows / kRows, rows == 0 ? 0 : (rows - 1) / kRows);
    for (std::size_t b = from; b < count; ++b) {
        ResultGrid::RowBlock& block = blocks[b];
        const std::size_t first = b * kRows;
        const std::size_t want = std::min(kRows, rows - first);
        if (block.keys.size() == want)
            continue;
        const std::size_t room = reservedRows > first ? std::min(kRows, reservedRows - first) : 0;
        // Reserved before the resize, so that rows added later to this block move none of its
        // texts.
        if (room > want) {
            block.cells.reserve(room * cols);
            block.keys.reserve(room);
        }
        block.cells.resize(want * cols);
        block.keys.resize(want);
    }
}

} // namespace

ResultGrid::ResultGrid(std::int32_t colCount, std::int32_t rowCount)
    : colCount_(colCount), rowCount_(rowCount), body_(std::make_shared<Body>()) {
    ResizeRows(body_->blocks, 0, colCount, 0, static_cast<std::size_t>(std::max(rowCount, 0)));
}

ResultGrid::ResultGrid(std::int32_t colCount, std::vector<RowBlock> blocks)
    : colCount_(colCount), rowCount_(0), body_(std::make_shared<Body>()) {
    // Counted before the move below, which takes the rows out of blocks.
    for (const RowBlock& block : blocks)
        rowCount_ += static_cast<std::int32_t>(block.keys.size());
    body_->blocks = std::move(blocks);
}

// A reference taken from Cell or Key before a write may point into the old body, which this grid
// then no longer holds.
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
    // rowCount_ must still be the old count here, since ResizeRows finds the last old block by it.
    ResizeRows(body.blocks, body.reservedRows, colCount_, static_cast<std::size_t>(rowCount_),
               static_cast<std::size_t>(rows));
    rowCount_ = rows;
}

void ResultGrid::ReserveRows(std::int32_t rows) {
    if (rows < 0)
        rows = 0;
    Body& body = Own();
    body.reservedRows = static_cast<std::size_t>(rows);
    body.blocks.reserve((body.reservedRows + kRows - 1) / kRows);
    // With 1100 rows and 1500 reserved, the last block starts at row 1024 and gets room for 476. A
    // reservation that ends before this block leaves it as it is.
    if (!body.blocks.empty()) {
        RowBlock& last = body.blocks.back();
        const std::size_t first = (body.blocks.size() - 1) * kRows;
        if (body.reservedRows > first) {
            const std::size_t room = std::min(kRows, body.reservedRows - first);
            last.cells.reserve(room * static_cast<std::size_t>(colCount_));
            last.keys.reserve(room);
        }
    }
}

const std::u16string& ResultGrid::Cell(std::int32_t col, std::int32_t row) const {
    return body_->blocks[BlockOf(row)].cells[InBlock(colCount_, col, row)];
}

void ResultGrid::SetCell(std::int32_t col, std::int32_t row, std::u16string text) {
    Own().blocks[BlockOf(row)].cells[InBlock(colCount_, col, row)] = std::move(text);
}

const RowKey& ResultGrid::Key(std::int32_t row) const {
    return body_->blocks[BlockOf(row)].keys[static_cast<std::size_t>(row) % kRows];
}

void ResultGrid::SetKey(std::int32_t row, const RowKey& key) {
    Own().blocks[BlockOf(row)].keys[static_cast<std::size_t>(row) % kRows] = key;
}

bool RowHoldsAValue(const ResultGrid& grid, std::int32_t row) {
    for (std::int32_t c = 1; c < grid.ColCount(); ++c)
        if (TextToFloat(grid.Cell(c, row)) != 0)
            return true;
    return false;
}

std::u16string RowKeyName(const RowKey& key, bool layers,
                          const std::vector<std::u16string>& names) {
    // Layer 5 of group 2 gives 2 * 16 + 5 = 37. With layers false, a key that has a layer gives
    // -1, so a layer's row does not take its group's name.
    const std::int32_t index =
        layers ? (key.group >= 0 && key.layer >= 0 ? key.group * 16 + key.layer : -1)
               : (key.layer < 0 ? key.group : -1);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return {};
    return TrimBlanks(names[static_cast<std::size_t>(index)]);
}

} // namespace sa
