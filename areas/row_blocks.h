#pragma once
// The cells of a table of running sums, row-major in blocks of rows: rows
// are added at the end without copying what the table holds or leaving the
// space it had, and the blocks of rows that are read no more are given back
// (a colour table of tens of thousands of rows gives its sums back while its
// texts are made).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sa {

template <class T> class RowBlocks {
public:
    // rowCount rows, every cell fill.
    RowBlocks(std::int32_t colCount, std::int32_t rowCount, const T& fill)
        : colCount_(colCount), fill_(fill) {
        AddRows(rowCount);
    }

    // Adds rows at the end, every cell fill.
    void AddRows(std::int32_t count) {
        if (count <= 0 || colCount_ <= 0)
            return;
        rowCount_ += count;
        while (blocks_.size() * kBlockRows < static_cast<std::size_t>(rowCount_)) {
            const std::size_t cells = kBlockRows * static_cast<std::size_t>(colCount_);
            blocks_.push_back(std::make_unique_for_overwrite<T[]>(cells));
            std::fill(blocks_.back().get(), blocks_.back().get() + cells, fill_);
        }
    }

    // Gives back the blocks whose rows all lie before row; those rows are
    // read no more.
    void DropRowsBefore(std::int32_t row) {
        for (; dropped_ < blocks_.size() && (dropped_ + 1) * kBlockRows <= Unsigned(row);
             ++dropped_)
            blocks_[dropped_].reset();
    }

    // The caller keeps col and row inside the table, row not dropped.
    T& At(std::int32_t col, std::int32_t row) {
        return blocks_[Unsigned(row) / kBlockRows]
                      [Unsigned(row) % kBlockRows * Unsigned(colCount_) + Unsigned(col)];
    }
    const T& At(std::int32_t col, std::int32_t row) const {
        return blocks_[Unsigned(row) / kBlockRows]
                      [Unsigned(row) % kBlockRows * Unsigned(colCount_) + Unsigned(col)];
    }

private:
    // 512 rows of eight doubles are 32 KiB.
    static constexpr std::size_t kBlockRows = 512;

    static std::size_t Unsigned(std::int32_t v) { return static_cast<std::size_t>(v); }

    std::int32_t colCount_;
    std::int32_t rowCount_ = 0;
    T fill_;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t dropped_ = 0; // the blocks before it are given back
};

} // namespace sa
