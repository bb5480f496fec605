#pragma once
// The texts of one result page, as a table to draw: a row per line of the
// page, column 0 the labels, the other columns the values.

#include <cstdint>
#include <vector>

#include "area_run.h"
#include "result_page.h"
#include "text_number.h"

namespace sa {

struct TableTexts {
    std::vector<std::vector<Text>> rows; // every row as wide as the first
    // How many columns from the left are texts, left-aligned; the others
    // hold numbers and are right-aligned.
    std::size_t textColumns = 1;
};

// The file's names (#gn) of the layers (group * 16 + layer) and the layer
// groups, as the store keeps them; none when absent.
struct TableNames {
    const std::vector<Text>* layers = nullptr;
    const std::vector<Text>* groups = nullptr;
};

// Page 1: for each kind whose total is not zero its caption without the
// colon ("三角形ソリッド面積") and its value with the unit ("12.500 [mm2]"),
// then "合計" and the sum of the values shown above it (like the grids' grand
// totals, added up from the rounded values and not rounded again).
// Page 2 (per layer group and layer), page 3 (per layer group) and page 4
// (per line colour): the grid's heading row, each of its rows that holds a
// value other than zero, and the total row, every cell as the window shows
// it; on pages 2 and 3 a layer's or layer group's label carries its name
// (NamedLabel). The columns whose values are all zero are left out too,
// unless every one is: a table of zeros still shows them.
// The area sheet gives an empty table (it is drawn as a sheet of its own).
// Decimals and unit are the run's.
TableTexts PageTable(const AreaRunResult& result, const AreaChoices& choices, ResultPage page,
                     const TableNames& names = {});

} // namespace sa
