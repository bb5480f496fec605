// Attribute commands: change suppression, clamps, number formats, the
// interplay of solid and line colour, and the command buffer itself.

#include <functional>

#include <gtest/gtest.h>

#include "tjgwriter.h"
#include "writer_inspector.h"

namespace sa {
namespace {

// An empty expect is a real expectation: the call must add nothing because the host already has
// the value.
struct Step {
    std::function<void(TJGwriter&)> call;
    Lines expect; // the lines this call adds
};

// All steps run on one writer, so each expected line depends on the calls before it. Inserting,
// removing or swapping a step changes what the later ones should send.
struct Sequence {
    const char* name;
    std::function<void(TJGwriter&)> setup;
    std::vector<Step> steps;
};

// Plays one sequence on a writer of its own. TakeLines empties the buffer as it returns the lines,
// so each comparison sees only what its own step added.
void RunSequence(const Sequence& s) {
    TJGwriter g;
    // Many sequences pass nullptr here, and calling an empty std::function would throw.
    if (s.setup)
        s.setup(g);
    // This comes after the setup, so the Cur values and WidF set there must survive S_Init; the
    // expected lines rely on them.
    g.S_Init();
    for (std::size_t k = 0; k < s.steps.size(); ++k) {
        s.steps[k].call(g);
        // EXPECT lets the sequence go on after a mismatch, so one wrong step can make later ones
        // fail too. Look at the lowest step number first; steps count from 0.
        EXPECT_EQ(TakeLines(g), s.steps[k].expect) << s.name << ", step " << k;
    }
}

// S_Init puts this font back as the remembered one, yet the first S_Font with it is still sent.
// The full-width letters must match exactly.
const std::u16string kDefaultFont = u"<ＭＳ ゴシック>";

// Each sequence mixes new and repeated values, so it checks both that a change is sent and that a
// repeat is silent. The comparison uses the final value, after clamping and mapping: a solid
// colour of 16777216 becomes 0 and adds nothing when 0 was sent just before.
TEST(AttributeCommands, SuppressUnchangedValues) {
    // Groups and layers are written in hexadecimal, so 10 gives lgA and -1 gives the 32-bit form
    // lgFFFFFFFF. An RGB colour is red + 256 * green + 65536 * blue: 1, 2, 3 gives 1 + 512 +
    // 196608 = 197121. A part outside 0..255 counts as 0, so 300, 0, 1 gives 65536.
    const std::vector<Sequence> sequences = {
        {"layer group and layer",
         nullptr,
         {{[](TJGwriter& g) { g.S_LGrp(3); }, {"lg3"}},
          {[](TJGwriter& g) { g.S_LGrp(3); }, {}},
          {[](TJGwriter& g) { g.S_Lay(5); }, {"ly5"}},
          {[](TJGwriter& g) { g.S_Lay(5); }, {}},
          // A new group makes the host forget the layer.
          {[](TJGwriter& g) { g.S_LGrp(4); }, {"lg4"}},
          {[](TJGwriter& g) { g.S_Lay(5); }, {"ly5"}},
          {[](TJGwriter& g) { g.S_LGrp(10); }, {"lgA"}},
          {[](TJGwriter& g) { g.S_Lay(15); }, {"lyF"}},
          {[](TJGwriter& g) { g.S_LGrp(255); }, {"lgFF"}},
          {[](TJGwriter& g) { g.S_LGrp(-1); }, {"lgFFFFFFFF"}},
          {[](TJGwriter& g) { g.S_Lay(-2); }, {"lyFFFFFFFE"}},
          {[](TJGwriter& g) { g.S_Lay(0); }, {"ly0"}}}},
        {"solid colour against line colour",
         nullptr,
         {{[](TJGwriter& g) { g.S_Col(2); }, {"lc2"}},
          {[](TJGwriter& g) { g.S_Col(2); }, {}},
          {[](TJGwriter& g) { g.S_SCol(255); }, {"lc10 255"}},
          {[](TJGwriter& g) { g.S_SCol(255); }, {}},
          // The solid colour set the line colour to 10.
          {[](TJGwriter& g) { g.S_Col(10); }, {}},
          {[](TJGwriter& g) { g.S_Col(2); }, {"lc2"}},
          // Same RGB as last time, but the line colour moved away from 10.
          {[](TJGwriter& g) { g.S_SCol(255); }, {"lc10 255"}},
          {[](TJGwriter& g) { g.S_SCol(-5); }, {"lc10 0"}},
          {[](TJGwriter& g) { g.S_SCol(16777216); }, {}},
          {[](TJGwriter& g) { g.S_SCol(16777215); }, {"lc10 16777215"}},
          {[](TJGwriter& g) { g.S_SColRGB(300, 0, 1); }, {"lc10 65536"}},
          {[](TJGwriter& g) { g.S_SColRGB(1, 2, 3); }, {"lc10 197121"}},
          {[](TJGwriter& g) { g.S_SColRGB(1, 2, 3); }, {}}}},
        {"a line colour of 10 clears the solid colour's flag",
         nullptr,
         {{[](TJGwriter& g) { g.S_Col(10); }, {"lc10"}},
          {[](TJGwriter& g) { g.S_SCol(0); }, {}},
          {[](TJGwriter& g) { g.S_SCol(1); }, {"lc10 1"}}}},
        {"caller numbering in mode 1",
         [](TJGwriter& g) {
             // In mode 1 a caller colour of 0 stands for this one, hence lc4. Caller colour 10
             // becomes 101 there, and a later plain 101 followed by 10 in mode 1 is sent once,
             // since both end as the same host number.
             g.CurCol = 4;
             // A line type of -1 in mode 1 stands for this one. It is sent as lt6, after which a
             // plain 6 is a repeat and adds nothing.
             g.CurLtp = 6;
         },
         {{[](TJGwriter& g) { g.S_Col(10, 1); }, {"lc101"}},
          {[](TJGwriter& g) { g.S_Col(0, 1); }, {"lc4"}},
          {[](TJGwriter& g) { g.S_Col(101, 0); }, {"lc101"}},
          {[](TJGwriter& g) { g.S_Col(10, 1); }, {}},
          {[](TJGwriter& g) { g.S_Col(10, 2); }, {"lc10"}},
          {[](TJGwriter& g) { g.S_Ltp(19, 1); }, {"lt31"}},
          {[](TJGwriter& g) { g.S_Ltp(-1, 1); }, {"lt6"}},
          {[](TJGwriter& g) { g.S_Ltp(6); }, {}},
          {[](TJGwriter& g) { g.S_PCol(25, 1); }, {"pn116"}},
          {[](TJGwriter& g) { g.S_PCol(25, 0); }, {"pn25"}},
          {[](TJGwriter& g) { g.S_PCol(25); }, {}}}},
        {"widths only when the selection had them",
         [](TJGwriter& g) { g.WidF = false; },
         {{[](TJGwriter& g) { g.S_Wid(5); }, {}},
          {[](TJGwriter& g) { g.S_Wid(-1); }, {}},
          {[](TJGwriter& g) { g.S_Wid(40000); }, {}}}},
        {"width clamps",
         [](TJGwriter& g) {
             // Without this flag S_Wid sends nothing, as the sequence before shows. With it,
             // widths up to 30000 pass, while 30001, 40000 and -2 all become 0.
             g.WidF = true;
             // A width of -1 asks for this value instead of being clamped to 0. It goes out as
             // lw3, so the plain 3 that follows is silent.
             g.CurWid = 3;
         },
         {{[](TJGwriter& g) { g.S_Wid(40000); }, {"lw0"}},
          {[](TJGwriter& g) { g.S_Wid(-1); }, {"lw3"}},
          {[](TJGwriter& g) { g.S_Wid(3); }, {}},
          {[](TJGwriter& g) { g.S_Wid(-2); }, {"lw0"}},
          {[](TJGwriter& g) { g.S_Wid(30000); }, {"lw30000"}},
          {[](TJGwriter& g) { g.S_Wid(30001); }, {"lw0"}}}},
        {"cc value",
         nullptr,
         {{[](TJGwriter& g) { g.S_Mbs(9); }, {"cc0"}},
          {[](TJGwriter& g) { g.S_Mbs(0); }, {}},
          {[](TJGwriter& g) { g.S_Mbs(8); }, {"cc8"}},
          {[](TJGwriter& g) { g.S_Mbs(-1); }, {"cc0"}}}},
        {"fonts",
         [](TJGwriter& g) { g.CurFont = u"Arial Narrow"; },
         {{[](TJGwriter& g) { g.S_Font(kDefaultFont); }, {"cn\"$<ＭＳ ゴシック>"}},
          {[](TJGwriter& g) { g.S_Font(kDefaultFont); }, {}},
          {[](TJGwriter& g) { g.S_Font(u""); }, {"cn\"$Arial Narrow"}},
          {[](TJGwriter& g) { g.S_Font(u"<>"); }, {}},
          {[](TJGwriter& g) { g.S_Font(u"arial narrow"); }, {"cn\"$arial narrow"}}}},
        {"text kinds and free sizes",
         nullptr,
         {{[](TJGwriter& g) { g.S_Mjs(3, 1, 1, 0, 2); }, {"cn3"}},
          // A kind brings its own sizes: other sizes change nothing.
          {[](TJGwriter& g) { g.S_Mjs(3, 9, 9, 9, 7); }, {}},
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 2.5, 0, 2); }, {"cn0 2.5 2.5 0 2"}},
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 2.5, 0, 2); }, {}},
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 2.5, 0, 3); }, {"cn0 2.5 2.5 0 3"}},
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 2.5, 1e-5, 3); }, {"cn0 2.5 2.5 1E-5 3"}},
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 4, 1e-5, 3); }, {"cn0 2.5 4 1E-5 3"}},
          {[](TJGwriter& g) { g.S_Mjs(10, 0, 0, 0, 0); }, {"cn10"}},
          // Back to free size with the remembered sizes: the kind changed.
          {[](TJGwriter& g) { g.S_Mjs(0, 2.5, 4, 1e-5, 3); }, {"cn0 2.5 4 1E-5 3"}},
          {[](TJGwriter& g) { g.S_Mjs(0, 1, 1, 0, 10, 1); }, {"cn0 1 1 0 101"}}}},
        {"text kind outside 0..10 with a free-size current kind",
         [](TJGwriter& g) {
             // A kind outside 0..10 falls back to the current kind. As that is the free size 0
             // here, the four sizes below replace the arguments too: kind 11 with all ones gives
             // cn0 4 5 0.5 6, and kind -1 then resolves to the same and stays silent.
             g.CurMjs = 0;
             g.CurMjsW = 4;
             g.CurMjsH = 5;
             g.CurMjsD = 0.5;
             g.CurMjsC = 6;
         },
         {{[](TJGwriter& g) { g.S_Mjs(11, 1, 1, 1, 1); }, {"cn0 4 5 0.5 6"}},
          {[](TJGwriter& g) { g.S_Mjs(-1, 2, 2, 2, 2); }, {}}}},
        {"text kind outside 0..10 with a kind current",
         [](TJGwriter& g) { g.CurMjs = 3; },
         {{[](TJGwriter& g) { g.S_Mjs(11, 1, 1, 1, 1); }, {"cn3"}}}},
    };
    // A fresh writer for each sequence keeps remembered values from leaking into the next one.
    for (const auto& s : sequences)
        RunSequence(s);
}

// Right after S_Init each command must go out even when its value equals the one the writer holds.
// Then the same values are silent until the next S_Init.
TEST(AttributeCommands, InitForcesEveryCommandOnce) {
    TJGwriter g;
    // S_Wid would stay silent without this, and lw0 would be missing from the expected lines.
    g.WidF = true;
    g.S_Init();
    g.S_LGrp(0);
    g.S_Lay(0);
    g.S_Col(1);
    g.S_Ltp(1);
    g.S_Wid(0);
    g.S_Mjs(1, 0, 0, 0, 0);
    g.S_Mbs(0);
    g.S_Font(kDefaultFont);
    g.S_PCol(1);
    EXPECT_EQ(TakeLines(g), (Lines{"lg0", "ly0", "lc1", "lt1", "lw0", "cn1", "cc0",
                                   "cn\"$<ＭＳ ゴシック>", "pn1"}));
    g.S_SCol(0); // the line colour is 1, so the solid colour must go
    EXPECT_EQ(TakeLines(g), Lines{"lc10 0"});
    // Everything is now known to the host.
    g.S_LGrp(0);
    // Silent only because the group call before it was suppressed. Had a group line gone out, the
    // layer would have to be sent again.
    g.S_Lay(0);
    // S_Col(1) is left out of this repeat on purpose: the solid colour moved the line colour to
    // 10, so colour 1 would count as a change.
    g.S_Ltp(1);
    g.S_Wid(0);
    g.S_Mjs(1, 0, 0, 0, 0);
    g.S_Mbs(0);
    g.S_Font(kDefaultFont);
    g.S_PCol(1);
    g.S_SCol(0);
    EXPECT_EQ(TakeLines(g), Lines{});
    // After a reset, even the same values are sent again.
    g.S_Init();
    g.S_LGrp(0);
    // One line carries both the line colour 10 and the RGB value, so a reset has to force the pair
    // out together.
    g.S_SCol(0);
    EXPECT_EQ(TakeLines(g), (Lines{"lg0", "lc10 0"}));
}

TEST(AttributeCommands, InitRestoresStateTheReaderChanged) {
    TJGwriter g;
    TJGdataInspector::FlgLGrp(g) = false;
    // Group 0 is planted as the value already held, so the lg0 at the end of the test can come
    // only from S_Init forcing the next send.
    TJGdataInspector::LGrp(g) = 0;
    TJGdataInspector::Font(g) = u"x";
    TJGdataInspector::Attr(g) = 5;
    TJGdataInspector::IPNo(g) = 7;
    g.S_Init();
    EXPECT_EQ(TJGdataInspector::Font(g), kDefaultFont);
    EXPECT_DOUBLE_EQ(TJGdataInspector::MjsW(g), 2.0);
    EXPECT_EQ(TJGdataInspector::SlCol(g), 0);
    // The per-entity state belongs to the reader and the appenders.
    EXPECT_EQ(TJGdataInspector::Attr(g), 5);
    EXPECT_EQ(TJGdataInspector::IPNo(g), 7);
    g.S_LGrp(0);
    EXPECT_EQ(TakeLines(g), Lines{"lg0"});
}

struct AttrCase {
    std::int32_t att;
    Lines expect;
};

// Bits 0 to 4 stand for z1 to z5, but bit 4 hides bit 3: 24 = 16 + 8 gives z5 alone, while 8 gives
// z4. Higher bits are ignored, so 33 = 32 + 1 gives z1, and -1, with every bit set, gives the same
// lines as 31.
TEST(AttributeFlags, WriteBitsZeroToFourWithoutSuppression) {
    const AttrCase cases[] = {
        {24, {"z5"}}, {31, {"z1", "z2", "z3", "z5"}},
        {8, {"z4"}},  {15, {"z1", "z2", "z3", "z4"}},
        {32, {}},     {0, {}},
        {33, {"z1"}}, {-1, {"z1", "z2", "z3", "z5"}},
    };
    for (const auto& c : cases) {
        TJGwriter g;
        g.S_Attr(c.att);
        g.S_Attr(c.att); // never suppressed
        // The flags are expected once per call, so the list for two calls is the single list
        // written out twice.
        Lines twice = c.expect;
        twice.insert(twice.end(), c.expect.begin(), c.expect.end());
        EXPECT_EQ(TakeLines(g), twice) << "attribute " << c.att;
    }
}

TEST(AttributeFlags, FiveArgumentForms) {
    TJGwriter g;
    // The fourth and fifth flags are both set, and the fifth wins just as in the bit form: z5
    // appears and z4 does not.
    g.S_Attr(true, false, true, true, true);
    EXPECT_EQ(TakeLines(g), (Lines{"z1", "z3", "z5"}));
    g.S_Attr(false, true, false, true, false);
    EXPECT_EQ(TakeLines(g), (Lines{"z2", "z4"}));
    g.S_Attr(0, 7, 0, -1, 0); // any nonzero value counts as set
    EXPECT_EQ(TakeLines(g), (Lines{"z2", "z4"}));
    g.S_Attr(0, 0, 0, 0, 0);
    EXPECT_EQ(TakeLines(g), Lines{});
}

TEST(CommandBuffer, HeaderLinesAndRawLines) {
    TJGwriter g;
    g.AreaX1 = 0;
    g.AreaY1 = 1.5;
    g.AreaX2 = 1e20;
    // Small numbers stay in decimal form here, while the 1e-5 used as a text size above is written
    // as 1E-5.
    g.AreaY2 = -0.0001;
    g.S_Comment(u"メモ abc");
    g.S_Area();
    // The blanks at both ends must survive, as SendMem stores the line as given.
    g.SendMem(u"  raw line  ");
    EXPECT_EQ(TakeLines(g), (Lines{"h#メモ abc", "hn 0 1.5 1E20 -0.0001", "  raw line  "}));
}

// t_MemN counts the lines in use and t_Mem.size() the room reserved. After 1001 lines the sizes
// are 1001 and 2000, so a walk over the buffer has to stop at t_MemN.
TEST(CommandBuffer, GrowsInBlocksOfAThousand) {
    TJGwriter g;
    for (int k = 0; k < 1000; ++k)
        g.SendMem(u"x");
    EXPECT_EQ(g.t_MemN, 1000);
    EXPECT_EQ(g.t_Mem.size(), 1000u);
    g.SendMem(u"last");
    EXPECT_EQ(g.t_MemN, 1001);
    EXPECT_EQ(g.t_Mem.size(), 2000u);
    EXPECT_EQ(g.t_Mem[1000], u"last");
}

TEST(CommandBuffer, StopDiscardsLinesButKeepsTheState) {
    TJGwriter g;
    g.S_Init();
    g.S_LGrp(3);
    // Only the buffer is emptied. The writer still treats the dropped lg3 as sent, so S_Init is
    // needed before the next run if those attributes must go out again.
    g.StopJwwGaibu();
    EXPECT_EQ(g.t_MemN, 0);
    EXPECT_TRUE(g.t_Mem.empty());
    g.S_LGrp(3); // the host is still believed to know group 3
    EXPECT_EQ(TakeLines(g), Lines{});
}

} // namespace
} // namespace sa
