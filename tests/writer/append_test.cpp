// Entity append: the setters, the shape appenders with their rejections and
// the explicit-attribute forms.

#include <gtest/gtest.h>

#include "tjgwriter.h"
#include "writer_inspector.h"

namespace sa {
namespace {

using I = TJGdataInspector;

// The line and point colour setters both write the display colour aCol, so each call here
// overwrites what the one before left, while solids have aSCol of their own. The steps build on
// one writer's state, so their order matters: Col still reads 6 after the point and solid setters
// because A_Col(6, 0) was the last line colour set.
TEST(AppendSetters, MapClampAndRememberDisplayColours) {
    TJGwriter g;
    g.A_Col(10, 1);
    EXPECT_EQ(I::Col(g), 101);
    EXPECT_EQ(g.aCol, 0);
    g.A_Col(6, 0);
    EXPECT_EQ(g.aCol, 255 * 65536);
    g.A_PCol(2, 0);
    EXPECT_EQ(I::PtCol(g), 2);
    EXPECT_EQ(g.aCol, 0);
    g.A_PCol(10, 1);
    EXPECT_EQ(I::PtCol(g), 101);
    g.A_Ltp(19, 1);
    EXPECT_EQ(I::Ltp(g), 31);
    // Solid and line colour are independent here.
    g.A_SCol(-1);
    EXPECT_EQ(I::SlCol(g), 0);
    g.A_SColRGB(255, 0, 0);
    EXPECT_EQ(I::SlCol(g), 255);
    EXPECT_EQ(g.aSCol, 255);
    EXPECT_EQ(I::Col(g), 6);
    // Red is the lowest byte and blue the third: 1 + 2 * 65536 = 131073. The green of 256 does not
    // fit a byte and adds nothing, rather than carrying into blue.
    g.A_SColRGB(1, 256, 2);
    EXPECT_EQ(I::SlCol(g), 2 * 65536 + 1);
    // 16777216 is 2^24, one more than three colour bytes can hold.
    g.A_SCol(16777216);
    EXPECT_EQ(g.aSCol, 0);

    // An input out of range has two outcomes here: -1 as a width and "<>" as a font name fall back
    // to CurWid and CurFont, while a width of 40000 and an Mbs of 9 become 0.
    g.CurWid = 4;
    g.A_Wid(-1);
    EXPECT_EQ(I::Wid(g), 4); // independent of WidF
    g.A_Wid(40000);
    EXPECT_EQ(I::Wid(g), 0);
    g.A_Mbs(9);
    EXPECT_EQ(I::Mbs(g), 0);
    g.CurFont = u"Cur";
    g.A_Font(u"<>");
    EXPECT_EQ(I::Font(g), u"Cur");
    g.A_Font(u"F");
    EXPECT_EQ(I::Font(g), u"F");
}

TEST(AppendSetters, AttributeBits) {
    // Bit 8 is dropped when bit 16 is set, and bits above 16 are dropped in any case: 24 = 16 + 8
    // gives 16 and 31 gives 23, but 15 and 9 keep their 8 because 16 is clear. -1 has every bit
    // set and so ends like 31.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{24, 16}, {15, 15}, {32, 0},
                                                           {31, 23}, {-1, 23}, {9, 9}};
    for (const auto& [in, out] : cases) {
        TJGwriter g;
        g.A_Attr(in);
        EXPECT_EQ(I::Attr(g), out) << "bits " << in;
    }
}

TEST(AppendSetters, TextKindStoresSizesForEveryKind) {
    TJGwriter g;
    g.A_Mjs(4, 1.5, 2.5, 0.5, 10, 1);
    EXPECT_EQ(I::Mjs(g), 4);
    EXPECT_EQ(I::MjsW(g), 1.5);
    EXPECT_EQ(I::MjsC(g), 101);
    g.CurMjs = 0;
    g.CurMjsW = 7;
    g.CurMjsH = 8;
    g.CurMjsD = 9;
    g.CurMjsC = 6;
    // Kind 11 is not accepted, and the whole call then gives way to the Cur values: the sizes and
    // colour passed as 1 are ignored, the height becomes 8 and the colour 6, whose display colour
    // lands in aCol.
    g.A_Mjs(11, 1, 1, 1, 1);
    EXPECT_EQ(I::Mjs(g), 0);
    EXPECT_EQ(I::MjsH(g), 8);
    EXPECT_EQ(I::MjsC(g), 6);
    EXPECT_EQ(g.aCol, 255 * 65536);
}

TEST(AppendSetters, StoreWhatTheHostWasLastTold) {
    TJGwriter g;
    g.S_Init();
    g.S_Col(1);
    g.StopJwwGaibu();
    g.A_Col(3, 0);
    g.A_Line(0, 0, 1, 1);
    EXPECT_EQ(g.EntLine[0].att.Col, 3);
    g.S_Col(3, 0);
    EXPECT_EQ(TakeLines(g), Lines{});
}

// Each call has one defect, such as no length, a zero direction, a blank text (the full-width
// space counts as blank) or coinciding corners. A rejected shape must leave both EntN and the
// counter of its own kind at 0, since the two have to agree.
TEST(AppendShapes, DegenerateFiguresChangeNothing) {
    TJGwriter g;
    g.A_Line(1, 1, 1 + 5e-11, 1);
    g.A_Circle(0, 0, 1e-10);
    g.A_Arc(0, 0, -1, 0, 1, 1, 0);
    g.A_Text(0, 0, 0, 0, 0, u"a");
    g.A_Text(0, 0, 0, 1, 0, u" 　");
    g.A_Dim(0, 0, 0, 0, 0, 0, 1, 0, u"x");
    g.A_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"x");
    g.A_Solid2(0, 0, 0, 0);
    g.A_Solid3(0, 0, 1, 1, 0, 0);
    g.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1);
    g.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0);
    g.A_SolidC(0, 0, 1, 1, 0, 0, 1, 3);
    g.A_SolidC(0, 0, 1, 0, 0, 0, 1, 100);
    g.A_SolidD(0, 0, 1, 1, 0, 0, 1, 5);
    // The two radii are equal here; the same call with an outer radius of 2 is accepted in
    // RecordsTakeTheCurrentState.
    g.A_SolidO(0, 0, 1, 1, 0, 0, 1, 1);
    g.A_SolidG(0, 0, 1, 1, 0, 0, 1, 0);
    g.A_Line(TJwwEntAttr{}, 0, 0, 0, 0);
    EXPECT_EQ(g.EntN, 0);
    EXPECT_EQ(g.EntLineN + g.EntCircN + g.EntArcN + g.EntTextN + g.EntDimN + g.EntSld2N +
                  g.EntSld3N + g.EntSld4N + g.EntSldCN + g.EntSldEN + g.EntSldON + g.EntSldGN,
              0);
}

TEST(AppendShapes, RecordsTakeTheCurrentState) {
    TJGwriter g;
    g.A_LGrp(2);
    g.A_Lay(3);
    g.A_Col(4);
    g.A_Ltp(5);
    g.A_Wid(6);
    g.A_Attr(1);
    g.A_PCol(7);
    g.A_SCol(1000);
    g.A_Line(0, 0, 1, 1);
    g.A_Ten(5, 6);
    g.A_Mark(1, 2, 0, 0.5, 12);
    g.A_Arc(0, 0, 1, 0, 1, 0, 0.5);
    g.A_Solid3(0, 0, 1, 0, 0, 1);
    g.A_SolidC(0, 0, 1, 1, 0, 0, 1, -1);
    g.A_SolidO(0, 0, 2, 1, 0, 0, 1, 1);

    ASSERT_EQ(g.EntN, 7);
    // EntNo lists the entities of all kinds in the order they were appended: yn is the kind and no
    // the zero-based index in that kind's own array. Each shape here is the first of its kind, so
    // every no is 0.
    const std::int32_t kinds[] = {kKindLine,   kKindPoint,  kKindMark,  kKindArc,
                                  kKindSolid3, kKindSolidC, kKindSolidO};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(g.EntNo[k].yn, kinds[k]);
        EXPECT_EQ(g.EntNo[k].no, 0);
    }
    const TJwwEntAttr& a = g.EntLine[0].att;
    EXPECT_EQ(a.LGrp, 2);
    EXPECT_EQ(a.Lay, 3);
    EXPECT_EQ(a.Col, 4);
    EXPECT_EQ(a.Ltp, 5);
    EXPECT_EQ(a.Wid, 6);
    EXPECT_EQ(a.Attr, 1);
    EXPECT_EQ(g.EntLine[0].CrvNo, 0);
    // The appenders never clear the attribute bits.
    EXPECT_EQ(g.EntSldO[0].att.Attr, 1);
    // Points and marks take the colour from A_PCol, not the 4 from A_Col.
    EXPECT_EQ(g.EntPnt[0].att.Col, 7);
    EXPECT_EQ(g.EntMark[0].att.Col, 7);
    EXPECT_EQ(g.EntMark[0].bai, 1);
    EXPECT_EQ(g.EntMark[0].cod, -3);
    EXPECT_EQ(g.EntArc[0].he, 1); // kept as a circular arc
    // A solid carries two colours: Color from A_SCol, and att.Col from the line colour.
    EXPECT_EQ(g.EntSld3[0].Color, 1000);
    EXPECT_EQ(g.EntSld3[0].att.Col, 4);
    EXPECT_EQ(g.EntSldC[0].fl, -1);
    EXPECT_EQ(g.EntSldC[0].Color, 1000);
    EXPECT_EQ(g.EntSldO[0].ri, 1);

    // The emitter drops the arc that the appender keeps.
    g.S_Arc(0, 0, 1, 0, 1, 0, 0.5);
    EXPECT_EQ(g.t_MemN, 0);
}

TEST(AppendShapes, TextsTakeTheirKind) {
    TJGwriter g;
    g.Mojisyu[3] = TMojisyu{4, 5, 0.5, 6};
    g.A_Col(9);
    // The zeros passed for kind 3 do not reach the text: its sizes and colour come from
    // Mojisyu[3], so the colour is 6 and not the 9 of A_Col.
    g.A_Mjs(3, 0, 0, 0, 0);
    g.A_Mbs(2);
    g.A_Font(u"F");
    g.A_Text(12, 1, 2, 1, 0, u"  text ");
    const TJwwEntText& t = g.EntText[0];
    EXPECT_EQ(t.no, 0);
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.cc, 2);
    EXPECT_EQ(t.mw, 4);
    EXPECT_EQ(t.mh, 5);
    EXPECT_EQ(t.md, 0.5);
    EXPECT_EQ(t.att.Col, 6);
    EXPECT_EQ(t.fo, u"F");
    EXPECT_EQ(t.st, u"  text ");

    // Kind 0 has no table entry in play: the sizes and colour given to A_Mjs are used as they are.
    g.A_Mjs(0, 2.5, 3.5, 0.25, 8);
    g.A_Text(9, 1, 2, 0, 1, u"free");
    EXPECT_EQ(g.EntText[1].no, 9);
    EXPECT_EQ(g.EntText[1].mh, 3.5);
    EXPECT_EQ(g.EntText[1].att.Col, 8);

    // The explicit form gives a text the explicit colour.
    g.A_Mjs(3, 0, 0, 0, 0);
    g.A_Text(TJwwEntAttr{0, 1, 2, 11, 1, 0, 0}, 0, 0, 0, 1, 0, u"x");
    EXPECT_EQ(g.EntText[2].att.Col, 11);
    EXPECT_EQ(g.EntText[2].mw, 4);
}

TEST(AppendShapes, Dimensions) {
    TJGwriter g;
    g.Mojisyu[3] = TMojisyu{4, 5, 0.5, 6};
    g.A_Col(9);
    g.A_Mjs(3, 0, 0, 0, 0);
    // An empty or blank text is replaced by the measured length: 3 and 4 give 5, and the second
    // dimension's 1 and 1 give the square root of 2 to ten decimals.
    g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    const TJwwEntDim& d = g.EntDim[0];
    EXPECT_EQ(d.txt.st, u"5");
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.att.Col, 6);
    EXPECT_EQ(d.att.Col, 9);
    EXPECT_EQ(d.lin.att.Col, 9);
    EXPECT_EQ(d.lin.x2, 3);
    EXPECT_EQ(d.lin.CrvNo, 0);

    const TJwwEntAttr at{0, 5, 6, 12, 2, 1, 4};
    g.A_Dim(at, 0, 0, 1, 1, 0, 0, 1, 0, u" ");
    const TJwwEntDim& e = g.EntDim[1];
    EXPECT_EQ(e.txt.st, u"1.4142135624");
    EXPECT_EQ(e.att.Col, 12);
    EXPECT_EQ(e.att.LGrp, 5);
    EXPECT_EQ(e.lin.att.Col, 12);
    EXPECT_EQ(e.lin.att.Attr, 4);
    EXPECT_EQ(e.txt.att.LGrp, 5);
    EXPECT_EQ(e.txt.att.Col, 6); // a text kind keeps its own colour

    // With kind 0 the dimension's text takes the explicit colour 12, not the 3 given to A_Mjs.
    g.A_Mjs(0, 1, 1, 0, 3);
    g.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"m");
    EXPECT_EQ(g.EntDim[2].txt.att.Col, 12);
}

TEST(AppendShapes, ExplicitAttributesReplaceTheCurrentOnes) {
    TJGwriter g;
    g.A_PCol(7);
    g.A_SCol(99);
    // The first four fields are IPNo, LGrp, Lay and Col, and the last is Attr.
    const TJwwEntAttr at{3, 1, 2, 5, 6, 7, 16};
    g.A_Ten(at, 1, 1);
    EXPECT_EQ(g.EntPnt[0].att.Col, 5);
    EXPECT_EQ(g.EntPnt[0].att.IPNo, 3);
    g.A_Solid2(at, 0, 0, 1, 1);
    EXPECT_EQ(g.EntSld2[0].att.Attr, 16);
    EXPECT_EQ(g.EntSld2[0].Color, 99); // kind fields still from the state
    g.A_Circle(at, 0, 0, 1e-10);       // rejected: nothing overwritten
    EXPECT_EQ(g.EntCircN, 0);
    g.A_Circle(0, 0, 1);
    // Explicit attributes hold for their own call: the next plain append is back on the current
    // line colour, not the 5 in at.
    EXPECT_EQ(g.EntCirc[0].att.Col, 1);
}

TEST(AppendShapes, Solid4FallbacksAndTheirAttributes) {
    TJGwriter g;
    // Dropping p2 leaves the triangle p1 p3 p4, so its second corner is (10, 10) and its third (0,
    // 10).
    g.A_Solid4(0, 0, 0, 0, 10, 10, 0, 10); // p2 on p1
    EXPECT_EQ(g.EntSld4N, 0);
    ASSERT_EQ(g.EntSld3N, 1);
    EXPECT_EQ(g.EntSld3[0].x2, 10);
    EXPECT_EQ(g.EntSld3[0].y3, 10);
    EXPECT_EQ(g.EntNo[0].yn, kKindSolid3);

    const TJwwEntAttr at{0, 4, 5, 6, 1, 0, 2};
    g.A_Solid4(at, 0, 0, 10, 0, 10, 10, 10, 10); // p4 on p3: triangle p1 p2 p3
    ASSERT_EQ(g.EntSld3N, 2);
    EXPECT_EQ(g.EntSld3[1].att.LGrp, 4);
    EXPECT_EQ(g.EntSld3[1].att.Col, 6);
    // The fallback has to give the explicit attributes to the triangle just added, not to index 0.
    EXPECT_EQ(g.EntSld3[0].att.Col, 1); // the earlier triangle is untouched

    g.A_Solid4(at, 0, 0, 10, 0, 10, 10, 0, 10);
    ASSERT_EQ(g.EntSld4N, 1);
    EXPECT_EQ(g.EntSld4[0].att.Lay, 5);
    EXPECT_EQ(g.EntSld3N, 2);

    g.A_Solid4(at, 0, 0, 10, 0, 10, 10, 10, 0); // p4 on p2: nothing
    // The three are two triangles and one four-cornered solid.
    EXPECT_EQ(g.EntN, 3);
}

TEST(AppendShapes, ArraysGrowInBlocksOfAThousand) {
    TJGwriter g;
    for (int k = 0; k < 1000; ++k)
        g.A_Line(k, 0, k, 1);
    // size() is the room allocated, not the number of lines; EntLineN is the count. The 1001st
    // line finds the first block full and brings the size to 2000, so a loop bounded by size()
    // would run over 999 unused records.
    EXPECT_EQ(g.EntLine.size(), 1000u);
    EXPECT_EQ(g.EntNo.size(), 1000u);
    g.A_Line(0, 0, 1, 0);
    EXPECT_EQ(g.EntLineN, 1001);
    EXPECT_EQ(g.EntLine.size(), 2000u);
    EXPECT_EQ(g.EntNo[1000].no, 1000);
}

} // namespace
} // namespace sa
