// The row of one solid: which formula each shape gets, the numbers it shows,
// the area worked from them, the degenerate figures and the dimension lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "codepage.h"
#include "counted_solid.h"
#include "sheet_figure.h"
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

constexpr double kPi = std::numbers::pi;

// Takes the corners as x, y pairs in order round the figure. The vector must hold eight numbers,
// as the indexing is not checked.
void AddQuad(TJGdata& store, std::vector<double> c) {
    TJwwEntSld4 q;
    q.x1 = c[0], q.y1 = c[1], q.x2 = c[2], q.y2 = c[3];
    q.x3 = c[4], q.y3 = c[5], q.x4 = c[6], q.y4 = c[7];
    Append(store, kKindSolid4, store.EntSld4, store.EntSld4N, q, Where{});
}

// A rectangle w × h turned by angle about the origin.
std::vector<double> TurnedRectangle(double w, double h, double angle) {
    // The corners run from the origin along w, then h. For 3000 × 2000 at 30° they are (0, 0),
    // (2598.1, 1500), (1598.1, 3232.1) and (-1000, 1732.1), so no side is parallel to an axis.
    const double c = std::cos(angle), s = std::sin(angle);
    return {0, 0, w * c, w * s, w * c - h * s, w * s + h * c, -h * s, h * c};
}

SheetFigure Only(const TJGdata& store, double scale, bool metres, int decimals,
                 RoundingMode mode = RoundingMode::RoundHalf) {
    SheetNumbers numbers;
    numbers.metres = metres;
    numbers.rounding = Rounding(mode, decimals);
    // Matters only for rows without a hand formula, whose area comes from the run. The test that
    // compares with CountedSolidArea has to pass the same 3600.
    numbers.divisions = 3600;
    return WorkSheetFigure(store, store.EntNo[0], scale, numbers);
}

struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*add)(TJGdata&);
    bool metres;
    int decimals;
    RoundingMode mode;
    const char* formula;
    const char* area;
    // True where the area follows from the numbers in the formula, false where the row only
    // describes the shape, with a leading ※, and shows the run's area. The quarter ring is such a
    // row: (4 - 1) × π ÷ 4 = 2.356.
    bool hand;
};

// All lengths are real millimetres, since the test uses scale 1. Where there is a hand formula,
// the expected area is worked from the rounded numbers it shows and not from the exact figure, so
// that a reader with a calculator gets the same result.
const Case kCases[] = {
    {"rectangle",
     [](TJGdata& s) {
         AddQuad(s, {0, 0, 4000, 0, 4000, 3000, 0, 3000});
     },
     true, 3, RoundingMode::RoundHalf, "4.000 × 3.000", "12.000", true},
    {"rectangle turned by 30°",
     [](TJGdata& s) { AddQuad(s, TurnedRectangle(3000, 2000, kPi / 6)); }, true, 3,
     RoundingMode::RoundHalf, "3.000 × 2.000", "6.000", true},
    // Its true area is 12.002: three lengths each rounded to the millimetre
    // move a 三斜 product by a few thousandths.
    {"a corner 1 mm off is no rectangle",
     [](TJGdata& s) {
         // The diagonal is 5000.6 mm, shown as 5.001, and the heights 2400.5 and 2399.7 become
         // 2.401 and 2.400. Then 5.001 × 4.801 ÷ 2 = 12.0049, which rounds to 12.005.
         AddQuad(s, {0, 0, 4000, 0, 4000, 3001, 0, 3000});
     },
     true, 3, RoundingMode::RoundHalf, "5.001 × (2.401 + 2.400) ÷ 2", "12.005", true},
    // 1.001 × 1.5 is 1.5015 exactly (as a double it lies below): 四捨五入 up.
    {"exact product",
     [](TJGdata& s) {
         AddQuad(s, {0, 0, 1001, 0, 1001, 1500, 0, 1500});
     },
     true, 3, RoundingMode::RoundHalf, "1.001 × 1.500", "1.502", true},
    {"half a millimetre squared, 四捨五入",
     [](TJGdata& s) { AddTriangle(s, {}, 0, 0, 1001, 0, 1001, 1); }, false, 0,
     RoundingMode::RoundHalf, "1001 × 1 ÷ 2", "501", true},
    {"half a millimetre squared, 切り捨て",
     [](TJGdata& s) { AddTriangle(s, {}, 0, 0, 1001, 0, 1001, 1); }, false, 0,
     RoundingMode::Truncate, "1001 × 1 ÷ 2", "500", true},
    {"flat triangle", [](TJGdata& s) { AddTriangle(s, {}, 0, 0, 1000, 0, 2000, 0); }, true, 3,
     RoundingMode::RoundHalf, "2.000 × 0.000 ÷ 2", "0.000", true},
    {"flat quadrilateral",
     [](TJGdata& s) {
         // All corners lie on one line, so both diagonals are 2000 long and both heights zero. The
         // row must still show a formula and a zero area.
         AddQuad(s, {0, 0, 1000, 0, 2000, 0, 3000, 0});
     },
     true, 3, RoundingMode::RoundHalf, "2.000 × (0.000 + 0.000) ÷ 2", "0.000", true},
    {"circle of no radius",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(0, 1, 0, 2 * kPi, 100)); }, true, 3,
     RoundingMode::RoundHalf, "0.000 × 0.000 × π", "0.000", true},
    // 4 × π × 57.296 ÷ 360 = 2.0000...
    {"sector of one radian",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(2000, 1, 0, 1, 0)); }, true, 3,
     RoundingMode::RoundHalf, "2.000 × 2.000 × π × 57.296 ÷ 360", "2.000", true},
    {"sector of no angle",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(2000, 1, 0, 0, 0)); }, true, 3,
     RoundingMode::RoundHalf, "2.000 × 2.000 × π × 0 ÷ 360", "0.000", true},
    {"outside of a quarter circle",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(2000, 1, 0, kPi / 2, -1)); }, true, 3,
     RoundingMode::RoundHalf, "※円外 r=2.000 θ=90°", "0.858", false},
    {"quarter of a ring", [](TJGdata& s) { AddRing(s, {}, 2000, 1, 0, kPi / 2, 1000); }, true, 3,
     RoundingMode::RoundHalf, "※円環 R=2.000 r=1.000 θ=90°", "2.356", false},
    {"ring of no sweep", [](TJGdata& s) { AddRing(s, {}, 2000, 1, 0, 0, 1000); }, true, 3,
     RoundingMode::RoundHalf, "※円環 R=2.000 r=1.000 θ=0°", "0.000", false},
    {"whole ring, inner radius given larger",
     [](TJGdata& s) { AddRing(s, {}, 1000, 1, 0, 2 * kPi, 2000); }, true, 3,
     RoundingMode::RoundHalf, "(2.000 × 2.000 − 1.000 × 1.000) × π", "9.425", true},
    {"elliptical sector",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(2000, 0.5, 0, kPi / 2, 0)); }, true, 3,
     RoundingMode::RoundHalf, "※楕円扇形 a=2.000 b=1.000 θ=90°", "1.571", false},
    {"elliptical segment",
     [](TJGdata& s) { AddCircleSolid(s, {}, CircleRecord(2000, 0.5, 0, kPi, 5)); }, true, 3,
     RoundingMode::RoundHalf, "※楕円弓形 a=2.000 b=1.000 θ=180°", "3.142", false},
    {"whole elliptical ring of the same width",
     [](TJGdata& s) { AddRing(s, {}, 2000, 0.5, 0, 0, 1500, true); }, true, 3,
     RoundingMode::RoundHalf, "※楕円環 a=2.000 b=1.000 内a=1.500 内b=0.500 θ=360°", "3.927", false},
};

TEST(SheetFigure, FormulaAndAreaByShape) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, because Only always reads the first entity.
        TJGdata store;
        c.add(store);
        const SheetFigure f = Only(store, 1, c.metres, c.decimals, c.mode);
        EXPECT_EQ(EncodeUtf8(f.formula), c.formula);
        EXPECT_EQ(EncodeUtf8(f.area.ToText()), c.area);
        EXPECT_EQ(f.handFormula, c.hand);
    }
}

// A row without a hand formula shows the run's area of the solid.
TEST(SheetFigure, NoHandFormulaShowsTheRunsArea) {
    TJGdata store;
    AddCircleSolid(store, {}, CircleRecord(20, 0.5, 0.3, 2, 0));
    // A radius of 20 at scale 100 is 2000 mm. The flattening of 0.5 is what rules out a hand
    // formula for this sector.
    const SheetFigure f = Only(store, 100, false, 3);
    EXPECT_FALSE(f.handFormula);
    EXPECT_EQ(f.area, Rounding(RoundingMode::RoundHalf, 3)
                          .Round(CountedSolidArea(store, store.EntNo[0], 3600, 100)));
}

// Direction counts: a line with its ends swapped does not match. The small tolerance is there
// because the feet of the heights are calculated points.
bool SameLine(const SheetLine& l, double x1, double y1, double x2, double y2) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return near(l.from.x, x1) && near(l.from.y, y1) && near(l.to.x, x2) && near(l.to.y, y2);
}

// The lines are in the file's coordinates: paper size at 1:100 here.
TEST(SheetFigure, DimensionLinesOfTriangleAndQuadrilateral) {
    TJGdata triangle;
    AddTriangle(triangle, {}, 0, 0, 40, 0, 20, 30); // base the side 0-40
    SheetFigure f = Only(triangle, 100, true, 3);
    EXPECT_EQ(EncodeUtf8(f.formula), "4.000 × 3.000 ÷ 2");
    ASSERT_EQ(f.dimensionLines.size(), 2u);
    EXPECT_TRUE(SameLine(f.dimensionLines[0], 0, 0, 40, 0));
    // The height runs from the apex to its foot on the base, 30 units or 3.000 m.
    EXPECT_TRUE(SameLine(f.dimensionLines[1], 20, 30, 20, 0));

    TJGdata kite; // convex: both diagonals inside, the longer (1-3) taken
    // Diagonal 1-3 is 60 long and 2-4 only 30. Corners 2 and 4 stand 10 and 20 away from the
    // longer one, which gives the 1.000 and 2.000 below, in that order.
    AddQuad(kite, {0, 0, 20, -10, 60, 0, 20, 20});
    f = Only(kite, 100, true, 3);
    EXPECT_EQ(EncodeUtf8(f.formula), "6.000 × (1.000 + 2.000) ÷ 2");
    ASSERT_EQ(f.dimensionLines.size(), 3u);
    EXPECT_TRUE(SameLine(f.dimensionLines[0], 0, 0, 60, 0));
    EXPECT_TRUE(SameLine(f.dimensionLines[1], 20, -10, 20, 0));
    EXPECT_TRUE(SameLine(f.dimensionLines[2], 20, 20, 20, 0));

    // Convex, the longer diagonal 1-3 with the foot of corner 2 beyond corner
    // 1: the shorter 2-4, on which both heights stand, is taken.
    TJGdata leaning;
    // Corner 2 has its foot on diagonal 1-3 at x = -2, outside the span from 0 to 100. Diagonal
    // 2-4 is √(62² + 70²) = 93.51 long. Corner 3 stands 69.73 from it and corner 1 stands 5.13,
    // and the formula lists them in that order.
    AddQuad(leaning, {0, 0, -2, 10, 100, 0, 60, -60});
    f = Only(leaning, 100, true, 3);
    EXPECT_EQ(EncodeUtf8(f.formula), "9.351 × (6.973 + 0.513) ÷ 2");
    ASSERT_EQ(f.dimensionLines.size(), 3u);
    EXPECT_TRUE(SameLine(f.dimensionLines[0], -2, 10, 60, -60));

    TJGdata dart; // concave at corner 2: only the diagonal 2-4 lies inside
    // Diagonal 1-3 is longer, 40 against 30, but runs outside the notch at (120, 10). Corners 1
    // and 3 are each 20 from the line of 2-4. Their feet at (120, 0) lie beyond corner 2, which is
    // accepted here because the other diagonal cannot be used.
    AddQuad(dart, {100, 0, 120, 10, 140, 0, 120, 40});
    f = Only(dart, 100, true, 3);
    EXPECT_EQ(EncodeUtf8(f.formula), "3.000 × (2.000 + 2.000) ÷ 2");
    ASSERT_EQ(f.dimensionLines.size(), 3u);
    EXPECT_TRUE(SameLine(f.dimensionLines[0], 120, 10, 120, 40));

    TJGdata rectangle; // no 三斜, no lines
    AddQuad(rectangle, {0, 0, 40, 0, 40, 30, 0, 30});
    // Width times height needs no diagonal or height drawn into the figure.
    EXPECT_TRUE(Only(rectangle, 100, true, 3).dimensionLines.empty());
    TJGdata flat;
    AddTriangle(flat, {}, 0, 0, 10, 0, 20, 0);
    // The flat triangle still gets a formula, as the table above shows, but with a height of zero
    // there is nothing to draw.
    EXPECT_TRUE(Only(flat, 100, true, 3).dimensionLines.empty());
}

} // namespace
} // namespace sa
