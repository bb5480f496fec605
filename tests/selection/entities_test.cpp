// The entity rules: what each line stores, the reduction of polygon solids
// with coinciding corners, polylines, dimensions and texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tjgdata.h"
#include "tjgdata_inspector.h"

namespace sa {
namespace {

using I = TJGdataInspector;

// The corners of the one solid stored, as a flat list x1, y1, x2, y2, ...
std::vector<double> Corners(const TJGdata& s, int& kind) {
    // A kind is reported only when the store holds exactly one entity. A solid that was dropped,
    // or stored in several pieces, comes back as 0 and fails the comparison.
    kind = s.EntN == 1 ? s.EntNo[0].yn : 0;
    switch (kind) {
    case kKindSolid2: {
        const auto& r = s.EntSld2[0];
        return {r.x1, r.y1, r.x2, r.y2};
    }
    case kKindSolid3: {
        const auto& r = s.EntSld3[0];
        return {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3};
    }
    case kKindSolid4: {
        const auto& r = s.EntSld4[0];
        return {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4};
    }
    // For any other entity the list is empty, but kind still names what was stored, so the failure
    // message shows it.
    default:
        return {};
    }
}

// The corners are those expected after the reduction, in the order they are stored.
struct SolidCase {
    std::u16string line;
    int kind;
    std::vector<double> corners;
};

// Corners coincide when they differ by no more than 1e-12. With four corners all pairs count, and
// the repeated one is left out while the others keep their order: P3 = P1 in "0 0 10 0 0 0 0 10"
// leaves P1, P2, P4. With three corners P1 = P3 is not reduced. Two corners are the least that
// remains, even when they are equal.
TEST(Entities, PolygonSolidsAreReducedWhenCornersCoincide) {
    const SolidCase cases[] = {
        {u"sl 0 0 10 0 10 10 0 10", kKindSolid4, {0, 0, 10, 0, 10, 10, 0, 10}},
        {u"sl 0 0 0 0 10 10 0 10", kKindSolid3, {0, 0, 10, 10, 0, 10}},   // P1 = P2
        {u"sl 0 0 10 0 10 10 10 10", kKindSolid3, {0, 0, 10, 0, 10, 10}}, // P3 = P4
        {u"sl 0 0 10 0 0 0 0 10", kKindSolid3, {0, 0, 10, 0, 0, 10}},     // P3 = P1
        {u"sl 0 0 10 0 10 0 0 10", kKindSolid3, {0, 0, 10, 0, 0, 10}},    // P3 = P2
        {u"sl 0 0 10 0 10 10 0 0", kKindSolid3, {0, 0, 10, 0, 10, 10}},   // P4 = P1
        {u"sl 0 0 10 0 10 10 10 0", kKindSolid3, {0, 0, 10, 0, 10, 10}},  // P4 = P2
        {u"sl 0 0 0 0 5 5 5 5", kKindSolid2, {0, 0, 5, 5}},               // P1 = P2, P3 = P4
        {u"sl 1 1 1 1 1 1 7 7", kKindSolid2, {1, 1, 7, 7}},               // P1 = P2 = P3
        {u"sl 1 1 7 7 7 7 7 7", kKindSolid2, {1, 1, 7, 7}},               // P2 = P3 = P4
        {u"sl 0 0 10 0 10 1e-13 0 10", kKindSolid3, {0, 0, 10, 0, 0, 10}},
        {u"sl 0 0 10 0 10 1e-12 0 10", kKindSolid3, {0, 0, 10, 0, 0, 10}}, // inclusive
        {u"sl 0 0 10 0 10 1e-11 0 10", kKindSolid4, {0, 0, 10, 0, 10, 1e-11, 0, 10}},
        {u"sl 0 0 5 5 10 10 0 10", kKindSolid4, {0, 0, 5, 5, 10, 10, 0, 10}}, // collinear stays
        {u"sl 0 0 5 5 0 0", kKindSolid3, {0, 0, 5, 5, 0, 0}},                 // P1 = P3 stays
        {u"sl 0 0 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},                       // P1 = P2
        {u"sl 0 0 5 5 5 5", kKindSolid2, {0, 0, 5, 5}},                       // P2 = P3
        {u"sl 0 0 0 0 0 0", kKindSolid2, {0, 0, 0, 0}},
        {u"sl 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
        {u"sl 3 3 3 3", kKindSolid2, {3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        TJGdata s;
        I::Parse(s, c.line);
        int kind = 0;
        const auto corners = Corners(s, kind);
        // Copying unit by unit is enough here, as the lines in this table are plain ASCII.
        std::string name(c.line.begin(), c.line.end());
        EXPECT_EQ(kind, c.kind) << name;
        // The comparison is exact, so a corner within the tolerance has to be dropped, not
        // averaged into its neighbour, and a corner that stays has to keep its value, such as
        // 1e-11.
        EXPECT_EQ(corners, c.corners) << name;
    }
}

// A solid carries two colours: Color is the last one given with lc10, and att.Col is the current
// line colour. After "lc2" the second triangle has att.Col 2 but still Color 255, and "lc10 65280"
// then changes the solids that follow.
TEST(Entities, SolidsTakeTheSolidColourAndTheLineColour) {
    TJGdata s;
    ParseLines(s, {u"lc10 255", u"sl 0 0 1 0 1 1", u"lc2", u"sl 0 0 1 0 1 1", u"lc10 65280",
                   u"sc 1 2 3 0.5 0.1 0.2 3.1 5", u"so 1 2 3 1 0 0 6.28 1.5",
                   u"se 0 0 1 1 0 0 1 -1", u"sg 0 0 4 1 0 0 1 2", u"sl 0 0 1 1"});
    EXPECT_EQ(s.EntSld3[0].Color, 255);
    EXPECT_EQ(s.EntSld3[0].att.Col, 10);
    EXPECT_EQ(s.EntSld3[1].Color, 255);
    EXPECT_EQ(s.EntSld3[1].att.Col, 2);
    const auto& c = s.EntSldC[0];
    EXPECT_EQ(c.Color, 65280);
    EXPECT_EQ(c.cx, 1);
    EXPECT_EQ(c.cy, 2);
    EXPECT_EQ(c.cr, 3);
    EXPECT_EQ(c.he, 0.5);
    EXPECT_EQ(c.ka, 0.1);
    EXPECT_EQ(c.sa, 0.2);
    EXPECT_EQ(c.da, 3.1);
    // The eighth number has two meanings: sc and se store it in fl, while so and sg store it in
    // ri, as the checks below show.
    EXPECT_EQ(c.fl, 5);
    EXPECT_EQ(s.EntSldO[0].ri, 1.5);
    EXPECT_EQ(s.EntSldO[0].da, 6.28);
    EXPECT_EQ(s.EntSldE[0].fl, -1);
    EXPECT_EQ(s.EntSldG[0].cr, 4);
    EXPECT_EQ(s.EntSldG[0].ri, 2);
    EXPECT_EQ(s.EntSld2[0].Color, 65280);
}

TEST(Entities, CirclesArcsPointsMarkersAndBlocks) {
    TJGdata s;
    // The point colour is set to 4 while the line colour keeps its start value 1, so an entity
    // that takes the wrong one of the two is noticed.
    ParseLines(s, {u"pn4", u"ci 10 20 5", u"ci 1 2 3 0 90 1 0.5", u"pt 5 5", u"pt 5 5 1 0.5 3",
                   u"BL 7 8 名前 ignored"});
    EXPECT_EQ(s.EntCirc[0].cx, 10);
    EXPECT_EQ(s.EntCirc[0].cr, 5);
    EXPECT_EQ(s.EntArc[0].ea, 90);
    EXPECT_EQ(s.EntArc[0].he, 1);
    EXPECT_EQ(s.EntArc[0].ka, 0.5);
    EXPECT_EQ(s.EntPnt[0].att.Col, 4);
    EXPECT_EQ(s.EntPnt[0].px, 5);
    EXPECT_EQ(s.EntMark[0].att.Col, 4);
    EXPECT_EQ(s.EntMark[0].ang, 0.5);
    EXPECT_EQ(s.EntMark[0].cod, 3);
    EXPECT_EQ(s.EntBlk[0].px, 7);
    // The name is the fourth field alone; text after the next blank is dropped, unlike layer
    // names, which keep it.
    EXPECT_EQ(s.EntBlk[0].nam, u"名前");
    EXPECT_EQ(s.EntCirc[0].att.Col, 1); // points take the point colour, others the line colour
}

// z1 and z3 set bits 1 and 4, so the first circle gets 5. Storing it clears both the bits and the
// point number, which is why the second circle has zeros and the later z2 gives 2 instead of 7.
TEST(Entities, AttributeBitsAndIndexedPointApplyToOneEntity) {
    TJGdata s;
    ParseLines(s, {u"z1", u"z3", u"hhp4", u"ci 0 0 1", u"ci 0 0 2", u"z2", u"0 0 1 1"});
    EXPECT_EQ(s.EntCirc[0].att.Attr, 5);
    EXPECT_EQ(s.EntCirc[0].att.IPNo, 4);
    EXPECT_EQ(s.EntCirc[1].att.Attr, 0);
    EXPECT_EQ(s.EntCirc[1].att.IPNo, 0);
    EXPECT_EQ(s.EntLine[0].att.Attr, 2);
    EXPECT_EQ(I::w_Attr(s), 0);
}

TEST(Entities, PolylineSegmentsShareTheirNumber) {
    TJGdata s;
    ParseLines(s, {u"0 0 1 1", u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 1", u"#", u"5 5 6 6", u"pl",
                   u"0 0 2 0", u"lc3", u"2 0 2 2", u"pl", u"0 0 3 0", u"ci 0 0 1", u"3 0 3 3"});
    // One number for each segment stored, 0 meaning no polyline. The three after the first pl
    // share 1 and # ends it. Polyline 2 has one segment because lc3 ends it, and polyline 3 has
    // one because the circle does. The circle itself is not in this list.
    const std::vector<int> expected = {0, 1, 1, 1, 0, 2, 0, 3, 0};
    // The sizes must agree before the loop, which indexes EntLine by the length of the expected
    // list.
    ASSERT_EQ(s.EntLineN, static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(s.EntLine[k].CrvNo, expected[k]) << k;
}

TEST(Entities, DimensionIsLineThenCsText) {
    TJGdata s;
    // The colour changes between the line and the text to show when each part takes its
    // attributes: the line when it is read, with colour 5, and the dimension as a whole when the
    // cs text completes it, with colour 2.
    ParseLines(s, {u"cn3", u"lc5", u"msg", u"0 0 100 0", u"lc2", u"cs 40 5 1 0 \"100"});
    // The line and the text live inside the dimension and must not be stored a second time as
    // entities of their own.
    EXPECT_EQ(s.EntLineN, 0);
    EXPECT_EQ(s.EntTextN, 0);
    ASSERT_EQ(s.EntDimN, 1);
    ASSERT_EQ(s.EntN, 1);
    EXPECT_EQ(s.EntNo[0].yn, kKindDim);
    const auto& d = s.EntDim[0];
    EXPECT_EQ(d.att.Col, 2);
    EXPECT_EQ(d.lin.att.Col, 5);
    EXPECT_EQ(d.lin.x1, 0);
    EXPECT_EQ(d.lin.x2, 100);
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.att.Col, 2); // colour of text kind 3
    EXPECT_EQ(d.txt.x1, 40);
    EXPECT_EQ(d.txt.st, u"100");
    EXPECT_FALSE(I::w_DimFl(s));

    // A later four-number line before the text replaces the pending line;
    // a cs text with no line of its own gets the previous one.
    ParseLines(s, {u"msg", u"1 1 2 2", u"3 3 4 4", u"cs 0 0 1 0 \"a", u"msg", u"cs 0 0 1 0 \"b"});
    // The first of these has 3 3 4 4 as its pending line. That line is not cleared after use, so
    // the last dimension, which has none, starts at x1 = 3 again.
    ASSERT_EQ(s.EntDimN, 3);
    EXPECT_EQ(s.EntDim[1].lin.x1, 3);
    EXPECT_EQ(s.EntDim[2].lin.x1, 3);
    EXPECT_EQ(s.EntLineN, 0);
}

// With no line read before the text, the dimension gets the line a new store starts with, not an
// error or a missing entity.
TEST(Entities, DimensionOfANewStoreUsesTheDefaultLine) {
    TJGdata s;
    ParseLines(s, {u"msg", u"cs 0 0 1 0 \"x"});
    ASSERT_EQ(s.EntDimN, 1);
    EXPECT_EQ(s.EntDim[0].lin.x2, 1);
    EXPECT_EQ(s.EntDim[0].lin.att.Col, 1);
    EXPECT_EQ(s.EntDim[0].lin.att.Ltp, 1);
}

// The ch text ends the dimension, so the cs line after it is stored as an ordinary text, like one
// without msg.
TEST(Entities, OtherTextsAndEntitiesEndAPendingDimension) {
    TJGdata s;
    ParseLines(s, {u"msg", u"ch 0 0 1 0 \"x", u"cs 0 0 1 0 \"y"});
    EXPECT_EQ(s.EntDimN, 0);
    EXPECT_EQ(s.EntTextN, 2);
    EXPECT_EQ(s.EntText[1].no, 2);
}

// For kinds 1 to 10 the size and colour come from the header tables. Kind 3 takes the third hcw
// value, 3.5, and the third hcc value, 6; its height stays at the initial 3.0 because no hch line
// is given. The line colour 7 must not reach any text.
TEST(Entities, TextsTakeTheirKindSizesAndColour) {
    TJGdata s;
    ParseLines(s, {u"hcw 1 2 3.5 4 5 6 7 8 9 10", u"hcc 1 2 6 4 5 6 7 8 9 10", u"cc4",
                   u"cn\"$Font A", u"lc7", u"cn3", u"ct 1 2 3 4 \"Hello \"World\"",
                   u"cn0 2.5 2.5 0 4", u"c2 0 0 1 0 \"", u"cn11", u"ch 0 0 1 0 \"x"});
    ASSERT_EQ(s.EntTextN, 3);
    const auto& t = s.EntText[0];
    EXPECT_EQ(t.no, 6);
    EXPECT_EQ(t.cc, 4);
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.mw, 3.5);
    EXPECT_EQ(t.mh, 3.0);
    EXPECT_EQ(t.att.Col, 6);
    EXPECT_EQ(t.x1, 1);
    EXPECT_EQ(t.y2, 4);
    EXPECT_EQ(t.fo, u"Font A");
    // The first quote starts the text and is removed, and the later ones belong to it.
    EXPECT_EQ(t.st, u"Hello \"World\"");
    // Kind 0 takes its width and colour from the cn0 line itself. A quote with nothing after it
    // still gives a last field, so an empty text is stored and not ignored.
    const auto& free = s.EntText[1];
    EXPECT_EQ(free.no, 9);
    EXPECT_EQ(free.cn, 0);
    EXPECT_EQ(free.mw, 2.5);
    EXPECT_EQ(free.att.Col, 4);
    EXPECT_EQ(free.st, u"");
    EXPECT_EQ(s.EntText[2].cn, 11);
    EXPECT_EQ(s.EntText[2].mw, 2.5); // beyond the ten kinds: the free size
    EXPECT_EQ(s.EntText[2].att.Col, 4);
}

// A number that cannot be read does not reject the line. "x", the overflowing 1e999 and "1,5" with
// its comma each become 0, and the circle is stored all the same.
TEST(Entities, UnreadableNumbersReadAsZero) {
    TJGdata s;
    ParseLines(s, {u"abc 1 2 3", u"ci x 1e999 1,5", u"sl 1 1 1 1 1 1 7 7"});
    EXPECT_EQ(s.EntLine[0].x1, 0);
    EXPECT_EQ(s.EntLine[0].y1, 1);
    EXPECT_EQ(s.EntCirc[0].cx, 0);
    EXPECT_EQ(s.EntCirc[0].cy, 0);
    EXPECT_EQ(s.EntCirc[0].cr, 0);
}

} // namespace
} // namespace sa
