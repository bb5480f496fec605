// The pieces of the layout: the length of a text, the rows a page keeps, the
// text kind used, and the centre of each kind of solid against its textbook
// formula.

#include <cmath>
#include <numbers>
#include <tuple>

#include <gtest/gtest.h>

#include "page_table.h"
#include "result_layout.h"
#include "sheet_scale.h"
#include "solid_centre.h"
#include "text_size.h"
#include "tjgdata.h"

namespace sa {
namespace {

constexpr double kPi = std::numbers::pi;

// With width 3 and spacing 1, a full-width character takes 3 + 1 = 4 and a half-width one 2. The
// spacing after the last character counts too, so two full-width characters measure 8 and not 7.
// The height of 4 plays no part.
TEST(TextExtent, FullWidthTakesWidthAndSpacingHalfWidthHalf) {
    const TextSize size{3, 4, 1};
    EXPECT_DOUBLE_EQ(TextExtent(u"", size), 0);
    EXPECT_DOUBLE_EQ(TextExtent(u"面積", size), 8);
    // Ten half-width characters, the blank and the brackets among them: 10 * 2.
    EXPECT_DOUBLE_EQ(TextExtent(u"12.5 [mm2]", size), 20);
    EXPECT_DOUBLE_EQ(TextExtent(u"ｶﾅ合計", size), 12);      // half-width katakana
    EXPECT_DOUBLE_EQ(TextExtent(u"\U00020BB7野", size), 8); // a surrogate pair is one
    // The unit sign is one full-width character between two half-width brackets: 2 + 4 + 2.
    EXPECT_DOUBLE_EQ(TextExtent(u"[㎡]", size), 8);
}

// The style is read from the store after the lines are parsed. A kind from 1 up picks its place in
// the size lists, while kind 0 carries its own sizes in the cn line.
TEST(CurrentTextStyle, TheFilesKindOrFreeSizeAndAFallbackForNoSize) {
    TJGdata store;
    // cn4 takes the fourth entry of each list: width 4, height 4, spacing 0.5.
    store.OpenTempBytes("hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
                        "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\nhcc 1 1 2 2 3 3 4 4 5 5\r\ncn4\r\n");
    TextStyle s = CurrentTextStyle(store);
    EXPECT_EQ(s.kind, 4);
    EXPECT_EQ(s.size.width, 4);
    EXPECT_EQ(s.size.height, 4);
    EXPECT_EQ(s.size.spacing, 0.5);

    TJGdata free;
    // After the 0 come width, height, spacing and colour, so no size lists are needed here.
    free.OpenTempBytes("cn0 3.5 5 0.25 6\r\n");
    s = CurrentTextStyle(free);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.size.width, 3.5);
    EXPECT_EQ(s.size.height, 5);
    EXPECT_EQ(s.colour, 6);

    // A kind of no size would lay out nothing: a free size is drawn instead.
    TJGdata none;
    // Kind 2 exists but both its sizes are 0, so the result changes to kind 0 with a height of 2.5
    // and does not keep the number 2.
    none.OpenTempBytes("hcw 0 0 0 0 0 0 0 0 0 0\r\nhch 0 0 0 0 0 0 0 0 0 0\r\ncn2\r\n");
    s = CurrentTextStyle(none);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.size.height, 2.5);
}

// Only the kind totals are filled in, so the total row can come from nothing but their texts:
// 12.50 + 0.25 = 12.75. Each text is the caption followed by the value and unit, and the table
// splits it into two cells. The five kinds that read 0.00 give no row.
TEST(PageTable, RowsOfZerosAreLeftOutTotalsStay) {
    AreaRunResult r;
    for (std::int32_t k = 1; k <= kKindCount; ++k)
        r.kindTotals[static_cast<std::size_t>(k - 1)] =
            Text(KindCaption(k)) + (k == 2   ? u"12.50 [㎡]"
                                    : k == 7 ? u"0.25 [㎡]"
                                             : u"0.00 [㎡]");
    // The unit and the two decimals must agree with the texts written above, since the total is
    // shown in the same form.
    AreaChoices choices;
    choices.unit = AreaUnit::SquareMetres;
    choices.rounding = Rounding(RoundingMode::RoundHalf, 2);

    const TableTexts page1 = PageTable(r, choices, ResultPage::KindTotals);
    const std::vector<std::vector<Text>> want1 = {{u"四角形ソリッド面積", u"12.50 [㎡]"},
                                                  {u"円環ソリッド面積", u"0.25 [㎡]"},
                                                  {u"合計", u"12.75 [㎡]"}};
    EXPECT_EQ(page1.rows, want1);
    // The area sheet is not a table of totals, so the same run gives no rows for it.
    EXPECT_TRUE(PageTable(r, choices, ResultPage::AreaSheet).rows.empty());
}

// A run's grids with values in a few cells (column, row, text); every other
// data cell reads 0.00. Page 4 has one colour-10 row, its total the row after.
AreaRunResult
GridsWith(const std::vector<std::tuple<std::int32_t, std::int32_t, const char16_t*>>& layers,
          const std::vector<std::tuple<std::int32_t, std::int32_t, const char16_t*>>& groups,
          const std::vector<std::tuple<std::int32_t, std::int32_t, const char16_t*>>& colours) {
    // The grids get their rows first and their values last: fill asks for RowCount, so the colour
    // table must already have its solid colour row and its closing total row when it is filled.
    AreaRunResult r;
    PrepareLayerTable(r.byLayer, u"[㎡]");
    PrepareGroupTable(r.byGroup, u"[㎡]");
    PrepareColourTable(r.byColour);
    AppendSolidColourRow(r.byColour, 0xFF0000); // 0000FF, the total after it
    CloseColourTable(r.byColour, u"[㎡]");
    // SetCell takes the column before the row. Row 0 and column 0 hold the headings and captions,
    // so filling starts at 1 for both. With spacers set, rows 18, 36 and so on are left as they
    // were prepared.
    const auto fill = [](ResultGrid& grid, const auto& cells, bool spacers) {
        for (std::int32_t row = 1; row < grid.RowCount(); ++row)
            for (std::int32_t c = 1; c <= kKindCount; ++c)
                if (!spacers || row % 18 != 0)
                    grid.SetCell(c, row, u"0.00");
        // The given cells go in after the zeros and replace them. Nothing is added up here, so a
        // case must also give the subtotals and totals that its values lead to.
        for (const auto& [c, row, text] : cells)
            grid.SetCell(c, row, text);
    };
    // Only the layer grid has spacer rows; in the other two a row whose number divides by 18 is an
    // ordinary one and needs its 0.00.
    fill(r.byLayer, layers, true);
    fill(r.byGroup, groups, false);
    fill(r.byColour, colours, false);
    return r;
}

using Rows = std::vector<std::vector<Text>>;

// One page of a made run with the names given to it. The wanted rows include the heading row,
// whose first cell is empty.
struct GridPageCase {
    const char* name;
    ResultPage page;
    AreaRunResult run;
    std::vector<Text> layerNames; // as the store keeps them, 256 or none
    std::vector<Text> groupNames; // 16 or none
    Rows want;
};

// The other names stay empty, which stands for a layer or group without a name. The index must be
// below count.
std::vector<Text> Named(std::size_t count, std::size_t at, const Text& name) {
    std::vector<Text> names(count);
    names[at] = name;
    return names;
}

class GridPage : public testing::TestWithParam<GridPageCase> {};

// Both name lists are handed over by address even when a case has none, so an empty vector, not a
// null pointer, means no names here.
TEST_P(GridPage, KeepsTheRowsAndColumnsWithValuesAndNamesTheLayers) {
    const GridPageCase& c = GetParam();
    AreaChoices choices;
    choices.unit = AreaUnit::SquareMetres;
    choices.rounding = Rounding(RoundingMode::RoundHalf, 2);
    const TableTexts table = PageTable(c.run, choices, c.page, {&c.layerNames, &c.groupNames});
    EXPECT_EQ(table.rows, c.want);
}

// A row or column stays when one of its cells is not zero, and the zeros inside it then stay too:
// 0-0 keeps its 0.00 under the ring column because 0-1 has 0.50 there. A negative value counts as
// a value. Blanks around a name go, full-width ones too, but those inside it stay. Groups are
// numbered in hexadecimal, so group 15 reads [F]. Where everything is zero, all seven columns stay
// with the total row alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPage,
    testing::Values(
        // Layer 2-5 and its group's subtotal; spacers and empty groups go.
        GridPageCase{
            "Page2WithoutNames",
            ResultPage::ByLayer,
            GridsWith({{5, LayerRow(2, 5), u"1.25"},
                       {5, GroupSubtotalRow(2), u"1.25"},
                       {5, kLayerTotalRow, u"1.25"}},
                      {}, {}),
            {},
            {},
            {{u"", u"弓形SLD"}, {u"2-5", u"1.25"}, {u"2－計", u"1.25"}, {u"合計[㎡]", u"1.25"}}},
        // The name without the blanks the file wrote around it; a layer
        // group's name is not a layer's.
        GridPageCase{"Page2NamesTheLayers",
                     ResultPage::ByLayer,
                     GridsWith({{1, LayerRow(0, 0), u"2.00"},
                                {7, LayerRow(0, 1), u"0.50"},
                                {1, GroupSubtotalRow(0), u"2.00"},
                                {7, GroupSubtotalRow(0), u"0.50"},
                                {1, kLayerTotalRow, u"2.00"},
                                {7, kLayerTotalRow, u"0.50"}},
                               {}, {}),
                     Named(256, 0, u" 室　"),
                     Named(16, 0, u"1階"),
                     {{u"", u"三角SLD", u"円環SLD"},
                      {u"0-0 室", u"2.00", u"0.00"},
                      {u"0-1", u"0.00", u"0.50"},
                      {u"0－計", u"2.00", u"0.50"},
                      {u"合計[㎡]", u"2.00", u"0.50"}}},
        GridPageCase{"Page3NamesTheGroups",
                     ResultPage::ByGroup,
                     GridsWith({},
                               {{2, GroupRow(1), u"3.00"},
                                {3, GroupRow(15), u"-1.00"},
                                {2, kGroupTotalRow, u"3.00"},
                                {3, kGroupTotalRow, u"-1.00"}},
                               {}),
                     Named(256, 16, u"壁"),
                     Named(16, 1, u"  2階 平面 "),
                     {{u"", u"四角SLD", u"全円SLD"},
                      {u"[1] 2階 平面", u"3.00", u"0.00"},
                      {u"[F]", u"0.00", u"-1.00"},
                      {u"合計[㎡]", u"3.00", u"-1.00"}}},
        GridPageCase{"Page3WithoutNames",
                     ResultPage::ByGroup,
                     GridsWith({}, {{6, GroupRow(2), u"0.01"}, {6, kGroupTotalRow, u"0.01"}}, {}),
                     {},
                     {},
                     {{u"", u"円外SLD"}, {u"[2]", u"0.01"}, {u"合計[㎡]", u"0.01"}}},
        // Colours have no names, whatever the file names.
        GridPageCase{"Page4",
                     ResultPage::ByColour,
                     GridsWith({}, {},
                               {{4, 1, u"1.50"},
                                {1, FixedColourRow(102), u"0.25"},
                                {1, kFirstSolidColourRow + 1, u"0.25"},
                                {4, kFirstSolidColourRow + 1, u"1.50"}}),
                     Named(256, 0, u"室"),
                     Named(16, 0, u"1階"),
                     {{u"", u"三角SLD", u"扇形SLD"},
                      {u"線色1", u"0.00", u"1.50"},
                      {u"SXF2", u"0.25", u"0.00"},
                      {u"合計[㎡]", u"0.25", u"1.50"}}},
        // Solids of no area: nothing to leave the zeros for.
        GridPageCase{
            "AllZerosKeepTheirColumns",
            ResultPage::ByGroup,
            GridsWith({}, {}, {}),
            {},
            {},
            {{u"", u"三角SLD", u"四角SLD", u"全円SLD", u"扇形SLD", u"弓形SLD", u"円外SLD",
              u"円環SLD"},
             {u"合計[㎡]", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00"}}}),
    [](const testing::TestParamInfo<GridPageCase>& c) { return std::string(c.param.name); });

// In real size a length goes from one group to the write group by the ratio of their scales; in
// paper size both factors are 1.
TEST(SheetScale, PaperIsTheSheetRealSizeGoesByTheWriteGroup) {
    TJGdata real;
    // The scales are listed from group 0, and lg1 makes group 1, at 50, the write group. Groups 2,
    // 3 and 4 get a zero, a negative number and one too large for a double.
    real.OpenTempBytes("hs 100 50 0 -5 1e999 1 1 1 1 1 1 1 1 1 1 1\r\nlg1\r\n");
    EXPECT_EQ(PaperToFileUnits(real), 50);
    // Write scale over own scale: 50 / 100.
    EXPECT_EQ(GroupToWriteGroup(real, 0), 0.5);
    EXPECT_EQ(GroupToWriteGroup(real, 1), 1);
    // Scales that cannot be used count as 1.
    EXPECT_EQ(UsableGroupScale(real, 2), 1);
    EXPECT_EQ(UsableGroupScale(real, 3), 1);
    EXPECT_EQ(UsableGroupScale(real, 4), 1);
    // Groups run from 0 to 15, so 16 lies just past the end and also counts as 1.
    EXPECT_EQ(UsableGroupScale(real, 16), 1);
    // The scale of 0 is taken as 1 before dividing, which gives 50 / 1 and not a division by zero.
    EXPECT_EQ(GroupToWriteGroup(real, 2), 50);

    TJGdata paper;
    // The scales of groups 0 and 1 still differ, so a factor of 1 shows that bz overrides them.
    paper.OpenTempBytes("hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nbz\r\nlg1\r\n");
    EXPECT_EQ(PaperToFileUnits(paper), 1);
    EXPECT_EQ(GroupToWriteGroup(paper, 0), 1);
}

// One solid as a line of the file, without its line end, and the centre expected in the same
// units.
struct CentreCase {
    const char* name;
    const char* line;
    double x, y;
};

class SolidCentreOf : public testing::TestWithParam<CentreCase> {};

// The line must give exactly one entity, because its first entry number is used. The coordinates
// are compared only after SolidCentre has returned true.
TEST_P(SolidCentreOf, MatchesTheFormula) {
    TJGdata store;
    store.OpenTempBytes(std::string(GetParam().line) + "\r\n");
    ASSERT_EQ(store.EntN, 1);
    double x = 0, y = 0;
    ASSERT_TRUE(SolidCentre(store, store.EntNo[0], x, y));
    EXPECT_NEAR(x, GetParam().x, 1e-4);
    EXPECT_NEAR(y, GetParam().y, 1e-4);
}

// Circle r, sweep a: a sector's centroid lies 4 r sin(a/2) / (3 a) from the
// centre along the bisector, a segment's 4 r sin^3(a/2) / (3 (a - sin a)); a
// part of a ring takes the middle of its band instead.
const double kQuarterSector = 4 * 3 * std::sin(kPi / 4) / (3 * kPi / 2) / std::sqrt(2.0);
const double kQuarterSegment =
    4 * 3 * std::pow(std::sin(kPi / 4), 3) / (3 * (kPi / 2 - 1)) / std::sqrt(2.0);
// The band runs from 1 to 2, so its middle is 1.5, again split evenly between x and y.
const double kQuarterRing = 1.5 / std::sqrt(2.0);
// The square [0,1]^2 without the quarter disc.
const double kQuarterOutside = (0.5 - kPi / 4 * 4 / (3 * kPi)) / (1 - kPi / 4);
// Half an ellipse of semi-axis 4: 4 * 4 / (3 pi) from the centre.
const double kHalfEllipse = 16 / (3 * kPi);

// In the sc lines the numbers are centre, radius, flattening, tilt, start angle, sweep and a code
// for the shape; so and sg lines end with the inner radius instead. The full circles have a sweep
// of 1 that must not move their centre. The clockwise sector starts at pi/2 and sweeps back to 0,
// covering the same quarter as a forward one. A flat triangle has no area to weigh, yet still
// gives (3, 3). The wide ring part has its middle radius at 8, flattened to 6.4, hence y = 46.4.
INSTANTIATE_TEST_SUITE_P(
    Solids, SolidCentreOf,
    testing::Values(
        CentreCase{"Triangle", "sl 0 0 6 0 0 3", 2, 1},
        CentreCase{"Quadrilateral", "sl 0 0 4 0 4 2 0 2", 2, 1},
        CentreCase{"FlatTriangle", "sl 0 0 3 3 6 6", 3, 3},
        CentreCase{"FullCircle", "sc 5 6 3 1 0 0 1 100", 5, 6},
        CentreCase{"OtherCodeIsFull", "sc 5 6 3 0.5 1 0 1 7", 5, 6},
        CentreCase{"Sector", "sc 10 20 3 1 0 0 1.5707963267948966 0", 10 + kQuarterSector,
                   20 + kQuarterSector},
        CentreCase{"SectorClockwise", "sc 0 0 3 1 0 1.5707963267948966 -1.5707963267948966 0",
                   kQuarterSector, kQuarterSector},
        CentreCase{"Segment", "sc 0 0 3 1 0 0 1.5707963267948966 5", kQuarterSegment,
                   kQuarterSegment},
        CentreCase{"OutsideOfCircle", "sc 0 0 1 1 0 0 1.5707963267948966 -1", kQuarterOutside,
                   kQuarterOutside},
        CentreCase{"RingSector", "so 0 0 2 1 0 0 1.5707963267948966 1", kQuarterRing, kQuarterRing},
        // Half a ring 6..10 flattened 0.8: its centroid (0, 4.16) is in the hole.
        CentreCase{"WideRingPart", "so 40 40 10 0.8 0 0 3.141592653589793 6", 40, 40 + 8 * 0.8},
        CentreCase{"WholeRing", "sg 7 8 2 0.5 0.3 0 6.283185307179586 1", 7, 8},
        CentreCase{"HalfEllipse", "sc 0 0 4 0.5 0 -1.5707963267948966 3.141592653589793 0",
                   kHalfEllipse, 0},
        // The same half turned a quarter: the tilt moves the centre.
        CentreCase{"TiltedHalfEllipse",
                   "sc 1 1 4 0.5 1.5707963267948966 -1.5707963267948966 3.141592653589793 0", 1,
                   1 + kHalfEllipse}),
    [](const testing::TestParamInfo<CentreCase>& c) { return std::string(c.param.name); });

// False is the answer for an entity that has no solid area, so a caller must check it before using
// x and y.
TEST(SolidCentre, NothingForWhatIsNotCounted) {
    TJGdata store;
    // An sl line with only two points, an se line, and a plain line of four coordinates.
    store.OpenTempBytes("sl 0 0 5 5\r\nse 0 0 3 1 0 0 1 100\r\n0 0 1 1\r\n");
    double x = 0, y = 0;
    for (std::int32_t i = 0; i < store.EntN; ++i)
        EXPECT_FALSE(SolidCentre(store, store.EntNo[static_cast<std::size_t>(i)], x, y));
}

} // namespace
} // namespace sa
