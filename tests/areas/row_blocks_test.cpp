// The running sums of tables whose rows are found during the run: rows added
// one by one past the blocks they are kept in, and rows given back while the
// rest keep their values.
#include <gtest/gtest.h>

#include <cstdint>

#include "rounded_cells.h"
#include "running_cells.h"

namespace sa {
namespace {

TEST(RunningCells, RowsAddedAndDroppedAcrossBlocksKeepTheOthers) {
    RunningCells cells(8, 3);
    for (std::int32_t row = 3; row < 1500; ++row) {
        cells.AddRows(1);
        EXPECT_EQ(cells.Value(7, row), 0.0) << row; // a new row starts empty
    }
    for (std::int32_t row = 0; row < 1500; ++row)
        for (std::int32_t col = 1; col < 8; ++col)
            cells.Add(col, row, row * 8 + col);
    cells.Add(7, 1499, 0.25);
    for (const std::int32_t before : {1, 511, 512, 513, 1024, 1400}) {
        cells.DropRowsBefore(before);
        for (std::int32_t row = before; row < 1500; row += 37)
            EXPECT_EQ(cells.Value(3, row), row * 8 + 3) << before << "," << row;
        EXPECT_EQ(cells.Value(1, before), before * 8 + 1) << before;
        EXPECT_EQ(cells.Value(7, 1499), 1499 * 8 + 7.25) << before;
    }
    // Dropping rows never drops what comes after them, even at the end.
    cells.AddRows(600);
    cells.Add(2, 2099, 5);
    EXPECT_EQ(cells.Value(2, 2099), 5.0);
    EXPECT_EQ(cells.Value(2, 1500), 0.0);
}

TEST(RoundedCells, RowsAddedStartAtZeroAndDroppedOnesLeaveTheRest) {
    const Rounding rounding(RoundingMode::RoundHalf, 3);
    RoundedCells cells(8, 1, rounding);
    cells.AddRows(1200);
    const ShownNumber one = rounding.Round(1.25);
    for (std::int32_t row = 0; row < 1201; row += 100)
        cells.Add(4, row, one);
    cells.Add(4, 1200, one);
    cells.DropRowsBefore(1100);
    EXPECT_EQ(cells.Value(4, 1100).ToText(), u"1.250");
    EXPECT_EQ(cells.Value(4, 1200).ToText(), u"2.500");
    EXPECT_EQ(cells.Value(5, 1200).ToText(), u"0.000");
}

} // namespace
} // namespace sa
