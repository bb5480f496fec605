// The area run over stores filled by hand: choices, rounding places, colour
// rows, progress and stopping.
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "area_run.h"
#include "result_layout.h"
#include "store_builder.h"
#include "text_number.h"

namespace sa {
namespace {

using test::Where;

// Each test fills a TJGdata store with the builders of namespace test, passes it to RunAreas with
// some AreaChoices, and reads the result back as text. A result holds seven kind totals and three
// grids, whose columns 1 to 7 are the same kinds. In byLayer a layer group takes 18 rows: layer n
// of group g is row 18g + n + 1, the subtotal is row 18g + 17 and the grand total is row 289. In
// byGroup, group g is row g + 1 and row 17 is the total. In byColour, the solid colours found in
// the store push the total down from row 267.
constexpr double kPi = std::numbers::pi;

// Encodes each UTF-16 unit by itself, which is enough for characters of the Basic Multilingual
// Plane, such as those in the expected labels. For example U+33A1 (㎡) takes the last branch and
// becomes E3 8E A1.
std::string Utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Cell text as UTF-8, for readable failures.
std::string At(const ResultGrid& g, int col, int row) {
    return Utf8(g.Cell(col, row));
}
// Kinds are counted from 1 here, to match the grid columns, while kindTotals starts at index 0.
std::string Label(const AreaRunResult& r, int kind) {
    return Utf8(r.kindTotals[static_cast<std::size_t>(kind - 1)]);
}

constexpr auto Sums = RoundingPolicy::RoundSums;
constexpr auto EachValue = RoundingPolicy::RoundEachValue;
constexpr auto Mm = AreaUnit::SquareMillimetres;
constexpr auto M = AreaUnit::SquareMetres;
constexpr auto Truncate = RoundingMode::Truncate;
constexpr auto RoundHalf = RoundingMode::RoundHalf;

// Sets only these fields; the others, divisions among them, keep the defaults of AreaChoices.
AreaChoices Choose(RoundingPolicy policy, AreaUnit unit, RoundingMode rounding, int decimals) {
    AreaChoices c;
    c.policy = policy;
    c.unit = unit;
    c.rounding = Rounding(rounding, decimals);
    return c;
}

using Stage = AreaRunProgress::Stage;

class Recorder : public AreaRunObserver {
public:
    std::vector<AreaRunProgress> progress;
    // The default of -1 never equals a call number, because checks starts at 0 and counts up, so
    // such a run is never stopped.
    int stopAtCheck = -1; // answer true at this StopRequested call (0-based)
    int checks = 0;
    void ShowProgress(const AreaRunProgress& p) override { progress.push_back(p); }
    // The comparison uses the count before this call, so the answer is true for one call only;
    // afterwards checks holds the number of calls made.
    bool StopRequested() override { return checks++ == stopAtCheck; }
};

TEST(RunAreas, EmptySelectionShowsZerosEverywhere) {
    TJGdata store;
    Recorder rec;
    const AreaRunResult r = RunAreas(store, AreaChoices{}, &rec);
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：0.000 [mm2]");
    EXPECT_EQ(Label(r, 7), "円環ソリッド面積：0.000 [mm2]");
    // Row 0 holds captions, rows 1 to 266 are the fixed colour rows, and with no solid colour in
    // the store the total follows at once in row 267.
    EXPECT_EQ(r.byColour.RowCount(), 268);
    EXPECT_EQ(At(r.byColour, 0, 267), "合計[mm2]");
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(At(r.byLayer, c, 1), "0.000");
        EXPECT_EQ(At(r.byLayer, c, 289), "0.000");
        EXPECT_EQ(At(r.byGroup, c, 17), "0.000");
        EXPECT_EQ(At(r.byColour, c, 267), "0.000");
    }
    // No entries, no progress between the start and the end.
    EXPECT_EQ(rec.progress,
              (std::vector<AreaRunProgress>{{Stage::Started, 0, 0}, {Stage::Done, 0, 0}}));
    // StopRequested goes with the entries, so a run without entries never asks it.
    EXPECT_EQ(rec.checks, 0);
}

TEST(RunAreas, DivisionsAreBounded) {
    // Values from 8 to 999999 pass unchanged and others move to the nearer end. The two extremes
    // of the 32-bit range show that bounding them does not overflow.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 8},
                                                           {5, 8},
                                                           {7, 8},
                                                           {8, 8},
                                                           {3600, 3600},
                                                           {999999, 999999},
                                                           {1000000, 999999},
                                                           {-20, 8},
                                                           {INT32_MIN, 8},
                                                           {INT32_MAX, 999999}};
    // An empty store is enough, since the result reports the divisions in use even when nothing is
    // counted.
    TJGdata store;
    for (const auto& [given, expected] : cases) {
        AreaChoices c;
        c.divisions = given;
        EXPECT_EQ(RunAreas(store, c).divisions, expected) << given;
    }
}

TEST(RunAreas, DivisionsReachTheEllipses) {
    TJGdata store;
    // Radius 2 and flattening 0.5 give half-axes 2 and 1. The true ellipse would be 2 pi = 6.283,
    // so the smaller expected value proves that the eight divisions were used.
    test::AddCircleSolid(store, Where{}, test::CircleRecord(2, 0.5, 0, 0, 100));
    AreaChoices c = Choose(Sums, Mm, RoundHalf, 8);
    c.divisions = 0; // 8: the octagon 8 sin(pi/4) = 5.65685425
    EXPECT_EQ(Label(RunAreas(store, c), 3), "全円ソリッド面積：5.65685425 [mm2]");
}

TEST(RunAreas, SquareMetres) {
    TJGdata store;
    // A side of 1000 mm gives 1000000 mm2, which is exactly 1 m2.
    test::AddSquare(store, Where{}, 1000);
    const AreaRunResult r = RunAreas(store, Choose(Sums, M, RoundHalf, 3));
    EXPECT_EQ(Label(r, 2), "四角形ソリッド面積：1.000 [㎡]");
    EXPECT_EQ(At(r.byLayer, 2, 1), "1.000");
    // The total captions of all three grids name the unit, so they must change with it as the kind
    // labels do.
    EXPECT_EQ(At(r.byLayer, 0, 289), "合計[㎡]");
    EXPECT_EQ(At(r.byGroup, 0, 17), "合計[㎡]");
    EXPECT_EQ(At(r.byColour, 0, 267), "合計[㎡]");
}

// Paper-size coordinates ("bz") are scaled by their layer group's scale;
// real-size ones are real millimetres already.
TEST(RunAreas, LayerGroupScaleSquaresIntoPaperSizeAreasOnly) {
    struct Case {
        bool paperSize;
        const char* group3;
        const char* label;
    };
    for (const Case& c : {Case{true, "60000.000", "三角形ソリッド面積：60006.000 [mm2]"},
                          Case{false, "6.000", "三角形ソリッド面積：12.000 [mm2]"}}) {
        SCOPED_TRACE(c.paperSize ? "paper size" : "real size");
        TJGdata store;
        store.Zusun = c.paperSize;
        // Areas grow with the square of the scale: the 4 by 3 triangle of 6 becomes 6 * 100 * 100
        // = 60000 in group 3. Group 0 keeps its initial scale and stays at 6, hence the total of
        // 60006 for paper size and 12 for real size.
        store.LGrpScale[3] = 100;
        test::AddTriangle(store, Where{3, 5, 1}, 0, 0, 4, 0, 0, 3);
        test::AddTriangle(store, Where{0, 5, 1}, 0, 0, 4, 0, 0, 3);
        const AreaRunResult r = RunAreas(store, AreaChoices{});
        // Group 3 starts after 3 * 18 rows, and layer 5 is the sixth row of its block.
        EXPECT_EQ(At(r.byLayer, 1, 3 * 18 + 5 + 1), c.group3);
        EXPECT_EQ(At(r.byLayer, 1, 5 + 1), "6.000");
        EXPECT_EQ(Label(r, 1), c.label);
    }
}

TEST(RunAreas, PolicyDecidesWhetherSmallValuesSurvive) {
    TJGdata store;
    for (int i = 0; i < 3; ++i)
        test::AddTriangle(store, Where{}, 0, 0, 0.1, 0, 0, 0.08); // 0.004 each
    // Rounding comes after adding here: 3 * 0.004 = 0.012, truncated to 0.01.
    const AreaRunResult sumsRounded = RunAreas(store, Choose(Sums, Mm, Truncate, 2));
    EXPECT_EQ(Label(sumsRounded, 1), "三角形ソリッド面積：0.01 [mm2]");
    EXPECT_EQ(At(sumsRounded.byLayer, 1, 1), "0.01");
    EXPECT_EQ(At(sumsRounded.byColour, 1, 1), "0.01");
    // Each 0.004 is truncated to 0.00 before it is added, so nothing is left to sum in any grid or
    // in the label.
    const AreaRunResult eachRounded = RunAreas(store, Choose(EachValue, Mm, Truncate, 2));
    EXPECT_EQ(Label(eachRounded, 1), "三角形ソリッド面積：0.00 [mm2]");
    EXPECT_EQ(At(eachRounded.byLayer, 1, 1), "0.00");
    EXPECT_EQ(At(eachRounded.byGroup, 1, 1), "0.00");
}

TEST(RunAreas, ARoundedValueIsNotRoundedAgain) {
    // A circle of 7.0686 m2 rounded before it is added reads 7.06 everywhere,
    // not 7.05 from truncating 7.0599999... once more.
    TJGdata store;
    test::AddCircleSolid(store, Where{0, 0, 1}, test::CircleRecord(1500, 1, 0, 2 * kPi, 100));
    const AreaRunResult r = RunAreas(store, Choose(EachValue, M, Truncate, 2));
    EXPECT_EQ(Label(r, 3), "全円ソリッド面積：7.06 [㎡]");
    // The same single value passes through the layer row, the subtotal, the grand total, the group
    // rows and the colour rows. Each is checked because one more truncation at any of these places
    // would show 7.05 there.
    EXPECT_EQ(At(r.byLayer, 3, 1), "7.06");
    EXPECT_EQ(At(r.byLayer, 3, 17), "7.06");
    EXPECT_EQ(At(r.byLayer, 3, 289), "7.06");
    EXPECT_EQ(At(r.byGroup, 3, 1), "7.06");
    EXPECT_EQ(At(r.byGroup, 3, 17), "7.06");
    EXPECT_EQ(At(r.byColour, 3, 1), "7.06");
    EXPECT_EQ(At(r.byColour, 3, 267), "7.06");
}

TEST(RunAreas, TotalsOfRoundedValuesAreTheirExactSums) {
    // Ten values of 0.1 rounded each: every total reads 1.00, as a person
    // adding the rows gets, where adding doubles gives 0.9999999999999999.
    TJGdata store;
    for (int k = 0; k < 10; ++k)
        test::AddTriangleOfArea(store, Where{0, k, 1}, 0.1);
    // Truncation makes the test strict: a sum that fell just short of 1 would read 0.99, where
    // rounding half up would hide the difference.
    const AreaRunResult r = RunAreas(store, Choose(EachValue, Mm, Truncate, 2));
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：1.00 [mm2]");
    EXPECT_EQ(At(r.byLayer, 1, 17), "1.00");
    EXPECT_EQ(At(r.byLayer, 1, 289), "1.00");
    EXPECT_EQ(At(r.byGroup, 1, 1), "1.00");
    EXPECT_EQ(At(r.byColour, 1, 1), "1.00");
}

TEST(RunAreas, GroupTotalsRoundTheUnroundedLayerSums) {
    TJGdata store;
    test::AddTriangleOfArea(store, Where{0, 0, 1}, 0.6);
    test::AddTriangleOfArea(store, Where{0, 1, 1}, 0.6);
    // Each layer shows 0.6 truncated to 0, and the layer totals add those shown zeros. The group
    // row adds first, 0.6 + 0.6 = 1.2, and truncates to 1; the kind label does the same.
    const AreaRunResult r = RunAreas(store, Choose(Sums, Mm, Truncate, 0));
    EXPECT_EQ(At(r.byLayer, 1, 1), "0");
    EXPECT_EQ(At(r.byLayer, 1, 2), "0");
    EXPECT_EQ(At(r.byLayer, 1, 17), "0");
    EXPECT_EQ(At(r.byLayer, 1, 289), "0");
    EXPECT_EQ(At(r.byGroup, 1, 1), "1");
    EXPECT_EQ(At(r.byGroup, 1, 17), "1");
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：1 [mm2]");
}

TEST(RunAreas, SubtotalAndGrandTotalsAddRoundedValues) {
    // Round half up at 0 decimals: layers 0.5 and 0.5 show 1 and 1, the
    // subtotal and row 289 add them to 2, while the group in SG2 rounds the
    // unrounded 1.0 and the label the kind total 1.0.
    TJGdata store;
    // A double holds 0.5 exactly, so this is a true tie for the rounding rule and not a value
    // slightly to one side of it.
    test::AddTriangleOfArea(store, Where{2, 0, 3}, 0.5);
    test::AddTriangleOfArea(store, Where{2, 7, 3}, 0.5);
    const AreaRunResult r = RunAreas(store, Choose(Sums, Mm, RoundHalf, 0));
    EXPECT_EQ(At(r.byLayer, 1, 2 * 18 + 1), "1");
    EXPECT_EQ(At(r.byLayer, 1, 2 * 18 + 8), "1");
    EXPECT_EQ(At(r.byLayer, 1, 2 * 18 + 17), "2");
    EXPECT_EQ(At(r.byLayer, 1, 289), "2");
    EXPECT_EQ(At(r.byGroup, 1, 3), "1");
    EXPECT_EQ(At(r.byGroup, 1, 17), "1");
    // Both triangles have colour 3, so their 0.5 and 0.5 meet in one row before rounding; it reads
    // 1 and not 2.
    EXPECT_EQ(At(r.byColour, 1, 3), "1");
    EXPECT_EQ(At(r.byColour, 1, 267), "1");
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：1 [mm2]");
}

TEST(RunAreas, ShapeCodeOfCircleSolidsPicksTheColumn) {
    // Codes 0, 5 and -1 each have a column of their own, while 7 falls into the full-circle column
    // just as 100 does.
    const std::pair<std::int32_t, int> cases[] = {{100, 3}, {7, 3}, {0, 4}, {5, 5}, {-1, 6}};
    for (const auto& [fl, column] : cases) {
        TJGdata store;
        test::AddCircleSolid(store, Where{}, test::CircleRecord(1, 1, 0, kPi / 2, fl));
        // Eight decimals keep the smallest of these areas from reading as zero, which the
        // comparison of texts below relies on.
        const AreaRunResult r = RunAreas(store, Choose(Sums, Mm, RoundHalf, 8));
        // All seven columns are checked, so a value that also landed in a second column would fail
        // as surely as a missing one.
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(At(r.byLayer, c, 1) != "0.00000000", c == column)
                << "fl " << fl << " col " << c;
    }
}

TEST(RunAreas, RingsOfBothArraysShareColumnSeven) {
    TJGdata store;
    test::AddRing(store, Where{}, 2, 1, 0, 2 * kPi, 1);
    // The last argument selects the other array. Each ring has pi * (4 - 1) = 9.425, so a sum of
    // 18.850 needs both arrays to be read.
    test::AddRing(store, Where{}, 2, 1, 0, 2 * kPi, 1, true);
    const AreaRunResult r = RunAreas(store, AreaChoices{});
    EXPECT_EQ(At(r.byLayer, 7, 1), "18.850"); // 2 * 3 pi
    EXPECT_EQ(Label(r, 7), "円環ソリッド面積：18.850 [mm2]");
}

TEST(RunAreas, UncountedEntitiesAddNothing) {
    TJGdata store;
    // Without the last argument this same record counts as a full circle of 3.142, so the zeros
    // below depend on that flag being respected.
    test::AddCircleSolid(store, Where{0, 0, 2}, test::CircleRecord(1, 1, 0, 0, 100), true);
    test::AddTwoPointSolid(store, Where{0, 0, 2});
    test::AddLine(store, Where{0, 0, 2});
    const AreaRunResult r = RunAreas(store, AreaChoices{});
    // Cutting the label at the full-width colon drops the name of the kind, so one expected text
    // serves all seven.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(Label(r, k).substr(Label(r, k).find("：")), "：0.000 [mm2]");
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(At(r.byLayer, c, 289), "0.000");
        EXPECT_EQ(At(r.byColour, c, 267), "0.000");
    }
}

TEST(RunAreas, LineColourSelectsTheFixedColourRow) {
    // Colours 1 and 9 use their own number as the row. Colours 101 and 356 sit 90 rows lower, in
    // rows 11 and 266, the last fixed row.
    const std::pair<std::int32_t, int> cases[] = {{1, 1}, {9, 9}, {101, 11}, {356, 266}};
    for (const auto& [col, row] : cases) {
        TJGdata store;
        test::AddTriangle(store, Where{0, 0, col}, 0, 0, 4, 0, 0, 3);
        const AreaRunResult r = RunAreas(store, AreaChoices{});
        EXPECT_EQ(At(r.byColour, 1, row), "6.000") << col;
        EXPECT_EQ(At(r.byColour, 1, 267), "6.000") << col;
    }
}

TEST(RunAreas, ColoursWithoutRowCountEverywhereButSG3) {
    TJGdata store;
    // Colours 0 and 50 have no row in the colour grid. Its total adds only that grid's own rows,
    // so it reads 6.000 while the label and the other grids reach 18.000.
    test::AddTriangle(store, Where{0, 0, 0}, 0, 0, 4, 0, 0, 3);
    test::AddTriangle(store, Where{0, 1, 50}, 0, 0, 4, 0, 0, 3);
    test::AddTriangle(store, Where{0, 2, 2}, 0, 0, 4, 0, 0, 3);
    const AreaRunResult r = RunAreas(store, AreaChoices{});
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：18.000 [mm2]");
    EXPECT_EQ(At(r.byLayer, 1, 289), "18.000");
    EXPECT_EQ(At(r.byGroup, 1, 17), "18.000");
    EXPECT_EQ(At(r.byColour, 1, 2), "6.000");
    EXPECT_EQ(At(r.byColour, 1, 267), "6.000");
}

TEST(RunAreas, SolidColoursGetRowsInFirstOccurrenceOrder) {
    TJGdata store;
    test::AddTriangle(store, Where{0, 0, 10, 255}, 0, 0, 4, 0, 0, 3);
    test::AddLine(store, Where{0, 0, 10, 0x123456}); // not a solid: no row
    test::AddSquare(store, Where{0, 0, 10, 65280}, 2);
    // Repeats the first solid colour: it must add to row 267, giving 6 + 6 = 12, and not open a
    // new row.
    test::AddTriangle(store, Where{0, 0, 10, 255}, 0, 0, 4, 0, 0, 3);
    test::AddCircleSolid(store, Where{0, 0, 10, 0xabcdef0}, test::CircleRecord(1, 1, 0, 0, 100));
    test::AddTwoPointSolid(store, Where{0, 0, 10, 0x777777}); // not counted: no row
    test::AddRing(store, Where{0, 0, 10, -1}, 2, 1, 0, 2 * kPi, 1, true);
    const AreaRunResult r = RunAreas(store, AreaChoices{});
    // 267 rows come before the solid colours, then four distinct colours and the total: 267 + 4 +
    // 1 = 272.
    ASSERT_EQ(r.byColour.RowCount(), 272);
    EXPECT_EQ(At(r.byColour, 0, 267), "0000FF");
    EXPECT_EQ(At(r.byColour, 0, 268), "00FF00");
    // Labels are upper-case hexadecimal, padded to six digits but not cut to six. This colour
    // needs seven, and -1 below reads as its unsigned 32-bit pattern, FFFFFFFF.
    EXPECT_EQ(At(r.byColour, 0, 269), "ABCDEF0");
    EXPECT_EQ(At(r.byColour, 0, 270), "FFFFFFFF");
    EXPECT_EQ(At(r.byColour, 0, 271), "合計[mm2]");
    EXPECT_EQ(At(r.byColour, 1, 267), "12.000");
    EXPECT_EQ(At(r.byColour, 2, 268), "4.000");
    EXPECT_EQ(At(r.byColour, 3, 269), "3.142");
    EXPECT_EQ(At(r.byColour, 7, 270), "9.425");
    // The total row adds each kind's column separately, so the square, circle and ring do not
    // enter this 12.000.
    EXPECT_EQ(At(r.byColour, 1, 271), "12.000");
    // Row 10 ("線色10") never receives a value.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(At(r.byColour, c, 10), "0.000");
}

TEST(RunAreas, ThousandsOfSolidColoursKeepTheirOrderAndSumsAcrossAStop) {
    // Colours that differ in the high byte only, in the low byte only, and
    // negative ones, each met twice (the second time in the reverse order),
    // so that the look-up of a colour's row is filled far past its first
    // size; the stop falls inside the first round.
    std::vector<std::int32_t> colours;
    for (std::int32_t k = 0; k < 256; ++k) {
        // The shift is done unsigned because from k = 128 on it reaches the sign bit; the cast
        // back then gives a negative colour.
        colours.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(k) << 24));
        colours.push_back(k + 1);
        colours.push_back(-k - 2);
        colours.push_back(k * 0x10101 + 0x800000);
    }
    // The 1024 colours forwards and then backwards make 2048 entries, so entry k of the first half
    // has colour k, which the checks by row rely on.
    std::vector<std::int32_t> order = colours;
    order.insert(order.end(), colours.rbegin(), colours.rend());
    TJGdata store;
    for (const std::int32_t colour : order)
        test::AddTriangleOfArea(store, Where{0, 0, 10, colour}, 1);
    Recorder rec;
    // Entry 800 lies before the second round starts at 1024, so no colour is counted twice and a
    // row holds either 1 or 0.
    rec.stopAtCheck = 8; // before entry 800
    const AreaRunResult stopped = RunAreas(store, AreaChoices{}, &rec);
    const AreaRunResult whole = RunAreas(store, AreaChoices{});

    // Every colour of the list is distinct: one row each, in the order of
    // the first round, whether the run stopped or not.
    const auto rows = static_cast<std::int32_t>(colours.size());
    // The stopped run has as many rows as the whole one, because colours are gathered from all
    // entries before any area is counted.
    ASSERT_EQ(stopped.byColour.RowCount(), kFirstSolidColourRow + rows + 1);
    ASSERT_EQ(whole.byColour.RowCount(), kFirstSolidColourRow + rows + 1);
    // The number to count covers the full store even when the run stops early, so comparing it
    // with solidsCounted tells a partial result from a complete one.
    EXPECT_EQ(stopped.solidsToCount, 2 * rows);
    EXPECT_EQ(stopped.solidsCounted, 800);
    for (std::int32_t k = 0; k < rows; ++k) {
        const std::int32_t row = kFirstSolidColourRow + k;
        const std::string label = Utf8(SolidColourLabel(colours[static_cast<std::size_t>(k)]));
        EXPECT_EQ(At(stopped.byColour, 0, row), label);
        EXPECT_EQ(At(whole.byColour, 0, row), label);
        EXPECT_EQ(At(stopped.byColour, 1, row), k < 800 ? "1.000" : "0.000") << k;
        EXPECT_EQ(At(whole.byColour, 1, row), "2.000") << k;
    }
    EXPECT_EQ(At(stopped.byColour, 1, kFirstSolidColourRow + rows), "800.000");
    EXPECT_EQ(At(whole.byColour, 1, kFirstSolidColourRow + rows), "2048.000");
}

TEST(RunAreas, DecimalsShapeEveryNumber) {
    TJGdata store;
    test::AddTriangleOfArea(store, Where{}, 12.5);
    // 12.5 is a tie at 0 decimals and goes up to 13; the text then has no decimal point at all,
    // and neither does an empty cell.
    const AreaRunResult d0 = RunAreas(store, Choose(Sums, Mm, RoundHalf, 0));
    EXPECT_EQ(Label(d0, 1), "三角形ソリッド面積：13 [mm2]");
    EXPECT_EQ(At(d0.byLayer, 1, 1), "13");
    EXPECT_EQ(At(d0.byLayer, 2, 1), "0");
    const AreaRunResult d8 = RunAreas(store, Choose(Sums, Mm, RoundHalf, 8));
    EXPECT_EQ(Label(d8, 1), "三角形ソリッド面積：12.50000000 [mm2]");
    EXPECT_EQ(At(d8.byGroup, 2, 1), "0.00000000");
}

TEST(RunAreas, CellSumsPassThroughFifteenDigitTexts) {
    // The cells keep 15 significant digits (12345678.1234568); the kind
    // total keeps the whole double, but a value is shown as the decimal of
    // its 15 digits, so it reads the same.
    TJGdata store;
    test::AddTriangleOfArea(store, Where{}, 12345678.123456789);
    const AreaRunResult r = RunAreas(store, Choose(Sums, Mm, RoundHalf, 8));
    // Eight digits before the point leave seven of the fifteen for the decimals, so the eighth
    // decimal is a padding zero.
    EXPECT_EQ(At(r.byLayer, 1, 1), "12345678.12345680");
    EXPECT_EQ(At(r.byColour, 1, 1), "12345678.12345680");
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：12345678.12345680 [mm2]");
}

TEST(RunAreas, NegativeZeroIsNeverShown) {
    // An outside-of-circle solid swept by exactly pi is -pi/2 r^2; with r 0.01
    // that rounds to zero from below.
    TJGdata store;
    // The area is -pi/2 * 0.0001 = -0.000157, which at three decimals is zero and must lose its
    // minus sign.
    test::AddCircleSolid(store, Where{0, 0, 3}, test::CircleRecord(0.01, 1, 0, kPi, -1));
    // The two policies round at different moments, before and after adding, so the sign has to be
    // dropped on both paths.
    for (const RoundingPolicy policy : {Sums, EachValue}) {
        const AreaRunResult r = RunAreas(store, Choose(policy, Mm, RoundHalf, 3));
        EXPECT_EQ(Label(r, 6), "円外側ソリッド面積：0.000 [mm2]");
        EXPECT_EQ(At(r.byLayer, 6, 1), "0.000");
        EXPECT_EQ(At(r.byLayer, 6, 17), "0.000");
        EXPECT_EQ(At(r.byLayer, 6, 289), "0.000");
        EXPECT_EQ(At(r.byGroup, 6, 1), "0.000");
        EXPECT_EQ(At(r.byColour, 6, 3), "0.000");
        EXPECT_EQ(At(r.byColour, 6, 267), "0.000");
    }
    // A larger negative value keeps its sign.
    TJGdata big;
    test::AddCircleSolid(big, Where{0, 0, 3}, test::CircleRecord(1, 1, 0, kPi, -1));
    EXPECT_EQ(Label(RunAreas(big, AreaChoices{}), 6), "円外側ソリッド面積：-1.571 [mm2]");
}

TEST(RunAreas, ProgressBeforeEveryHundredthEntry) {
    TJGdata store;
    // Triangles and lines alternate, giving 250 entries but only 125 areas. This shows that
    // progress counts entries of any type.
    for (int i = 0; i < 250; ++i) {
        if (i % 2 == 0)
            test::AddTriangleOfArea(store, Where{}, 1);
        else
            test::AddLine(store, Where{});
    }
    Recorder rec;
    const AreaRunResult r = RunAreas(store, AreaChoices{}, &rec);
    EXPECT_EQ(rec.progress, (std::vector<AreaRunProgress>{{Stage::Started, 0, 250},
                                                          {Stage::AtEntry, 0, 250},
                                                          {Stage::AtEntry, 100, 250},
                                                          {Stage::AtEntry, 200, 250},
                                                          {Stage::Done, 250, 250}}));
    // One stop check goes with each AtEntry report, before entries 0, 100 and 200; Started and
    // Done have none.
    EXPECT_EQ(rec.checks, 3);
    EXPECT_EQ(At(r.byLayer, 1, 1), "125.000");
}

TEST(RunAreas, StopBeforeTheFirstEntryCountsNothing) {
    TJGdata store;
    test::AddTriangle(store, Where{0, 0, 10, 255}, 0, 0, 4, 0, 0, 3);
    test::AddSquare(store, Where{0, 0, 2}, 2);
    Recorder rec;
    // Check 0 comes before entry 0, so even the first solid is left out.
    rec.stopAtCheck = 0;
    const AreaRunResult r = RunAreas(store, AreaChoices{}, &rec);
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：0.000 [mm2]");
    EXPECT_EQ(Label(r, 2), "四角形ソリッド面積：0.000 [mm2]");
    EXPECT_EQ(At(r.byColour, 0, 267), "0000FF"); // the colour rows are gathered first
    EXPECT_EQ(At(r.byColour, 1, 267), "0.000");
    EXPECT_EQ(At(r.byColour, 1, 268), "0.000");
    // A stopped run still ends with Done, so an observer can rely on that stage for finishing up.
    EXPECT_EQ(rec.progress.back().stage, Stage::Done);
    EXPECT_EQ(r.solidsCounted, 0);
    EXPECT_EQ(r.solidsToCount, 2);
}

TEST(RunAreas, StopLaterKeepsWhatWasCounted) {
    TJGdata store;
    for (int i = 0; i < 250; ++i)
        test::AddTriangleOfArea(store, Where{}, 1);
    Recorder rec;
    // Entries 0 to 99 are already counted when check 1 answers true, and the totals are then built
    // from those 100 triangles of area 1.
    rec.stopAtCheck = 1; // before entry 100
    const AreaRunResult r = RunAreas(store, AreaChoices{}, &rec);
    EXPECT_EQ(Label(r, 1), "三角形ソリッド面積：100.000 [mm2]");
    EXPECT_EQ(At(r.byLayer, 1, 289), "100.000");
    EXPECT_EQ(At(r.byGroup, 1, 17), "100.000");
    EXPECT_EQ(rec.progress.back().stage, Stage::Done);
    EXPECT_EQ(r.solidsCounted, 100);
    EXPECT_EQ(r.solidsToCount, 250);
    // Not stopped, the run counts every one.
    const AreaRunResult whole = RunAreas(store, AreaChoices{});
    EXPECT_EQ(whole.solidsCounted, 250);
    EXPECT_EQ(whole.solidsToCount, 250);
}

TEST(RunAreas, RerunRebuildsTheColourRows) {
    TJGdata store;
    test::AddTriangle(store, Where{0, 0, 10, 255}, 0, 0, 4, 0, 0, 3);
    const AreaRunResult first = RunAreas(store, AreaChoices{});
    // The second run differs in unit, so its captions prove that the grid was made anew. Its row
    // count must again be 267 + 1 + 1 = 269; a colour row carried over from the first run would
    // make it 270.
    const AreaRunResult second = RunAreas(store, Choose(Sums, M, RoundHalf, 3));
    EXPECT_EQ(first.byColour.RowCount(), 269);
    EXPECT_EQ(second.byColour.RowCount(), 269);
    EXPECT_EQ(At(second.byColour, 0, 268), "合計[㎡]");
}

} // namespace
} // namespace sa
