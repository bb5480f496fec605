// Layout of the three tables and the number texts they show.
#include <gtest/gtest.h>

#include <string>

#include "area_run.h"
#include "result_layout.h"
#include "tjgdata.h"

namespace sa {
namespace {

// In column order: entry c - 1 heads column c, because column 0 holds the row labels.
const char16_t* const kHeadings[] = {u"三角SLD", u"四角SLD", u"全円SLD", u"扇形SLD",
                                     u"弓形SLD", u"円外SLD", u"円環SLD"};

void ExpectHeadings(const ResultGrid& g) {
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_EQ(g.Cell(0, 0), u"");
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(g.Cell(c, 0), kHeadings[c - 1]);
}

// The tables of a run over a store to which nothing was added, so the tests see the bare layout:
// labels, spacers and zero values. gtest builds a new fixture for each test, so each one makes its
// own run.
class Tables : public testing::Test {
protected:
    TJGdata store;
    // Must stay declared after store: members are initialised in order of declaration, and this
    // one reads the store.
    AreaRunResult r = RunAreas(store, AreaChoices{});
};

TEST_F(Tables, LayerTable) {
    const ResultGrid& g = r.byLayer;
    ASSERT_EQ(g.RowCount(), 290);
    ExpectHeadings(g);
    EXPECT_EQ(g.Cell(0, 1), u"0-0");
    EXPECT_EQ(g.Cell(0, 16), u"0-F");
    EXPECT_EQ(g.Cell(0, 17), u"0－計");
    // Each group takes 18 rows: 16 layers, a subtotal and an empty spacer. With the heading in row
    // 0, layer l of group g is in row g * 18 + l + 1, so layer A of group 3 is in row 3 * 18 + 10
    // + 1 = 65.
    EXPECT_EQ(g.Cell(0, 3 * 18 + 10 + 1), u"3-A");
    EXPECT_EQ(g.Cell(0, 10 * 18 + 1), u"A-0");
    EXPECT_EQ(g.Cell(0, 10 * 18 + 16), u"A-F");
    EXPECT_EQ(g.Cell(0, 10 * 18 + 17), u"A－計");
    EXPECT_EQ(g.Cell(0, 15 * 18 + 16), u"F-F");
    // The last subtotal, 15 * 18 + 17 = 287. Spacer 288 follows it and the grand total closes the
    // table in row 289.
    EXPECT_EQ(g.Cell(0, 287), u"F－計");
    EXPECT_EQ(g.Cell(0, 289), u"合計[mm2]");
    for (int row = 18; row <= 288; row += 18)
        for (int c = 0; c <= 7; ++c)
            EXPECT_EQ(g.Cell(c, row), u"") << "spacer row " << row;
    // Only subtotal and total rows contain 計; layer labels are three characters.
    for (int row = 1; row < 289; ++row) {
        if (row % 18 == 0)
            continue;
        // Rows 17, 35 and so on up to 287 are the subtotals; the spacers, multiples of 18, were
        // skipped above.
        const bool total = row % 18 == 17;
        EXPECT_EQ(g.Cell(0, row).find(u'計') != std::u16string::npos, total) << row;
        if (!total) {
            EXPECT_EQ(g.Cell(0, row).size(), 3u) << row;
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(g.Cell(c, row), u"0.000") << row;
        }
    }
}

TEST_F(Tables, GroupTable) {
    const ResultGrid& g = r.byGroup;
    ASSERT_EQ(g.RowCount(), 18);
    ExpectHeadings(g);
    EXPECT_EQ(g.Cell(0, 1), u"[0]");
    EXPECT_EQ(g.Cell(0, 11), u"[A]");
    EXPECT_EQ(g.Cell(0, 16), u"[F]");
    EXPECT_EQ(g.Cell(0, 17), u"合計[mm2]");
    // An area of zero is shown with the default three decimals and not left blank, in the total
    // row 17 too.
    for (int row = 1; row <= 17; ++row)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(g.Cell(c, row), u"0.000");
}

TEST_F(Tables, ColourTable) {
    const ResultGrid& g = r.byColour;
    ASSERT_EQ(g.RowCount(), 268);
    ExpectHeadings(g);
    EXPECT_EQ(g.Cell(0, 1), u"線色1");
    EXPECT_EQ(g.Cell(0, 10), u"線色10");
    EXPECT_EQ(g.Cell(0, 11), u"SXF1");
    EXPECT_EQ(g.Cell(0, 266), u"SXF256");
    // The heading, 10 line colours and 256 SXF colours fill rows 0 to 266. No solid colour was
    // added, so the total follows directly in row 267.
    EXPECT_EQ(g.Cell(0, 267), u"合計[mm2]");
}

// Colours 1 to 9 keep their number as row, and 101 to 356 move down by 90, so 101 gives 11 and 356
// gives 266. Colour 10 gives -1 although row 10 exists, because its solids get rows of their own
// by solid colour. The numbers on either side of both ranges are tried as well.
TEST(ResultLayout, FixedColourRows) {
    const std::pair<int, int> cases[] = {{1, 1},    {9, 9},    {10, -1},   {0, -1},   {50, -1},
                                         {100, -1}, {101, 11}, {356, 266}, {357, -1}, {-3, -1}};
    for (const auto& [col, row] : cases)
        EXPECT_EQ(FixedColourRow(col), row) << col;
}

// Upper-case hexadecimal, padded to six digits but never cut: 255 becomes 0000FF, while 0x1000000
// keeps all seven digits. A negative value shows its 32-bit pattern, so -1 gives eight Fs.
TEST(ResultLayout, SolidColourLabels) {
    EXPECT_EQ(SolidColourLabel(0), u"000000");
    EXPECT_EQ(SolidColourLabel(255), u"0000FF");
    EXPECT_EQ(SolidColourLabel(0xabcdef), u"ABCDEF");
    EXPECT_EQ(SolidColourLabel(0x1000000), u"1000000");
    EXPECT_EQ(SolidColourLabel(-1), u"FFFFFFFF");
}

TEST(ResultLayout, ColourTableDropsTheRowsOfAnEarlierRun) {
    ResultGrid g(8, 275);
    g.SetCell(0, 270, u"0000FF");
    // Row 268 is where the new total row will end up, so a key left over from the earlier run
    // would show there.
    g.SetKey(268, RowKey::SolidColour(0xFF));
    PrepareColourTable(g);
    // Only the heading and the 266 fixed rows remain. The next solid colour therefore gets row
    // 267, and closing the table adds the total in row 268.
    EXPECT_EQ(g.RowCount(), 267);
    EXPECT_EQ(AppendSolidColourRow(g, 0x00FF00), 267);
    CloseColourTable(g, UnitText(AreaUnit::SquareMetres));
    EXPECT_EQ(g.RowCount(), 269);
    EXPECT_EQ(g.Cell(0, 267), u"00FF00");
    EXPECT_EQ(g.Key(267), RowKey::SolidColour(0x00FF00));
    EXPECT_EQ(g.Cell(0, 268), u"合計[㎡]");
    EXPECT_EQ(g.Key(268), RowKey{}) << "the total row kept a key of the earlier run";
    // An appended row has its label and key but no values yet: its cells are empty, not 0.000.
    EXPECT_EQ(g.Cell(1, 267), u"");
}

// Each row says what it stands for, whatever its label looks like; rows of
// no single group, layer or colour say nothing.
TEST(ResultLayout, RowsCarryTheirGroupLayerAndColour) {
    // The three grids are declared before the cases, which hold references to them and not copies.
    ResultGrid layers(8, kLayerTableRows);
    PrepareLayerTable(layers, UnitText(AreaUnit::SquareMillimetres));
    ResultGrid groups(8, kGroupTableRows);
    PrepareGroupTable(groups, UnitText(AreaUnit::SquareMillimetres));
    ResultGrid colours(8, 0);
    PrepareColourTable(colours);
    // The first appended colour takes kFirstSolidColourRow, which puts the total one row further,
    // as the last two cases expect.
    AppendSolidColourRow(colours, -1);
    CloseColourTable(colours, UnitText(AreaUnit::SquareMillimetres));

    const struct {
        const char* what;
        const ResultGrid& grid;
        std::int32_t row;
        RowKey key;
    } cases[] = {
        {"first layer", layers, LayerRow(0, 0), RowKey::Layer(0, 0)},
        {"layer A-F", layers, LayerRow(10, 15), RowKey::Layer(10, 15)},
        {"last layer", layers, LayerRow(15, 15), RowKey::Layer(15, 15)},
        {"subtotal of group 3", layers, GroupSubtotalRow(3), {}},
        {"spacer after group 3", layers, GroupSubtotalRow(3) + 1, {}},
        {"layer total", layers, kLayerTotalRow, {}},
        {"layer headings", layers, 0, {}},
        {"group 0", groups, GroupRow(0), RowKey::Group(0)},
        {"group F", groups, GroupRow(15), RowKey::Group(15)},
        {"group total", groups, kGroupTotalRow, {}},
        {"line colour 1", colours, FixedColourRow(1), RowKey::LineColour(1)},
        {"line colour 10", colours, 10, RowKey::LineColour(10)},
        {"SXF 1", colours, FixedColourRow(101), RowKey::LineColour(101)},
        {"SXF 256", colours, FixedColourRow(356), RowKey::LineColour(356)},
        {"colour-10 solid", colours, kFirstSolidColourRow, RowKey::SolidColour(-1)},
        {"colour total", colours, kFirstSolidColourRow + 1, {}},
    };
    // Subtotals, spacers, headings and totals must give the empty key, so that none of them passes
    // for a layer, group or colour.
    for (const auto& c : cases)
        EXPECT_EQ(c.grid.Key(c.row), c.key) << c.what;
}

TEST(ResultLayout, RunningSumsAreTexts) {
    ResultGrid g(8, 2);
    // The cell is still empty here, and an empty cell counts as zero.
    AddToCell(g, 1, 1, 0.1);
    AddToCell(g, 1, 1, 0.2); // 0.30000000000000004 as a double
    // The sum goes back into the cell as a text with fewer digits than the double has, which drops
    // the rounding tail. Later additions start from that text.
    EXPECT_EQ(g.Cell(1, 1), u"0.3");
    AddToCell(g, 2, 1, 5e-5);
    // Small values are written with an exponent, so the text reader has to accept that form for
    // the next addition.
    EXPECT_EQ(g.Cell(2, 1), u"5E-5");
}

} // namespace
} // namespace sa
