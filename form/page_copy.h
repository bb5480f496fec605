#pragma once
// Ctrl+C on a result page: its cells as tab-separated text, a line per row,
// as spreadsheets and grids copy them, so that the totals reach any program
// even where no office is installed.

#include <array>
#include <cstdint>
#include <optional>

#include "result_grid.h"
#include "text_number.h"

namespace sa {

// Cells of a grid from (left, top) to (right, bottom), both included, in the
// result tables' (column, row) addressing.
struct CellRange {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Page 1: a line per kind, the label and its value ("三角形ソリッド面積",
// TAB, "3750000.000 [mm2]"); before any run the value is empty.
Text KindTotalsCopyText(const std::array<Text, 7>& captions);

// A grid page: the cells of range (kept inside the grid), or the whole grid
// with its headings and labels when nothing is selected. Cells are separated
// by a TAB and every row ends in a line feed.
Text GridCopyText(const ResultGrid& grid, const std::optional<CellRange>& range);

} // namespace sa
