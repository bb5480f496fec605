// The column widths after a run, with a fake measure: a text is 10 pixels a
// character in the values' font, 12 in the captions' and 7 in the labels'.

#include <gtest/gtest.h>

#include <vector>

#include "column_fit.h"
#include "form1_wiring.h"

namespace sa {
namespace {

std::int32_t FakeWidth(GridFont font, const Text& text) {
    const std::int32_t perChar = font == GridFont::Values     ? 10
                                 : font == GridFont::Captions ? 12
                                                              : 7;
    return perChar * static_cast<std::int32_t>(text.size());
}

// A grid of the given columns, each a list of its cells from row 0 down.
ResultGrid Grid(const std::vector<std::vector<Text>>& columns) {
    ResultGrid grid(static_cast<std::int32_t>(columns.size()),
                    static_cast<std::int32_t>(columns.front().size()));
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.SetCell(static_cast<std::int32_t>(c), static_cast<std::int32_t>(r), columns[c][r]);
    return grid;
}

struct FitCase {
    const char* what;
    FormControl grid;
    std::vector<std::vector<Text>> columns;
    ColumnPadding padding;
    std::int32_t dpi;
    std::vector<std::int32_t> widths;
};

TEST(ColumnFit, EachColumnTakesItsWidestTextInItsFont) {
    const std::vector<FitCase> cases = {
        // The label column fits its labels, caption row included, however
        // narrow; the others never go below the default width.
        {"short texts",
         FormControl::SG1,
         {{u"", u"F－計"}, {u"1", u"2.000"}},
         {4, 6},
         96,
         {7 * 3 + 4, kDefaultColWidth}},
        // A value wider than the caption sets its column, and a caption wider
        // than the values sets it in the captions' font.
        {"values and captions",
         FormControl::SG1,
         {{u"", u"合計[mm2]"}, {u"1", u"12345678901.000"}, {u"SXF256 long caption", u"1"}},
         {4, 6},
         96,
         {7 * 7 + 4, 10 * 15 + 6, 12 * 19 + 6}},
        // The sheet's columns keep their own least widths.
        {"the area sheet",
         FormControl::SG4,
         {{u"記号", u"A"}, {u"室名", u"x"}, {u"算式", u"1.0×2.0"}, {u"面積", u"2.00"}},
         {4, 6},
         96,
         {kSheetColumnWidths[0], kSheetColumnWidths[1], kSheetColumnWidths[2],
          kSheetColumnWidths[3]}},
        // At 144 dpi the measured pixels come back to 96 dpi, rounded to the
        // nearest: (7 * 21 + 4) * 96 / 144 = 100.67, (10 * 20 + 6) * 96 / 144 = 137.33.
        {"144 dpi",
         FormControl::SG2,
         {{u"", u"123456789012345678901"}, {u"1", u"12345678901234567890"}},
         {4, 6},
         144,
         {101, 137}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitColumnWidths(RowOf(c.grid), Grid(c.columns), c.padding, c.dpi, FakeWidth),
                  c.widths);
    }
}

TEST(ColumnFit, EveryCellIsMeasuredInItsFont) {
    const ResultGrid grid = Grid({{u"a", u"b", u"c"}, {u"d", u"e", u"f"}, {u"g", u"h", u"i"}});
    std::vector<std::pair<GridFont, Text>> measured;
    FitColumnWidths(RowOf(FormControl::SG3), grid, {0, 0}, 96,
                    [&](GridFont font, const Text& text) {
                        measured.emplace_back(font, text);
                        return 0;
                    });
    const std::vector<std::pair<GridFont, Text>> expected = {
        {GridFont::Labels, u"a"},   {GridFont::Labels, u"b"}, {GridFont::Labels, u"c"},
        {GridFont::Captions, u"d"}, {GridFont::Values, u"e"}, {GridFont::Values, u"f"},
        {GridFont::Captions, u"g"}, {GridFont::Values, u"h"}, {GridFont::Values, u"i"},
    };
    EXPECT_EQ(measured, expected);
}

TEST(ClickHandlers, EachButtonCallsItsOwnHandlerOnce) {
    for (const ClickHandler& click : kClickHandlers) {
        SCOPED_TRACE(static_cast<int>(click.control));
        EXPECT_EQ(RowOf(click.control).kind, ControlKind::Button);
        int same = 0;
        for (const ClickHandler& other : kClickHandlers)
            same += other.control == click.control || other.handler == click.handler;
        EXPECT_EQ(same, 1);
        ASSERT_TRUE(ClickHandlerOf(click.control));
        EXPECT_TRUE(ClickHandlerOf(click.control)->handler == click.handler);
    }
    EXPECT_FALSE(ClickHandlerOf(FormControl::Edit1));
}

} // namespace
} // namespace sa
