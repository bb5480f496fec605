// The dispatch rules: which rule takes a line, and what the header, layer,
// attribute and cross-line commands do to the store.

#include <gtest/gtest.h>

#include <string>

#include "tjgdata.h"
#include "tjgdata_inspector.h"

namespace sa {
namespace {

using I = TJGdataInspector;

// Gives a plain string for failure messages. Each UTF-16 unit of 0x80 or more becomes one '?', so
// a surrogate pair prints as two, and the result must not be used to compare lines.
std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// One line and its expected outcome in a new store. A kind of 0 covers ignored lines as well as
// commands that change state without storing an entity, so this table does not tell the two apart.
struct DispatchCase {
    std::u16string line;
    int kind; // kind code of the one entity the line creates; 0 for none
};

// Most outcomes turn on the first field together with the number of fields. Four fields that no
// earlier rule claims make a line segment, with the first field read as a number: "hq 1 2 3" has
// four and gives a segment, while "hq" gives nothing. "lc2 1 2 3" also has four, but the lc rule
// takes it first, so a reordering of the rules shows up here.
TEST(Dispatch, FirstMatchingRuleTakesTheLine) {
    const DispatchCase cases[] = {
        {u"ci 1 2 3", kKindCircle},
        {u"ci 1 2 3 ", 0}, // trailing blank: count 5
        {u"ci   1  2 3", kKindCircle},
        {u" ci 1 2 3", kKindCircle},
        {u"ci 1 2 3 4 5 6", 0},
        {u"ci 1 2 3 4 5 6 7", kKindArc},
        {u"ci 1 2 3 4 5 6 7 8 9", kKindArc},
        {u"ci 1 2", 0},
        {u"ch 1 2 3 4 \"t", kKindText},
        {u"c2 1 2 3 4 \"t", kKindText},
        {u"cs 1 2 3 4 \"t", kKindText}, // no dimension pending
        {u"cq 1 2 3 4 \"t", 0},
        {u"ch 1 2 3", kKindLine}, // a short text with four fields
        {u"ch 1 2 3 4", 0},       // a short text otherwise
        {u"pt 1 2", kKindPoint},
        {u"pt 1 2 3", kKindLine},
        {u"pt 1 2 3 4", 0},
        {u"pt 1 2 3 4 5", kKindMark},
        {u"BL 1 2 name", kKindBlock},
        {u"bl 1 2 name", kKindLine}, // keywords are case-sensitive
        {u"BL 1 2", 0},
        {u"sl 1 2 3 4", kKindSolid2},
        {u"sl 1 2 3 4 5", 0},
        {u"sl 0 0 1 0 1 1", kKindSolid3},
        {u"sl 0 0 1 0 1 1 5", 0},
        {u"sl 0 0 1 0 1 1 0 1", kKindSolid4},
        {u"sl 0 0 1 0 1 1 0 1 9 9", kKindSolid4},
        {u"sl 1 2 3", kKindLine},
        {u"sc 0 0 1 1 0 0 6.28 100", kKindSolidC},
        {u"sc 0 0 1 1 0 0 6.28", 0},
        {u"se 0 0 1 1 0 0 6.28 100", kKindSolidE},
        {u"so 0 0 2 1 0 0 6.28 1", kKindSolidO},
        {u"sg 0 0 2 1 0 0 6.28 1", kKindSolidG},
        {u"sg 0 0 2", kKindLine},
        {u"1 2 3 4", kKindLine},
        {u"1 2 3", 0},
        {u"1 2 3 4 5", 0},
        {u"hq", 0},
        {u"hq 1 2 3", kKindLine}, // writer-only lines have no rule of their own
        {u"h# note", 0},
        {u"hs 1 2 3", kKindLine},
        {u"hn 1 2 3", kKindLine},
        {u"hcw 1 2 3", kKindLine},
        {u"hrgb 1 2 3", kKindLine},
        {u"hk 1 2 3", 0},
        {u"hzs 1 2 3", 0},
        {u"bz 1 2 3", 0},
        {u"lgn a b c", 0},
        {u"lyn a b c", 0},
        {u"lg1 2 3 4", 0},
        {u"ly1 2 3 4", 0},
        {u"lc2 1 2 3", 0},
        {u"lt2 1 2 3", 0},
        {u"lw2 1 2 3", 0},
        {u"cn$a 1 2 3", 0},
        {u"cn1 1 2 3", 0},
        {u"cc1 1 2 3", 0},
        {u"z1 1 2 3", 0},
        {u"z6 1 2 3", kKindLine},
        {u"pn2 1 2 3", 0},
        {u"pl 1 2 3", 0},
        {u"msg 1 2 3", 0},
        {u"# 1 2 3", 0},
        {u"hp5 1 2 3", 0},
        {u"hp5 1 2", 0},
        {u"hp5 1", 0},
        {u"hhp1 2 3 4", 0},
        {u"1 2 file=3 4", 0}, // the equals sign ends the cutting: three fields
        {u"xfile= 1 2 3", 0},
        {u"", 0},
        {u"   ", 0},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps state such as a pending polyline or point number from
        // changing how the next line is taken.
        TJGdata s;
        I::Parse(s, c.line);
        if (c.kind == 0) {
            EXPECT_EQ(s.EntN, 0) << Narrow(c.line);
        } else {
            // This has to stop the test on a wrong count, because the next checks read EntNo[0].
            // It also means that the cases after a failing one are not run.
            ASSERT_EQ(s.EntN, 1) << Narrow(c.line);
            EXPECT_EQ(s.EntNo[0].yn, c.kind) << Narrow(c.line);
            // The index counts within the array of the entity's own kind, so the first entity of a
            // kind has number 0.
            EXPECT_EQ(s.EntNo[0].no, 0);
        }
    }
}

// All the lines go into one store, and each value checked is distinct within its command, so a
// value that lands in the wrong slot is noticed.
TEST(Dispatch, HeaderCommands) {
    TJGdata s;
    ParseLines(s,
               {u"file=C:\\a b\\c.jww", u"hk 0.5", u"hzs 420 297",
                u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", u"hcw 1 2 3 4 5 6 7 8 9 10",
                u"hch 11 12 13 14 15 16 17 18 19 20", u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1",
                u"hcc      1      1      2      2      3      3      4      4      5      7",
                u"hn 1.5 -2 3 4", u"bz", u"hrgb 1 2 3 4 5 6 7 8"});
    EXPECT_EQ(s.ZumenFile, u"C:\\a b\\c.jww");
    EXPECT_EQ(s.Jikukaku, 0.5);
    EXPECT_EQ(s.ZumenXsize, 420);
    EXPECT_EQ(s.ZumenYsize, 297);
    // The hs line carries 17 numbers for 16 groups. Number k + 1 belongs to slot k, and the
    // surplus 17th does not stop the command from being taken.
    for (std::size_t k = 0; k < 16; ++k)
        EXPECT_EQ(s.LGrpScale[k], static_cast<double>(k + 1));
    // Text kinds are numbered from 1, so the first hcw value goes to Mojisyu[1] and the tenth to
    // Mojisyu[10]. The same shift holds for hch, hcd and hcc: 13, the third hch value, is the
    // height of kind 3.
    EXPECT_EQ(s.Mojisyu[1].MjsW, 1);
    EXPECT_EQ(s.Mojisyu[10].MjsW, 10);
    EXPECT_EQ(s.Mojisyu[3].MjsH, 13);
    EXPECT_EQ(s.Mojisyu[10].MjsD, 1);
    EXPECT_EQ(s.Mojisyu[10].MjsC, 7);
    EXPECT_EQ(s.AreaX1, 1.5);
    EXPECT_EQ(s.AreaY1, -2);
    EXPECT_EQ(s.AreaX2, 3);
    EXPECT_EQ(s.AreaY2, 4);
    EXPECT_TRUE(s.Zusun);
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(s.RGB[k], static_cast<std::int32_t>(k + 1));
    // Eight hrgb values fill slots 0 to 7, and the ninth slot must keep its zero.
    EXPECT_EQ(s.RGB[8], 0);
    EXPECT_EQ(s.EntN, 0);
}

// A list command is taken whole or not at all: hrgb with seven of its eight values must not write
// the first seven. The expected numbers are those a new store starts with, such as width 3.0 for
// text kind 1.
TEST(Dispatch, HeaderCommandsWithTooFewValuesChangeNothing) {
    TJGdata s;
    ParseLines(s, {u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2", u"hrgb 1 2 3 4 5 6 7",
                   u"hcw 1 2 3 4 5 6 7 8 9", u"hzs 5", u"hk"});
    EXPECT_EQ(s.LGrpScale[0], 1.0);
    EXPECT_EQ(s.RGB[0], 0);
    EXPECT_EQ(s.Mojisyu[1].MjsW, 3.0);
    EXPECT_EQ(s.ZumenXsize, 1189);
    // hn with three values is a line segment from (0, 1) to (2, 3).
    I::Parse(s, u"hn 1 2 3");
    // "hn" itself is the first of the four fields and reads as 0, which is where x1 comes from.
    // The stop protects the reads of EntLine[0] that follow.
    ASSERT_EQ(s.EntLineN, 1);
    EXPECT_EQ(s.EntLine[0].x1, 0);
    EXPECT_EQ(s.EntLine[0].y1, 1);
    EXPECT_EQ(s.EntLine[0].x2, 2);
    EXPECT_EQ(s.EntLine[0].y2, 3);
    // The area must stay untouched too, since the line went to the segment rule instead of setting
    // part of the header.
    EXPECT_EQ(s.AreaX1, 0);
}

// The name is cut at a fixed position, not at the place where "file=" was found. In "xfile=abc"
// the sixth character is the equals sign, so the stored name is "=abc".
TEST(Dispatch, FileNameIsTheRestAfterFileEquals) {
    TJGdata s;
    I::Parse(s, u"file=");
    EXPECT_EQ(s.ZumenFile, u"");
    I::Parse(s, u"xfile=abc"); // from the sixth character on
    EXPECT_EQ(s.ZumenFile, u"=abc");
}

// The group or layer is the one character after lg or ly, read as a hexadecimal digit in either
// case: "lgA" gives 10, "lgf" gives 15 and "lg12" gives 1. A character that is no such digit, or
// none, gives 0. The layer arrays are flat, with index group * 16 + layer.
TEST(Dispatch, LayerGroupsAndLayers) {
    TJGdata s;
    I::Parse(s, u"lgA 2");
    EXPECT_EQ(I::w_LGrp(s), 10);
    EXPECT_EQ(s.LGrpStat[10], 2);
    EXPECT_EQ(s.CurLGrp, 10);
    I::Parse(s, u"lgZ");
    EXPECT_EQ(I::w_LGrp(s), 0);
    EXPECT_EQ(s.CurLGrp, 10); // only the first line sets it
    I::Parse(s, u"lg12");
    EXPECT_EQ(I::w_LGrp(s), 1);
    I::Parse(s, u"lgf");
    EXPECT_EQ(I::w_LGrp(s), 15);
    I::Parse(s, u"lg");
    EXPECT_EQ(I::w_LGrp(s), 0);

    // Group 3 and layer 4 give index 3 * 16 + 4 = 52, which the name checks below use as well. The
    // names go to the current group and layer, so the lg and ly lines must come first.
    ParseLines(s, {u"lg3", u"ly4 7", u"lynWall A", u"lgn Group  One"});
    EXPECT_EQ(s.CurLay, 4);
    EXPECT_EQ(s.LayStat[52], 7);
    // The name is what follows "lyn" in the first field, then the other fields, each with one
    // blank before it. Here "Wall" and "A" make "Wall A"; with a blank right after the command the
    // first part is empty and the name starts with a blank.
    EXPECT_EQ(s.LayName[52], u"Wall A");
    EXPECT_EQ(s.LGrpName[3], u" Group One"); // blanks collapse to one
    I::Parse(s, u"lyn Wall");
    EXPECT_EQ(s.LayName[52], u" Wall");
    I::Parse(s, u"lyn Wall ");
    EXPECT_EQ(s.LayName[52], u" Wall "); // the trailing empty field too
    I::Parse(s, u"lyF 9");
    // The group is still 3, so layer F is index 3 * 16 + 15 = 63.
    EXPECT_EQ(s.LayStat[63], 9);
    EXPECT_EQ(I::w_Lay(s), 15);
}

// Every command comes twice with different values. The first value must stay as the start value in
// the Cur fields, while the second becomes the working value that the inspector shows.
TEST(Dispatch, FirstAttributeLinesSetTheStartValues) {
    TJGdata s;
    ParseLines(s, {u"lc5", u"lc2", u"lt3", u"lt4", u"lw7", u"lw8", u"cn3", u"cn4"});
    EXPECT_EQ(s.CurCol, 5);
    EXPECT_EQ(I::w_Col(s), 2);
    EXPECT_EQ(s.CurLtp, 3);
    EXPECT_EQ(I::w_Ltp(s), 4);
    EXPECT_EQ(s.CurWid, 7);
    EXPECT_EQ(I::w_Wid(s), 8);
    EXPECT_TRUE(s.WidF);
    EXPECT_EQ(s.CurMjs, 3);
    EXPECT_EQ(I::w_Mjs(s), 4);
}

// The second number counts just when the colour is 10. "lc3 65535" changes the line colour and
// leaves the solid colour at 255, and "lc10 " without a number keeps the 255 as well.
TEST(Dispatch, SolidColourComesWithColourTen) {
    TJGdata s;
    I::Parse(s, u"lc10 255");
    EXPECT_EQ(I::w_Col(s), 10);
    EXPECT_EQ(I::w_SlCol(s), 255);
    I::Parse(s, u"lc3 65535");
    EXPECT_EQ(I::w_Col(s), 3);
    EXPECT_EQ(I::w_SlCol(s), 255);
    I::Parse(s, u"lc10");
    EXPECT_EQ(I::w_SlCol(s), 255);
}

TEST(Dispatch, TextKindsAndFonts) {
    TJGdata s;
    I::Parse(s, u"cn0 2.5 2.5 0 3");
    EXPECT_EQ(s.CurMjs, 0);
    EXPECT_EQ(s.CurMjsW, 2.5);
    EXPECT_EQ(s.CurMjsC, 3);
    EXPECT_EQ(I::w_MjsW(s), 2.5);
    EXPECT_EQ(I::w_MjsH(s), 2.5);
    EXPECT_EQ(I::w_MjsD(s), 0);
    EXPECT_EQ(I::w_MjsC(s), 3);
    I::Parse(s, u"cn5");
    // With one size value the line still switches the text kind from 5 back to 0, but the four
    // stored sizes stay as they were.
    I::Parse(s, u"cn0 4.5");
    EXPECT_EQ(I::w_Mjs(s), 0);
    EXPECT_EQ(I::w_MjsW(s), 2.5); // sizes need all four values
    I::Parse(s, u"cn0 1 1.5 0.5 6");
    EXPECT_EQ(I::w_MjsH(s), 1.5);
    EXPECT_EQ(s.CurMjsH, 2.5); // start values came from the first line only

    // Cutting the line drops the quote and joins the rest unchanged, so the rule sees "cn$" and
    // then the font name. That is why the blank in "Arial Black" survives.
    I::Parse(s, u"cn\"$");
    EXPECT_EQ(s.CurFont, u""); // an empty font is never the start font
    EXPECT_EQ(I::w_Font(s), u"");
    I::Parse(s, u"cn\"$<ＭＳ 明朝>");
    EXPECT_EQ(s.CurFont, u"<ＭＳ 明朝>");
    I::Parse(s, u"cn\"$Arial Black");
    EXPECT_EQ(s.CurFont, u"<ＭＳ 明朝>");
    EXPECT_EQ(I::w_Font(s), u"Arial Black");
}

TEST(Dispatch, CcTakesOneDigitFromZeroToEight) {
    const std::pair<std::u16string, int> cases[] = {
        {u"cc5", 5}, {u"cc8", 8}, {u"cc9", 0}, {u"cc", 0}, {u"cc12", 1}, {u"cc-1", 0}, {u"ccx", 0}};
    for (const auto& [line, value] : cases) {
        TJGdata s;
        // Starting from 3 separates a line that sets 0 from one that is ignored: "cc9" and "ccx"
        // must bring the value down to 0, not leave it at 3.
        I::Parse(s, u"cc3");
        I::Parse(s, line);
        EXPECT_EQ(I::w_Mbs(s), value) << Narrow(line);
    }
}

TEST(Dispatch, AttributeBitsAndPointColour) {
    TJGdata s;
    // The line zN sets bit N - 1, so z1 and z4 give 1 + 8 = 9. The repeated z1 must set the same
    // bit again; adding it would give 10.
    ParseLines(s, {u"z1", u"z1", u"z4"});
    EXPECT_EQ(I::w_Attr(s), 9);
    I::Parse(s, u"pn6");
    EXPECT_EQ(I::w_PtCol(s), 6);
}

TEST(Dispatch, AttributeLinesEndAPolylineButNotADimension) {
    // Each of these lines is tried twice in one store, first after pl, where it must clear the
    // polyline flag, then after msg, where the dimension must stay pending.
    for (const std::u16string line :
         {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn$x", u"cn1", u"cc1", u"pn1"}) {
        TJGdata s;
        ParseLines(s, {u"pl", line});
        EXPECT_FALSE(I::w_CrvFl(s)) << Narrow(line);
        ParseLines(s, {u"msg", line});
        EXPECT_TRUE(I::w_DimFl(s)) << Narrow(line);
    }
    // Entity flags, point lines, names and header lines leave an open polyline open, so its
    // segments may continue after them.
    for (const std::u16string line :
         {u"z1", u"hhp3", u"hp3 1 1", u"lgn x", u"lyn y", u"hk 1", u"bz", u"file=x"}) {
        TJGdata s;
        ParseLines(s, {u"pl", line});
        EXPECT_TRUE(I::w_CrvFl(s)) << Narrow(line);
    }
}

// pl and msg each end the other's state, and # ends both. The polyline number grows at every pl,
// even when no segment was stored under the previous number.
TEST(Dispatch, PolylineAndDimensionFlags) {
    TJGdata s;
    I::Parse(s, u"pl");
    EXPECT_TRUE(I::w_CrvFl(s));
    EXPECT_EQ(I::w_CrvNo(s), 1);
    I::Parse(s, u"msg");
    EXPECT_TRUE(I::w_DimFl(s));
    EXPECT_FALSE(I::w_CrvFl(s));
    I::Parse(s, u"pl");
    EXPECT_FALSE(I::w_DimFl(s));
    EXPECT_EQ(I::w_CrvNo(s), 2);
    I::Parse(s, u"msg");
    I::Parse(s, u"#");
    EXPECT_FALSE(I::w_DimFl(s));
    EXPECT_FALSE(I::w_CrvFl(s));
}

// The expected slot and suffix code of one hp line: code 0 stands for no suffix, 1 for "-", 2 for
// "ln", 3 for "ci" and 4 for "ch".
struct PointCase {
    std::u16string line;
    int number; // 0: ignored
    int code;
};

// Numbers from 1 to 99 are taken, and both coordinates must be there. "hp2147483648" is one more
// than a 32-bit integer holds and reads as 0, so it is ignored like "hp0".
TEST(Dispatch, IndexedPoints) {
    const PointCase cases[] = {
        {u"hp5 10 20", 5, 0},    {u"hp5- 10 20", 5, 1},  {u"hp7ln 10 20", 7, 2},
        {u"hp8ci 10 20", 8, 3},  {u"hp9ch 10 20", 9, 4}, {u"hp99 10 20", 99, 0},
        {u"hp1-ch 10 20", 0, 0}, // the last suffix found wins: "1-" is no number
        {u"hp100 10 20", 0, 0},  {u"hp0 10 20", 0, 0},   {u"hp-5 10 20", 0, 0},
        {u"hp5 10", 0, 0},       {u"hpx 10 20", 0, 0},   {u"hp2147483648 1 2", 0, 0},
    };
    for (const auto& c : cases) {
        TJGdata s;
        I::Parse(s, c.line);
        // Counting the flags over all slots also catches a point written to a wrong slot besides
        // the right one.
        int defined = 0;
        for (const auto& p : s.IPoints)
            defined += p.flg;
        if (c.number == 0) {
            EXPECT_EQ(defined, 0) << Narrow(c.line);
            EXPECT_EQ(s.IPointN, 0) << Narrow(c.line);
            continue;
        }
        EXPECT_EQ(defined, 1) << Narrow(c.line);
        EXPECT_EQ(s.IPointN, 1);
        const auto& p = s.IPoints[static_cast<std::size_t>(c.number)];
        EXPECT_TRUE(p.flg) << Narrow(c.line);
        EXPECT_EQ(p.x, 10);
        EXPECT_EQ(p.y, 20);
        EXPECT_EQ(p.sta, c.code) << Narrow(c.line);
    }
    TJGdata s;
    // The second definition overwrites slot 5 with its own position and suffix code, while the
    // counter still goes up.
    ParseLines(s, {u"hp5 1 2", u"hp5- 3 4"});
    EXPECT_EQ(s.IPointN, 2); // a point defined twice counts twice
    EXPECT_EQ(s.IPoints[5].x, 3);
    EXPECT_EQ(s.IPoints[5].sta, 1);
}

// The suffixes ln, ci and ch are taken off before the number is read, but "-" is not, so "5-" is
// unreadable and gives 0.
TEST(Dispatch, IndexedPointOfTheNextEntity) {
    const std::pair<std::u16string, int> cases[] = {
        {u"hhp12ci", 12}, {u"hhp12", 12}, {u"hhp3ln", 3},   {u"hhp4ch", 4},
        {u"hhp5-", 0},    {u"hhp", 0},    {u"hhp150", 150}, // no range check here
    };
    for (const auto& [line, value] : cases) {
        TJGdata s;
        I::Parse(s, line);
        EXPECT_EQ(I::w_IPNo(s), value) << Narrow(line);
    }
    TJGdata s;
    // The first segment uses up the pending number 12, so the second one gets 0.
    ParseLines(s, {u"hhp12ci", u"0 0 1 1", u"0 0 2 2"});
    EXPECT_EQ(s.EntLine[0].att.IPNo, 12);
    EXPECT_EQ(s.EntLine[1].att.IPNo, 0);
    EXPECT_EQ(I::w_IPNo(s), 0);
}

} // namespace
} // namespace sa
