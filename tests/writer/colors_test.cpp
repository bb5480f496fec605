// Colour and line-type numbering: the caller's gap-free numbers to the host's,
// and the display colour of a host colour.

#include <gtest/gtest.h>

#include "text_number.h"
#include "tjgwriter.h"
#include "writer_inspector.h"

namespace sa {
namespace {

struct MapCase {
    std::int32_t in;
    std::int32_t out;
};

// Zero and below give the current colour. 1 to 9 stay as they are, and from 10 on 91 is added,
// with no upper limit: 25 gives 116 and 300 gives 391.
TEST(GetColorItems, MapsCallerNumbersToHostNumbers) {
    TJGwriter g;
    g.CurCol = 7;
    const MapCase cases[] = {{0, 7},    {-3, 7},   {1, 1},    {9, 9},
                             {10, 101}, {11, 102}, {25, 116}, {300, 391}};
    for (const auto& c : cases)
        EXPECT_EQ(g.GetColorItems(c.in), c.out) << "caller colour " << c.in;
}

// Zero and below give the current line type. 10 to 18 move up by 1 and 19 onwards by 12, so 18
// gives 19 but 19 gives 31.
TEST(GetLtypeItems, SkipsTenAndTwentyToThirty) {
    TJGwriter g;
    g.CurLtp = 4;
    const MapCase cases[] = {{-1, 4},  {0, 4},   {1, 1},   {9, 9},    {10, 11},
                             {18, 19}, {19, 31}, {20, 32}, {100, 112}};
    for (const auto& c : cases)
        EXPECT_EQ(g.GetLtypeItems(c.in), c.out) << "caller line type " << c.in;
}

// The gaps 10 and 100 and the numbers past either end give 0, the same value as the real blacks 2,
// 101 and 108. A result of 0 therefore does not tell whether the colour exists.
TEST(GetColorDisp, FollowsThePaletteAndIsBlackOutsideIt) {
    TJGwriter g;
    const MapCase cases[] = {
        {1, RGBValue(0, 192, 192)},
        {2, 0},
        {5, RGBValue(192, 0, 192)},
        {6, 255 * 65536},
        {8, 255 + 128 * 65536},
        {9, RGBValue(255, 128, 255)},
        {101, 0},
        {102, 255},
        {104, 255 * 65536},
        {108, 0},
        {110, RGBValue(192, 128, 64)},
        {116, RGBValue(128, 128, 128)},
        {0, 0},
        {10, 0},
        {100, 0},
        {117, 0},
        {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.GetColorDisp(c.in), c.out) << "host colour " << c.in;
}

TEST(GetColorDisp, CallerColourInModeOneIsMappedFirst) {
    TJGwriter g;
    g.A_Col(10, 1); // host 101, black
    EXPECT_EQ(TJGdataInspector::Col(g), 101);
    EXPECT_EQ(g.aCol, 0);
    g.A_Col(11, 1); // host 102, red
    EXPECT_EQ(g.aCol, 255);
}

TEST(CopyEntAttr, CopiesAllSevenFields) {
    TJGwriter g;
    TJwwEntAttr a1;
    // Seven different values, so that a skipped or swapped field shows up.
    const TJwwEntAttr a2{1, 2, 3, 4, 5, 6, 7};
    g.CopyEntAttr(a1, a2);
    EXPECT_EQ(a1.IPNo, 1);
    EXPECT_EQ(a1.LGrp, 2);
    EXPECT_EQ(a1.Lay, 3);
    EXPECT_EQ(a1.Col, 4);
    EXPECT_EQ(a1.Ltp, 5);
    EXPECT_EQ(a1.Wid, 6);
    EXPECT_EQ(a1.Attr, 7);
}

} // namespace
} // namespace sa
