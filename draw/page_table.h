#pragma once
// The texts of one result page, as a table to draw: a row per line of the
// page, column 0 the labels, the other columns the values.

#include <cstdint>
#include <vector>

#include "area_run.h"
#include "text_number.h"

namespace sa {

struct TableTexts {
    std::vector<std::vector<Text>> rows; // every row as wide as the first
    // How many columns from the left are texts, left-aligned; the others
    // hold numbers and are right-aligned.
    std::size_t textColumns = 1;
};

// Page 1: for each kind whose total is not zero its caption without the
// colon ("三角形ソリッド面積") and its value with the unit ("12.500 [mm2]"),
// then "合計" and the sum of the values shown above it (like the grids' grand
// totals, added up from the rounded values and not rounded again).
// Page 3 (per layer group) and page 4 (per line colour): the grid's heading
// row, each of its rows that holds a value other than zero, and the total
// row, every cell as the window shows it.
// Any other page gives an empty table. Decimals and unit are the run's.
TableTexts PageTable(const AreaRunResult& result, const AreaChoices& choices, std::int32_t page);

} // namespace sa
