// The grid's rows kept in blocks: growing and shrinking across a block's
// edge keeps the rows that stay, and a grid put together from blocks reads
// like one written cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "result_grid.h"
#include "text_number.h"

namespace sa {
namespace {

constexpr std::int32_t kB = ResultGrid::kBlockRows;

std::u16string Mark(std::int32_t c, std::int32_t r, std::int32_t round) {
    return IntToText(round) + u":" + IntToText(c) + u"," + IntToText(r);
}

TEST(ResultGridBlocks, ResizingKeepsTheRowsThatStay) {
    // Each step a row count, and whether room for it is asked first.
    struct Step {
        std::int32_t rows;
        bool reserve;
    };
    const std::vector<Step> steps{{1, false},      {kB - 1, false},    {kB, false},
                                  {kB + 1, false}, {3 * kB + 5, true}, {kB + kB / 2, false},
                                  {kB, false},     {kB - 3, false},    {kB + 2, false},
                                  {0, false},      {2 * kB + 1, true}, {2 * kB + 2, false},
                                  {5, false}};
    ResultGrid grid(3, 0);
    std::int32_t before = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::int32_t round = static_cast<std::int32_t>(s);
        if (steps[s].reserve)
            grid.ReserveRows(steps[s].rows);
        grid.SetRowCount(steps[s].rows);
        ASSERT_EQ(grid.RowCount(), steps[s].rows);
        for (std::int32_t r = 0; r < grid.RowCount(); ++r) {
            const bool kept = r < before;
            ASSERT_EQ(grid.Key(r), kept ? RowKey::Layer(round - 1, r % 16) : RowKey())
                << "step " << s << ", row " << r;
            for (std::int32_t c = 0; c < 3; ++c)
                ASSERT_EQ(grid.Cell(c, r), kept ? Mark(c, r, round - 1) : std::u16string())
                    << "step " << s << ", row " << r;
        }
        for (std::int32_t r = 0; r < grid.RowCount(); ++r) {
            grid.SetKey(r, RowKey::Layer(round, r % 16));
            for (std::int32_t c = 0; c < 3; ++c)
                grid.SetCell(c, r, Mark(c, r, round));
        }
        before = grid.RowCount();
    }
}

TEST(ResultGridBlocks, PutTogetherFromBlocksReadsLikeOneWrittenByCell) {
    const std::int32_t rows = 2 * kB + 7;
    ResultGrid written(2, rows);
    std::vector<ResultGrid::RowBlock> blocks(3);
    for (std::int32_t r = 0; r < rows; ++r) {
        ResultGrid::RowBlock& block = blocks[static_cast<std::size_t>(r / kB)];
        block.keys.push_back(RowKey::LineColour(r));
        written.SetKey(r, RowKey::LineColour(r));
        for (std::int32_t c = 0; c < 2; ++c) {
            block.cells.push_back(Mark(c, r, 0));
            written.SetCell(c, r, Mark(c, r, 0));
        }
    }
    const ResultGrid put(2, std::move(blocks));
    ASSERT_EQ(put.RowCount(), rows);
    for (std::int32_t r = 0; r < rows; ++r) {
        ASSERT_EQ(put.Key(r), written.Key(r)) << "row " << r;
        for (std::int32_t c = 0; c < 2; ++c)
            ASSERT_EQ(put.Cell(c, r), written.Cell(c, r)) << "row " << r;
    }
    // A copy written in its last block leaves the first grid as it was.
    ResultGrid copy = put;
    copy.SetCell(1, rows - 1, u"x");
    copy.SetRowCount(rows + kB);
    EXPECT_EQ(put.Cell(1, rows - 1), Mark(1, rows - 1, 0));
    EXPECT_EQ(put.RowCount(), rows);
    EXPECT_EQ(copy.Cell(1, rows - 1), u"x");
    EXPECT_EQ(copy.Cell(0, rows + kB - 1), std::u16string());
}

} // namespace
} // namespace sa
