// The area sheet worked out on several threads: the same rows, texts and
// grid for any number of them, the grid built row by row the same as the
// grid of the sheet, and a stop leaving the work.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "area_sheet.h"
#include "store_builder.h"
#include "tjgdata.h"

namespace sa {
namespace {

using test::AddCircleSolid;
using test::AddRing;
using test::AddTriangle;
using test::Append;
using test::CircleRecord;
using test::Where;

// Solids enough for many stretches of work, spread over layers unevenly
// (a layer of a few, layers of thousands), with room names among them.
void BigPlan(TJGdata& store, int solids) {
    // The fixed seed repeats the same engine values on each call, so a failing row number can be
    // found again in the next run of the same build.
    std::mt19937 rng(5);
    auto uniform = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    for (int k = 0; k < solids; ++k) {
        // Of 12000 solids the 124 with k a multiple of 97 go to group 15, about eight to a layer.
        // The rest split over groups 0 to 2, and as rng() % 1 is 0, the third in group 0 share
        // layer 0: some 4000 solids against about 250 in a layer of groups 1 and 2.
        const int g = k % 97 == 0 ? 15 : static_cast<int>(rng() % 3);
        const Where at{g, static_cast<int>(rng() % (g == 0 ? 1 : 16)), 1, 0};
        const double x = uniform(-50000, 50000), y = uniform(-50000, 50000), s = uniform(1, 3000);
        switch (rng() % 4) {
        case 0:
            AddTriangle(store, at, x, y, x + s, y, x + s / 3, y + s);
            break;
        case 1: {
            TJwwEntSld4 q;
            q.x1 = x, q.y1 = y, q.x2 = x + s, q.y2 = y, q.x3 = x + s, q.y3 = y + s / 2;
            q.x4 = x + uniform(-9, 9), q.y4 = y + s / 2;
            Append(store, kKindSolid4, store.EntSld4, store.EntSld4N, q, at);
            break;
        }
        case 2: {
            // C++ leaves the order in which these arguments draw from rng open, so another
            // compiler may build a different plan. The tests compare results within one run only,
            // never against stored numbers.
            TJwwEntSldC c = CircleRecord(s, rng() % 2 ? 1 : 0.5, uniform(0, 6), uniform(0.1, 6.3),
                                         rng() % 2 ? 100 : 0);
            c.cx = x, c.cy = y;
            AddCircleSolid(store, at, c);
            break;
        }
        default:
            // AddRing takes no centre, so x and y go unused here and the rings all lie on one
            // centre.
            AddRing(store, at, s, 1, 0, 2 * std::numbers::pi, s / 2, rng() % 2 == 0);
            break;
        }
        // The point (s/4, s/8) from the corner lies inside the triangle, whose edges at that
        // height are at s/24 and 11s/12. The number k makes each text unique, so a name given to
        // the wrong row shows up.
        if (k % 3 == 0) {
            TJwwEntText t;
            t.x1 = x + s / 4, t.y1 = y + s / 8;
            t.st = u"室" + IntToText(k);
            Append(store, kKindText, store.EntText, store.EntTextN, t, Where{});
        }
    }
}

// A failed ASSERT leaves only this helper; the calling test goes on with its next check.
void ExpectSameGrid(const ResultGrid& a, const ResultGrid& b, int threads) {
    ASSERT_EQ(a.RowCount(), b.RowCount()) << threads << " threads";
    ASSERT_EQ(a.ColCount(), b.ColCount());
    for (std::int32_t r = 0; r < a.RowCount(); ++r) {
        ASSERT_EQ(a.Key(r), b.Key(r)) << "row " << r << ", " << threads << " threads";
        for (std::int32_t c = 0; c < a.ColCount(); ++c)
            ASSERT_EQ(a.Cell(c, r), b.Cell(c, r)) << "row " << r << ", " << threads << " threads";
    }
}

TEST(SheetThreads, SameSheetForAnyNumberOfThreads) {
    TJGdata store;
    BigPlan(store, 12000);
    AreaChoices choices;
    choices.unit = AreaUnit::SquareMetres;
    choices.divisions = 64;
    const AreaSheet one = BuildAreaSheet(store, choices, {1, nullptr});
    // Keeps the comparisons below from passing on an empty or short sheet; more rows than solids
    // means that other kinds of row are present too.
    ASSERT_GT(one.rows.size(), 12000u);
    const ResultGrid oneGrid = AreaSheetGrid(one, 1);
    int named = 0;
    for (const SheetRow& row : one.rows)
        named += row.kind == SheetRowKind::Solid && !row.name.empty();
    EXPECT_GT(named, 1000);
    // One thread is run again as well, which shows a result that changes from run to run without
    // any threading.
    for (const int threads : {1, 2, 3, 8}) {
        const AreaSheet sheet = BuildAreaSheet(store, choices, {threads, nullptr});
        ASSERT_EQ(sheet.rows.size(), one.rows.size());
        for (std::size_t k = 0; k < sheet.rows.size(); ++k) {
            const SheetRow& a = sheet.rows[k];
            const SheetRow& b = one.rows[k];
            // Areas are compared as shown text and dimension lines by their number only, so a
            // difference in the lines themselves passes here.
            ASSERT_TRUE(a.kind == b.kind && a.key == b.key && a.mark == b.mark &&
                        a.entry.yn == b.entry.yn && a.entry.no == b.entry.no && a.name == b.name &&
                        a.formula == b.formula && a.handFormula == b.handFormula &&
                        a.area.ToText() == b.area.ToText() &&
                        a.dimensionLines.size() == b.dimensionLines.size())
                << "row " << k << ", " << threads << " threads";
        }
        ExpectSameGrid(AreaSheetGrid(sheet, threads), oneGrid, threads);
        ExpectSameGrid(BuildAreaSheetGrid(store, choices, {threads, nullptr}), oneGrid, threads);
    }
}

TEST(SheetThreads, StopLeavesTheWork) {
    TJGdata store;
    BigPlan(store, 9000);
    AreaChoices choices;
    // Set before the work starts, so the outcome does not depend on timing; a stop arriving midway
    // is not covered.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(BuildAreaSheet(store, choices, {3, &stop}).rows.empty());
    const ResultGrid grid = BuildAreaSheetGrid(store, choices, {3, &stop});
    ExpectSameGrid(grid, AreaSheetGrid(AreaSheet{}), 3);
    // Not stopped, the same store gives its whole sheet.
    const std::atomic<bool> go{false};
    EXPECT_EQ(BuildAreaSheetGrid(store, choices, {3, &go}).RowCount(),
              AreaSheetGrid(BuildAreaSheet(store, choices)).RowCount());
}

// Copies share their texts until written; a write changes only its own grid.
TEST(SheetThreads, GridCopiesStayApart) {
    ResultGrid a(2, 3);
    a.SetCell(1, 1, u"x");
    ResultGrid b = a;
    b.SetCell(1, 1, u"y");
    b.SetKey(2, RowKey::Layer(1, 2));
    ResultGrid c = b;
    // Cutting c to one row must leave b, which it was copied from, with its three rows.
    c.SetRowCount(1);
    EXPECT_EQ(a.Cell(1, 1), u"x");
    EXPECT_EQ(b.Cell(1, 1), u"y");
    EXPECT_EQ(a.Key(2), RowKey());
    EXPECT_EQ(b.Key(2), RowKey::Layer(1, 2));
    EXPECT_EQ(b.RowCount(), 3);
    EXPECT_EQ(c.RowCount(), 1);
    ResultGrid moved = std::move(c);
    // After the cut only row 0 is left, and the "y" was in row 1, so the cell read back is empty.
    c = moved; // a moved-from grid takes a new value
    EXPECT_EQ(c.Cell(1, 0), Text());
}

} // namespace
} // namespace sa
