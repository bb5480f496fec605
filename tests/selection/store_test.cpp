// The store: defaults, block growth, the order list and the attribute copy.

#include <gtest/gtest.h>

#include "tjgdata.h"
#include "tjgdata_inspector.h"

namespace sa {
namespace {

using I = TJGdataInspector;

// Checks the store apart from file decoding: the values a new one starts with, what DataInit and
// DataFree do to a used one, and how records and the order list grow. Most tests fill the store by
// parsing short lines and then read its public tables, using the inspector for the w_ state that
// carries over from line to line. Defaults here are what a file gets when it does not set a value,
// so changing one changes how such files are read.
TEST(Store, NewStoreHoldsEveryDefault) {
    TJGdata s;
    EXPECT_FALSE(s.MojiCode);
    EXPECT_EQ(s.Jikukaku, 0);
    EXPECT_TRUE(s.ZumenFile.empty());
    for (double v : s.LGrpScale)
        EXPECT_EQ(v, 1.0);
    EXPECT_EQ(s.ZumenXsize, 1189);
    EXPECT_EQ(s.ZumenYsize, 841);
    // The entries checked run from 1 to 10, so the index is the number itself and not one less.
    for (std::size_t k = 1; k <= 10; ++k) {
        EXPECT_EQ(s.Mojisyu[k].MjsW, 3.0);
        EXPECT_EQ(s.Mojisyu[k].MjsH, 3.0);
        EXPECT_EQ(s.Mojisyu[k].MjsD, 0);
        EXPECT_EQ(s.Mojisyu[k].MjsC, 2);
    }
    for (std::int32_t v : s.RGB)
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(s.Zusun);
    EXPECT_EQ(s.AreaX1 + s.AreaY1 + s.AreaX2 + s.AreaY2, 0);

    EXPECT_EQ(s.CurLGrp, 0);
    EXPECT_EQ(s.CurLay, 0);
    EXPECT_EQ(s.CurCol, 1);
    EXPECT_EQ(s.CurLtp, 1);
    EXPECT_EQ(s.CurWid, 0);
    EXPECT_EQ(s.CurMjs, 1);
    EXPECT_EQ(s.CurMjsW, 2.0);
    EXPECT_EQ(s.CurMjsH, 2.0);
    EXPECT_EQ(s.CurMjsD, 0);
    EXPECT_EQ(s.CurMjsC, 1);
    EXPECT_TRUE(s.CurFont.empty());

    ASSERT_EQ(s.IPoints.size(), 100u);
    for (const auto& p : s.IPoints) {
        EXPECT_FALSE(p.flg);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.sta, 0);
    }
    EXPECT_EQ(s.IPointN, 0);
    EXPECT_FALSE(s.WidF);
    EXPECT_EQ(s.LGrpStat, std::vector<std::int32_t>(16, 0));
    EXPECT_EQ(s.LGrpName, std::vector<std::u16string>(16));
    EXPECT_EQ(s.LayStat, std::vector<std::int32_t>(256, 0));
    EXPECT_EQ(s.LayName, std::vector<std::u16string>(256));

    EXPECT_EQ(s.EntN, 0);
    EXPECT_TRUE(s.EntNo.empty());
    for (std::int32_t n : {s.EntLineN, s.EntCircN, s.EntArcN, s.EntTextN, s.EntPntN, s.EntMarkN,
                           s.EntDimN, s.EntBlkN, s.EntSld2N, s.EntSld3N, s.EntSld4N, s.EntSldCN,
                           s.EntSldEN, s.EntSldON, s.EntSldGN, s.t_MemN, s.t_PLineN})
        EXPECT_EQ(n, 0);
    EXPECT_EQ(s.EntSunLine.att.Col, 1);
    EXPECT_EQ(s.EntSunLine.att.Ltp, 1);
    EXPECT_EQ(s.EntSunLine.att.LGrp + s.EntSunLine.att.Lay + s.EntSunLine.att.Wid, 0);
    EXPECT_EQ(s.EntSunLine.x1, 0);
    EXPECT_EQ(s.EntSunLine.y1, 0);
    // The default is a line of length 1 from (0, 0) to (1, 0), not a point.
    EXPECT_EQ(s.EntSunLine.x2, 1);
    EXPECT_EQ(s.EntSunLine.y2, 0);
    EXPECT_EQ(s.aCol, 0);
    EXPECT_EQ(s.aSCol, 0);

    EXPECT_TRUE(I::w_FlgLGrp(s) && I::w_FlgLay(s) && I::w_FlgCol(s) && I::w_FlgLtp(s) &&
                I::w_FlgWid(s) && I::w_FlgMjs(s) && I::w_FlgMbs(s) && I::w_FlgFont(s) &&
                I::w_FlgPCol(s) && I::w_FlgSCol(s));
    EXPECT_EQ(I::w_IPNo(s), 0);
    EXPECT_EQ(I::w_LGrp(s), 0);
    EXPECT_EQ(I::w_Lay(s), 0);
    EXPECT_EQ(I::w_Col(s), 1);
    EXPECT_EQ(I::w_Ltp(s), 1);
    EXPECT_EQ(I::w_Wid(s), 0);
    EXPECT_EQ(I::w_Mjs(s), 1);
    EXPECT_EQ(I::w_MjsW(s), 2.0);
    EXPECT_EQ(I::w_MjsH(s), 2.0);
    EXPECT_EQ(I::w_MjsD(s), 0);
    EXPECT_EQ(I::w_MjsC(s), 1);
    EXPECT_EQ(I::w_Mbs(s), 0);
    // The working font starts with a name although CurFont starts empty; the two defaults are
    // separate.
    EXPECT_EQ(I::w_Font(s), u"<ＭＳ ゴシック>");
    EXPECT_EQ(I::w_Attr(s), 0);
    EXPECT_EQ(I::w_CrvNo(s), 0);
    EXPECT_FALSE(I::w_CrvFl(s));
    EXPECT_FALSE(I::w_DimFl(s));
    EXPECT_EQ(I::w_PtCol(s), 1);
    EXPECT_EQ(I::w_SlCol(s), 0);
}

TEST(Store, DataInitRestoresDefaultsButKeepsRgb) {
    TJGdata s;
    // Each line changes something the reset must undo: the A in lgA is hexadecimal, so it sets
    // LGrpStat[10], and hs replaces the scales.
    ParseLines(s, {u"hrgb 1 2 3 4 5 6 7 8", u"lc5", u"lgA 3", u"0 0 1 1",
                   u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2"});
    s.DataInit();
    EXPECT_EQ(s.EntN, 0);
    EXPECT_EQ(s.EntLineN, 0);
    EXPECT_TRUE(s.EntLine.empty());
    EXPECT_EQ(s.LGrpScale[3], 1.0);
    EXPECT_EQ(s.LGrpStat[10], 0);
    EXPECT_EQ(s.CurCol, 1);
    EXPECT_TRUE(I::w_FlgCol(s));
    EXPECT_EQ(s.RGB[7], 8); // not part of the reset
}

TEST(Store, ArraysGrowInBlocksOfAThousand) {
    TJGdata s;
    for (int k = 0; k < 1000; ++k)
        I::Parse(s, u"0 0 1 1");
    EXPECT_EQ(s.EntLineN, 1000);
    // size() is the room in whole blocks and EntLineN the number of records; they agree here only
    // because the first block is exactly full.
    EXPECT_EQ(s.EntLine.size(), 1000u);
    EXPECT_EQ(s.EntN, 1000);
    EXPECT_EQ(s.EntNo.size(), 1000u);
    I::Parse(s, u"0 0 1 1");
    EXPECT_EQ(s.EntLineN, 1001);
    // Record 1001 does not fit in the first block, so a second block of 1000 is added, for the
    // order list as well.
    EXPECT_EQ(s.EntLine.size(), 2000u);
    EXPECT_EQ(s.EntNo.size(), 2000u);
    // The first record of a kind opens its first block.
    I::Parse(s, u"ci 0 0 1");
    EXPECT_EQ(s.EntCirc.size(), 1000u);
    // The circle is entry 1002 of the order list and still fits in its second block.
    EXPECT_EQ(s.EntNo.size(), 2000u);
    // A kind that has no records takes no block.
    EXPECT_TRUE(s.EntArc.empty());
}

TEST(Store, SetEntNoGrowsTheOrderListLikeAnArray) {
    TJGdata s;
    for (int k = 0; k < 1000; ++k)
        s.SetEntNo(kKindLine, k);
    EXPECT_EQ(s.EntNo.size(), 1000u);
    s.SetEntNo(kKindCircle, 0);
    EXPECT_EQ(s.EntN, 1001);
    EXPECT_EQ(s.EntNo.size(), 2000u);
    // Index 1000 is the first entry of the second block, and 999 below is the last of the first,
    // which growth must leave unchanged.
    EXPECT_EQ(s.EntNo[1000].yn, kKindCircle);
    EXPECT_EQ(s.EntNo[999].no, 999);
}

TEST(Store, KindsInterleaveInFileOrderWithTheirOwnNumbering) {
    TJGdata s;
    // The number of coordinates picks the kind of an sl line: six give a kKindSolid3, and the
    // eight of the last line a kKindSolid4.
    ParseLines(s, {u"0 0 1 1", u"sl 0 0 1 0 1 1", u"ci 0 0 1", u"sl 0 0 1 0 1 1", u"2 2 3 3",
                   u"sc 0 0 1 1 0 0 0 100", u"sl 0 0 1 0 1 1 0 1"});
    // Each pair is a kind and its index within that kind, so the second triangle is 1 although it
    // is fourth in the file.
    const std::vector<std::pair<int, int>> expected = {
        {kKindLine, 0}, {kKindSolid3, 0}, {kKindCircle, 0}, {kKindSolid3, 1},
        {kKindLine, 1}, {kKindSolidC, 0}, {kKindSolid4, 0}};
    ASSERT_EQ(s.EntN, static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(s.EntNo[k].yn, expected[k].first) << k;
        EXPECT_EQ(s.EntNo[k].no, expected[k].second) << k;
    }
    EXPECT_EQ(s.EntN, s.EntLineN + s.EntSld3N + s.EntCircN + s.EntSldCN + s.EntSld4N);
}

TEST(Store, SetEntAttrCopiesTheSevenCurrentValues) {
    TJGdata s;
    ParseLines(s, {u"lgB", u"ly7", u"lc6", u"lt3", u"lw4", u"z2", u"z5", u"hhp9"});
    TJwwEntAttr at;
    s.SetEntAttr(at);
    EXPECT_EQ(at.IPNo, 9);
    // The group letter is hexadecimal: B is 11.
    EXPECT_EQ(at.LGrp, 11);
    EXPECT_EQ(at.Lay, 7);
    EXPECT_EQ(at.Col, 6);
    EXPECT_EQ(at.Ltp, 3);
    EXPECT_EQ(at.Wid, 4);
    // 18 is 2 + 16, one bit from z2 and one from z5, so the second z line adds to the first
    // instead of replacing it.
    EXPECT_EQ(at.Attr, 18);
}

TEST(Store, DataFreeReleasesEveryArray) {
    TJGdata s;
    ParseLines(s, {u"0 0 1 1", u"sl 0 0 1 0 1 1"});
    s.DataFree();
    EXPECT_EQ(s.EntLine.capacity(), 0u);
    EXPECT_EQ(s.EntNo.capacity(), 0u);
    // The fixed tables go as well, so an index that is valid in a new store is out of range after
    // DataFree.
    EXPECT_TRUE(s.LayName.empty());
    EXPECT_TRUE(s.IPoints.empty());
}

} // namespace
} // namespace sa
