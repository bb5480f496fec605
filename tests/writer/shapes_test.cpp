// Shape emitters: the lines of each figure and the degenerate figures they
// drop at the tolerance boundaries.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "tjgwriter.h"
#include "writer_inspector.h"

namespace sa {
namespace {

// One row of a case table. The call may use several emitters on the same writer, and expect is the
// whole buffer afterwards, so an empty list means that every call in the row was dropped.
struct ShapeCase {
    const char* name;
    std::function<void(TJGwriter&)> call;
    Lines expect;
};

// A new writer for each row keeps lines and attributes of one case out of the next. A mismatch
// prints the row's name and the remaining rows still run.
void RunCases(const std::vector<ShapeCase>& cases) {
    for (const auto& c : cases) {
        TJGwriter g;
        c.call(g);
        EXPECT_EQ(TakeLines(g), c.expect) << c.name;
    }
}

// The first double above 1e-10, the smallest value that a strict comparison with the tolerance
// lets through. Written with 15 significant digits it still reads 1E-10.
const double kAboveEps = std::nextafter(1e-10, 1.0);

// The boundary itself differs by figure: a line exactly 1e-10 long is written, while a radius or
// an arc ratio of exactly 1e-10 is dropped. A ratio counts by its magnitude, so -0.5 passes; a
// radius counts with its sign, so -5 does not.
TEST(ShapeEmitters, RejectDegenerateFiguresAtTheTolerance) {
    RunCases({
        {"line 5e-11 long", [](TJGwriter& g) { g.S_Line(0, 0, 5e-11, 0); }, {}},
        {"line 2e-10 long", [](TJGwriter& g) { g.S_Line(0, 0, 2e-10, 0); }, {"0 0 2E-10 0"}},
        {"line 1e-10 long", [](TJGwriter& g) { g.S_Line(0, 7, 1e-10, 7); }, {"0 7 1E-10 7"}},
        {"line apart in y only", [](TJGwriter& g) { g.S_Line(1, 1, 1, 1.5); }, {"1 1 1 1.5"}},
        {"circle r = 1e-10", [](TJGwriter& g) { g.S_Circle(0, 0, 1e-10); }, {}},
        {"circle r just above 1e-10",
         [](TJGwriter& g) { g.S_Circle(0, 0, kAboveEps); },
         {"ci 0 0 1E-10"}},
        {"circle r = 5e-11", [](TJGwriter& g) { g.S_Circle(0, 0, 5e-11); }, {}},
        {"circle negative r", [](TJGwriter& g) { g.S_Circle(0, 0, -5); }, {}},
        {"circle", [](TJGwriter& g) { g.S_Circle(1.25, -2, 3); }, {"ci 1.25 -2 3"}},
        {"arc ratio 0", [](TJGwriter& g) { g.S_Arc(0, 0, 5, 0, 1, 0, 0); }, {}},
        {"arc ratio 1e-10", [](TJGwriter& g) { g.S_Arc(0, 0, 5, 0, 1, 1e-10, 0); }, {}},
        {"arc ratio -0.5",
         [](TJGwriter& g) { g.S_Arc(0, 0, 5, 0, 1, -0.5, 0.25); },
         {"ci 0 0 5 0 1 -0.5 0.25"}},
        {"arc r = 1e-10", [](TJGwriter& g) { g.S_Arc(0, 0, 1e-10, 0, 1, 1, 0); }, {}},
        {"solid2 coinciding", [](TJGwriter& g) { g.S_Solid2(1, 1, 1 + 5e-11, 1 - 5e-11); }, {}},
        {"solid2", [](TJGwriter& g) { g.S_Solid2(1, 1, 2, 2); }, {"sl 1 1 2 2"}},
        {"solid3 p3 on p1", [](TJGwriter& g) { g.S_Solid3(0, 0, 5, 5, 0, 0); }, {}},
        {"solid3 p2 on p3", [](TJGwriter& g) { g.S_Solid3(0, 0, 5, 5, 5, 5); }, {}},
        {"solid3", [](TJGwriter& g) { g.S_Solid3(0, 0, 5, 0, 0, 5); }, {"sl 0 0 5 0 0 5"}},
        {"sc codes",
         [](TJGwriter& g) {
             // Seven calls give four lines: 1, 99 and 101 are dropped, while -1 passes although it
             // lies below the others.
             for (int cod : {0, 5, 100, -1, 1, 99, 101})
                 g.S_SolidC(1, 2, 3, 0.5, 0.1, 0.2, 1.5, cod);
         },
         {"sc 1 2 3 0.5 0.1 0.2 1.5 0", "sc 1 2 3 0.5 0.1 0.2 1.5 5",
          "sc 1 2 3 0.5 0.1 0.2 1.5 100", "sc 1 2 3 0.5 0.1 0.2 1.5 -1"}},
        {"sc zero ratio or radius",
         [](TJGwriter& g) {
             // The first call has the ratio at the tolerance, the second the radius; either alone
             // is enough to drop the figure.
             g.S_SolidC(1, 2, 3, 1e-10, 0, 0, 1, 100);
             g.S_SolidC(1, 2, 1e-10, 1, 0, 0, 1, 100);
         },
         {}},
        {"se codes",
         [](TJGwriter& g) {
             // Narrower than sc: 5 and -1, which sc writes, are dropped here.
             for (int cod : {0, 5, 100, -1})
                 g.S_SolidD(0, 0, 1, 1, 0, 0, 6.5, cod);
         },
         {"se 0 0 1 1 0 0 6.5 0", "se 0 0 1 1 0 0 6.5 100"}},
        {"rings",
         [](TJGwriter& g) {
             // The inner radius must be above the tolerance and below the outer one by more than
             // the tolerance. For outer 2, a gap of 5e-11 is dropped and one of 3e-10 is written
             // as 1.9999999997.
             g.S_SolidO(0, 0, 2, 1, 0, 0, 3, 2);         // inner equals outer
             g.S_SolidO(0, 0, 2, 1, 0, 0, 3, 2 - 5e-11); // within the tolerance
             g.S_SolidO(0, 0, 2, 1, 0, 0, 3, 2 - 3e-10); // clearly inside
             g.S_SolidO(0, 0, 2, 1, 0, 0, 3, 1e-10);     // no inner radius
             g.S_SolidO(0, 0, 2, 0, 0, 0, 3, 1);         // no ratio
             g.S_SolidO(0, 0, 2, 1, 0, 0, 3, 1.5);
             // An inner radius equal to the outer one drops this figure as well; only the next
             // call gives a line.
             g.S_SolidG(0, 0, 2, 1, 0, 0, 3, 2);
             g.S_SolidG(0, 0, 2, 0.5, 0.1, 0.2, 3, 1);
         },
         {"so 0 0 2 1 0 0 3 1.9999999997", "so 0 0 2 1 0 0 3 1.5", "sg 0 0 2 0.5 0.1 0.2 3 1"}},
    });
}

// When neighbouring corners coincide, the other three make a triangle: (0,0), (0,0), (10,10),
// (0,10) becomes "sl 0 0 10 10 0 10". When opposite corners coincide, p1 with p3 or p2 with p4,
// nothing is written. Three corners on one point leave a triangle that is itself degenerate, so
// that gives nothing either. A gap of 2e-10 keeps all four corners.
TEST(ShapeEmitters, Solid4FallsBackToTriangles) {
    // Corners of a unit-ish quadrilateral; each case moves one onto another.
    RunCases({
        {"p2 on p1",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 0, 0, 10, 10, 0, 10); },
         {"sl 0 0 10 10 0 10"}},
        {"p2 within 1e-10 of p1",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 5e-11, -5e-11, 10, 10, 0, 10); },
         {"sl 0 0 10 10 0 10"}},
        {"p3 on p1", [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 0, 0, 0, 10); }, {}},
        {"p4 on p1",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 10, 0, 0); },
         {"sl 0 0 10 0 10 10"}},
        {"p3 on p2",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 0, 0, 10); },
         {"sl 0 0 10 0 0 10"}},
        {"p4 on p2", [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 10, 10, 0); }, {}},
        {"p4 on p3",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 10, 10, 10); },
         {"sl 0 0 10 0 10 10"}},
        {"three corners on one", [](TJGwriter& g) { g.S_Solid4(0, 0, 0, 0, 5, 5, 0, 0); }, {}},
        {"p3 2e-10 from p2",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 2e-10, 0, 10); },
         {"sl 0 0 10 0 10 2E-10 0 10"}},
        {"quadrilateral",
         [](TJGwriter& g) { g.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10); },
         {"sl 0 0 10 0 10 10 0 10"}},
    });
}

TEST(ShapeEmitters, PointsAndMarkers) {
    RunCases({
        {"point", [](TJGwriter& g) { g.S_Ten(1, -2.5); }, {"pt 1 -2.5"}},
        {"marker", [](TJGwriter& g) { g.S_Mark(1, 2, 2.5, 0.5, 7); }, {"pt 1 2 2.5 0.5 7"}},
        {"marker code range",
         [](TJGwriter& g) {
             // 12 and -8 are replaced by -3 instead of dropping the marker; -7 and 11, one step
             // inside them, are written as given.
             g.S_Mark(0, 0, 1, 0, 12);
             g.S_Mark(0, 0, 1, 0, -8);
             g.S_Mark(0, 0, 1, 0, -7);
             g.S_Mark(0, 0, 1, 0, 11);
         },
         {"pt 0 0 1 0 -3", "pt 0 0 1 0 -3", "pt 0 0 1 0 -7", "pt 0 0 1 0 11"}},
        {"marker zero size",
         [](TJGwriter& g) {
             // A size of 0 or -1e-10 becomes 1, while -2e-10 is kept with its sign: the magnitude
             // is what counts.
             g.S_Mark(0, 0, 0, 0, 1);
             g.S_Mark(0, 0, -1e-10, 0, 1);
             g.S_Mark(0, 0, -2e-10, 0, 1);
         },
         {"pt 0 0 1 0 1", "pt 0 0 1 0 1", "pt 0 0 -2E-10 0 1"}},
    });
}

// A text is dropped when it is blank or when both parts of its direction lie within the tolerance;
// one part just above it is enough. Outer blanks and inner quotes of a kept text are written
// unchanged.
TEST(ShapeEmitters, Texts) {
    RunCases({
        {"keywords by code",
         [](TJGwriter& g) {
             // Codes 1 to 9 each choose their own keyword, from cv to c2. 0 and the codes just
             // outside, -1 and 10, give ch.
             for (int no = -1; no <= 10; ++no)
                 g.S_Text(no, 0, 0, 1, 0, u"a");
         },
         {"ch 0 0 1 0 \"a", "ch 0 0 1 0 \"a", "cv 0 0 1 0 \"a", "cs 0 0 1 0 \"a", "cr 0 0 1 0 \"a",
          "co 0 0 1 0 \"a", "cp 0 0 1 0 \"a", "ct 0 0 1 0 \"a", "ck 0 0 1 0 \"a", "cz 0 0 1 0 \"a",
          "c2 0 0 1 0 \"a", "ch 0 0 1 0 \"a"}},
        {"text kept with its blanks",
         [](TJGwriter& g) { g.S_Text(0, 10, 20, 0, 1, u"  A  B \"q\" "); },
         {"ch 10 20 0 1 \"  A  B \"q\" "}},
        {"blank texts",
         [](TJGwriter& g) {
             // Full-width spaces count as blank, just as a space, a tab and the empty text do.
             g.S_Text(0, 0, 0, 1, 0, u"　　");
             g.S_Text(0, 0, 0, 1, 0, u" \t ");
             g.S_Text(0, 0, 0, 1, 0, u"");
         },
         {}},
        {"zero direction", [](TJGwriter& g) { g.S_Text(0, 0, 0, 1e-10, -1e-10, u"a"); }, {}},
        {"direction just above the tolerance",
         [](TJGwriter& g) { g.S_Text(0, 0, 0, 0, kAboveEps, u"a"); },
         {"ch 0 0 0 1E-10 \"a"}},
    });
}

// A dimension is three lines: msg, the line and a cs text. Without a text of its own it shows the
// line's length, 5 for (0,0) to (3,4). If the line or the text direction is degenerate, none of
// the three is written, not even msg.
TEST(ShapeEmitters, Dimensions) {
    RunCases({
        {"length as text",
         [](TJGwriter& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 1, 0, u""); },
         {"msg", "0 0 3 4", "cs 1 2 1 0 \"5"}},
        {"blank text means the length",
         [](TJGwriter& g) { g.S_Dim(0, 0, 1, 1, 0, 0, 0, 1, u" 　"); },
         {"msg", "0 0 1 1", "cs 0 0 0 1 \"1.4142135624"}},
        {"own text kept",
         [](TJGwriter& g) { g.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, u" 10m "); },
         {"msg", "0 0 10 0", "cs 5 1 1 0 \" 10m "}},
        {"text kind does not matter",
         [](TJGwriter& g) {
             // The buffer is emptied after choosing another text kind, so that the expected list
             // holds the dimension alone; its text is still cs.
             g.S_Mjs(5, 0, 0, 0, 0);
             g.StopJwwGaibu();
             g.S_Dim(0, 0, 2, 0, 0, 0, 1, 0, u"x");
         },
         {"msg", "0 0 2 0", "cs 0 0 1 0 \"x"}},
        {"coinciding line ends", [](TJGwriter& g) { g.S_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); }, {}},
        {"zero text direction", [](TJGwriter& g) { g.S_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"x"); }, {}},
    });
}

TEST(ShapeEmitters, Polylines) {
    TJGwriter g;
    g.S_PLine();
    EXPECT_EQ(TakeLines(g), Lines{});
    // A single stored segment is written as a plain line, without the pl and # brackets.
    g.S_PLineSet(0, 0, 1, 0);
    g.S_PLine();
    EXPECT_EQ(TakeLines(g), Lines{"0 0 1 0"});
    // TakeLines empties the command buffer but not the segment list, so these three join the first
    // segment and four are stored.
    g.S_PLineSet(1, 0, 1, 1);
    g.S_PLineSet(1, 1, 1, 1); // degenerate: dropped inside the brackets
    g.S_PLineSet(1, 1, 0, 1);
    g.S_PLine();
    const Lines four{"pl", "0 0 1 0", "1 0 1 1", "1 1 0 1", "#"};
    EXPECT_EQ(TakeLines(g), four);
    g.S_PLine(); // the list is kept until reset
    EXPECT_EQ(TakeLines(g), four);
    // The degenerate segment is counted too: it is dropped when written, not when stored.
    EXPECT_EQ(g.t_PLineN, 4);
    g.S_PLineReset();
    EXPECT_EQ(g.t_PLineN, 0);
    g.S_PLine();
    EXPECT_EQ(TakeLines(g), Lines{});
    // The number of stored segments, not of written ones, decides on the brackets: two stored and
    // none written still give pl and #.
    g.S_PLineSet(2, 2, 2, 2);
    g.S_PLineSet(3, 3, 3, 3);
    g.S_PLine(); // brackets even when every segment is dropped
    EXPECT_EQ(TakeLines(g), (Lines{"pl", "#"}));
    g.S_PLineStart();
    g.S_PLineEnd();
    EXPECT_EQ(TakeLines(g), (Lines{"pl", "#"}));
}

// Numbers have at most 15 significant digits and no trailing zeros: 2.50 is written 2.5. The
// exponent form starts below 0.0001, as 5E-5 shows, and is in use at 1E15, with neither plus sign
// nor padding.
TEST(ShapeEmitters, NumbersUseTheGeneralFormat) {
    TJGwriter g;
    g.S_Line(0.0001, 5e-5, 1e15, -1.5e20);
    g.S_Line(1.0 / 3.0, 2.50, 0.0, 123456789012345678.0);
    EXPECT_EQ(TakeLines(g),
              (Lines{"0.0001 5E-5 1E15 -1.5E20", "0.333333333333333 2.5 0 1.23456789012346E17"}));
}

} // namespace
} // namespace sa
