// Re-emission of stored entities: attribute selection and overrides, the
// polyline order of S_EntAllp, and the Esc stop.

#include <gtest/gtest.h>

#include "escape_key.h"
#include "tjgwriter.h"
#include "writer_inspector.h"

namespace sa {
namespace {

// A store whose writer state is fresh, as after start-up.
struct Store {
    TJGwriter g;
    Store() { g.S_Init(); }
};

// Lines of polyline `crv` appended with the current attributes.
void AddLine(TJGwriter& g, double x, std::int32_t crv) {
    g.A_Line(x, 0, x + 1, 0);
    g.EntLine[static_cast<std::size_t>(g.EntLineN) - 1].CrvNo = crv;
}

// Removes the Esc probe even when a test fails half-way.
struct EscapeProbeGuard {
    explicit EscapeProbeGuard(EscapeProbe p) { SetEscapeProbe(std::move(p)); }
    ~EscapeProbeGuard() { SetEscapeProbe(nullptr); }
};

TEST(ReEmission, EmptyStoreRestoresLayerGroupAndLayerOnly) {
    Store s;
    s.g.CurLGrp = 2;
    s.g.CurLay = 11;
    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), (Lines{"lg2", "lyB"}));
    s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), Lines{});
    s.g.Zusun = true;
    s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), Lines{"bz"});
}

TEST(ReEmission, LineAttributesAndLayerOverrides) {
    Store s;
    s.g.WidF = true;
    s.g.A_LGrp(3);
    s.g.A_Lay(4);
    s.g.A_Col(5);
    s.g.A_Ltp(2);
    s.g.A_Wid(7);
    s.g.A_Attr(5);
    s.g.A_Line(0, 0, 1, 1);
    s.g.A_Circle(0, 0, 2);
    s.g.A_Arc(0, 0, 2, 0, 1, 0.5, 0.25);

    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g),
              (Lines{"lg3", "ly4", "lc5", "lt2", "lw7", "z1", "z3", "0 0 1 1", "z1", "z3",
                     "ci 0 0 2", "z1", "z3", "ci 0 0 2 0 1 0.5 0.25", "lg0", "ly0"}));

    // 16 and -1 keep each entity's group; 0 moves everything to group 0.
    Store k;
    k.g.A_LGrp(3);
    k.g.A_Line(0, 0, 1, 1);
    k.g.S_EntAll(16, -1, -1, -1, -1, -1, -1, -1);
    k.g.S_EntAll(-1, 99, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(k.g), (Lines{"lg3", "ly0", "lc1", "lt1", "0 0 1 1", "lg0", "ly0", "lg3",
                                     "ly0", "0 0 1 1", "lg0", "ly0"}));
    k.g.S_EntAll(0, 2, 6, 3, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(k.g), (Lines{"ly2", "lc6", "lt3", "0 0 1 1", "ly0"}));
}

TEST(ReEmission, PointsTextsAndDimensions) {
    Store s;
    s.g.Mojisyu[3] = TMojisyu{4, 5, 0.5, 6};
    s.g.A_PCol(4);
    s.g.A_Ten(1, 2);
    s.g.A_Mark(3, 4, 2, 0.5, 1);
    s.g.A_Mjs(3, 0, 0, 0, 0);
    s.g.A_Mbs(2);
    s.g.A_Font(u"Arial");
    s.g.A_Text(1, 0, 0, 1, 0, u"abc");
    s.g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");

    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g),
              (Lines{"lg0", "ly0", "pn4", "pt 1 2", "pt 3 4 2 0.5 1", "cn3", "cc2", "cn\"$Arial",
                     "cv 0 0 1 0 \"abc", "lc1", "lt1", "msg", "0 0 3 4", "cs 1 1 1 0 \"5"}));

    // A text colour override sends every text as a free-size text with its
    // own sizes, never a kind number; the point colour follows a3.
    s.g.S_EntAll(-1, -1, 9, -1, -1, 5, 7, -1);
    EXPECT_EQ(TakeLines(s.g),
              (Lines{"pn9", "pt 1 2", "pt 3 4 2 0.5 1", "cn0 4 5 0.5 5", "cc7", "cv 0 0 1 0 \"abc",
                     "lc9", "msg", "0 0 3 4", "cs 1 1 1 0 \"5"}));
}

TEST(ReEmission, SolidColourSelection) {
    Store s;
    s.g.A_SCol(0x123456);
    s.g.A_Col(10);
    s.g.A_Solid3(0, 0, 1, 0, 0, 1);
    s.g.A_Col(2);
    s.g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);

    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g),
              (Lines{"lg0", "ly0", "lc10 1193046", "sl 0 0 1 0 0 1", "lc2", "sl 0 0 1 0 1 1 0 1"}));
    s.g.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 255);
    EXPECT_EQ(TakeLines(s.g), (Lines{"lc10 255", "sl 0 0 1 0 0 1", "sl 0 0 1 0 1 1 0 1"}));
    s.g.S_EntAll(-1, -1, 3, -1, -1, -1, -1, 255);
    EXPECT_EQ(TakeLines(s.g), (Lines{"lc3", "sl 0 0 1 0 0 1", "sl 0 0 1 0 1 1 0 1"}));
}

TEST(ReEmission, EveryKindButBlocksIsSent) {
    Store s;
    s.g.WidF = true;
    s.g.A_Wid(2);
    s.g.A_SCol(9);
    s.g.A_Col(10);
    s.g.A_Solid2(0, 0, 1, 1);
    s.g.A_SolidC(0, 0, 1, 1, 0, 0, 1, 5);
    s.g.A_SolidD(0, 0, 1, 1, 0, 0, 1, 100);
    s.g.A_SolidO(0, 0, 2, 1, 0, 0, 1, 1);
    s.g.A_SolidG(0, 0, 2, 1, 0, 0, 1, 1);
    // A block insert, as only the reader makes one.
    s.g.SetEntNo(kKindBlock, 0);
    s.g.EntBlkN = 1;
    s.g.EntBlk.resize(1000);
    s.g.EntBlk[0].nam = u"block";

    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    const Lines expect{"lg0",
                       "ly0",
                       "lc10 9",
                       "lw2",
                       "sl 0 0 1 1",
                       "sc 0 0 1 1 0 0 1 5",
                       "se 0 0 1 1 0 0 1 100",
                       "so 0 0 2 1 0 0 1 1",
                       "sg 0 0 2 1 0 0 1 1"};
    EXPECT_EQ(TakeLines(s.g), expect);
    s.g.S_Init();
    s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), expect);
}

TEST(ReEmission, PolylinesAreRebuiltAfterEverythingElse) {
    Store s;
    // Polyline 1 at positions 0, 5 and 9; polyline 2 at 2 and 7; circles and
    // a plain line between.
    AddLine(s.g, 0, 1);
    s.g.A_Circle(0, 0, 1);
    AddLine(s.g, 10, 2);
    s.g.A_Circle(0, 0, 2);
    AddLine(s.g, 20, 0);
    AddLine(s.g, 1, 1);
    s.g.A_Circle(0, 0, 3);
    AddLine(s.g, 11, 2);
    s.g.A_Circle(0, 0, 4);
    AddLine(s.g, 2, 1);
    ASSERT_EQ(s.g.EntN, 10);

    s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g),
              (Lines{"lg0", "ly0", "lc1", "lt1", "ci 0 0 1", "ci 0 0 2", "20 0 21 0", "ci 0 0 3",
                     "ci 0 0 4", "pl", "0 0 1 0", "1 0 2 0", "2 0 3 0", "#", "pl", "10 0 11 0",
                     "11 0 12 0", "#"}));

    // The plain walk keeps stored order and writes no brackets for members
    // that are not adjacent.
    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), (Lines{"0 0 1 0", "ci 0 0 1", "10 0 11 0", "ci 0 0 2", "20 0 21 0",
                                     "1 0 2 0", "ci 0 0 3", "11 0 12 0", "ci 0 0 4", "2 0 3 0"}));
}

TEST(ReEmission, SingleMemberAndAdjacentPolylines) {
    Store s;
    AddLine(s.g, 0, 3); // numbers need not start at 1 or be dense
    AddLine(s.g, 5, 1);
    AddLine(s.g, 6, 1);
    s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), (Lines{"lg0", "ly0", "lc1", "lt1", "pl", "5 0 6 0", "6 0 7 0", "#",
                                     "pl", "0 0 1 0", "#"}));
    // The plain walk never brackets, not even adjacent members.
    s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(TakeLines(s.g), (Lines{"0 0 1 0", "5 0 6 0", "6 0 7 0"}));
}

TEST(ReEmission, PolylineFormWithoutPolylineWritesTheFirstForm) {
    Store a;
    Store b;
    for (TJGwriter* g : {&a.g, &b.g}) {
        g->A_Col(4);
        g->A_Attr(2);
        g->A_Line(0, 0, 1, 2);
    }
    std::int32_t cn = 0;
    a.g.S_EntLine(0, 0, cn, -1, -1, -1, -1, -1);
    b.g.S_EntLine(0, -1, -1, -1, -1, -1);
    EXPECT_EQ(cn, 0);
    EXPECT_EQ(BufferLines(a.g), BufferLines(b.g));
}

TEST(ReEmission, EscapeDuringTheWalkEmptiesTheBuffer) {
    Store s;
    s.g.CurLGrp = 1;
    for (int k = 0; k < 250; ++k)
        s.g.A_Circle(k, 0, 1);
    s.g.SendMem(u"h#before the run");
    int polls = 0;
    {
        // Down at the third poll, position 200.
        EscapeProbeGuard guard([&polls] { return ++polls == 3; });
        s.g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(TakeLines(s.g), (Lines{"lg1", "ly0"}));
}

TEST(ReEmission, EscapeDuringThePolylinePassEmptiesTheBuffer) {
    Store s;
    s.g.Zusun = true;
    AddLine(s.g, 0, 1);
    AddLine(s.g, 1, 1);
    s.g.A_Circle(0, 0, 1);
    int polls = 0;
    {
        // The first pass polls once, at position 0; the second pass stops.
        EscapeProbeGuard guard([&polls] { return ++polls == 2; });
        s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    EXPECT_EQ(polls, 2);
    // The state says lg0 and ly0 were sent, so nothing at all remains.
    EXPECT_EQ(TakeLines(s.g), Lines{});
}

TEST(ReEmission, ThePolylinePassAsksForEscOncePerNumberEvenWithoutMembers) {
    // Polylines 1 and 3 have members, 2 and 4 do not (4 is below the highest
    // number seen, 5, which is a member too).
    const auto build = [](Store& s) {
        AddLine(s.g, 0, 1);
        AddLine(s.g, 10, 3);
        AddLine(s.g, 20, 5);
    };
    {
        Store s;
        build(s);
        int polls = 0;
        EscapeProbeGuard guard([&polls] { return ++polls == 0; });
        s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        // One poll in the first pass (position 0), one per number 1 to 5.
        EXPECT_EQ(polls, 1 + 5);
    }
    {
        // Down while number 2, which has no member, is asked: the run stops.
        Store s;
        build(s);
        int polls = 0;
        EscapeProbeGuard guard([&polls] { return ++polls == 3; });
        s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        EXPECT_EQ(polls, 3);
        EXPECT_EQ(TakeLines(s.g), Lines{});
    }
}

TEST(ReEmission, EscapeHeldFromTheStart) {
    Store s;
    s.g.Zusun = true;
    s.g.A_Circle(0, 0, 1);
    {
        EscapeProbeGuard guard([] { return true; });
        s.g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    EXPECT_EQ(TakeLines(s.g), (Lines{"lg0", "ly0"}));
    EXPECT_FALSE(EscapePressed());
}

} // namespace
} // namespace sa
