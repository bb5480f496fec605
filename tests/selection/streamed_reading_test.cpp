// The streamed reader (lines cut as bytes, plain lines widened directly, the
// rest decoded line by line, fields as views) against the plain way: decode
// the whole file at once, cut the text into lines, parse each. The stores
// must agree in every field, bit for bit. Also the block array of the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "block_array.h"
#include "codepage.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "tjgdata.h"
#include "tjgdata_inspector.h"

namespace sa {
namespace {

// ---- A text dump of everything the reader can change.

struct Dump {
    // Grows in the order of the calls, so two dumps match only if the same values were written in
    // the same order.
    std::string s;
    // Writes the bit pattern as an integer, since a decimal print could round away a difference.
    // It also keeps 0 and -0 apart: 0 gives 0, and -0 gives 9223372036854775808.
    void D(double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        s += std::to_string(b) + ' ';
    }
    void I(std::int64_t v) { s += std::to_string(v) + ' '; }
    // Writes the code units as numbers and closes with a bar, so neighbouring texts cannot run
    // together: "ab", "c" gives 97 98 | 99 | while "a", "bc" gives 97 | 98 99 |.
    void T(const std::u16string& t) {
        for (char16_t c : t)
            I(c);
        s += "| ";
    }
    void A(const TJwwEntAttr& a) {
        for (const std::int32_t v : {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr})
            I(v);
    }
    void L(const TJwwEntLine& l) {
        A(l.att);
        I(l.CrvNo);
        for (const double v : {l.x1, l.y1, l.x2, l.y2})
            D(v);
    }
    void X(const TJwwEntText& t) {
        A(t.att);
        for (const std::int32_t v : {t.no, t.cc, t.cn})
            I(v);
        for (const double v : {t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2})
            D(v);
        T(t.fo);
        T(t.st);
    }
    // Starts a new labelled line, so that a failed comparison shows which part of the store
    // differs.
    void Line(const char* what) { s += std::string("\n") + what + ": "; }
};

// Turns the store into one string, so a single comparison covers it. A field added to the store or
// to a record must be added here too, or a difference in it goes unnoticed.
std::string DumpStore(TJGdata& g) {
    Dump d;
    d.Line("header");
    d.I(g.MojiCode);
    d.D(g.Jikukaku);
    d.T(g.ZumenFile);
    for (const double v : g.LGrpScale)
        d.D(v);
    d.D(g.ZumenXsize);
    d.D(g.ZumenYsize);
    for (const TMojisyu& m : g.Mojisyu) {
        d.D(m.MjsW);
        d.D(m.MjsH);
        d.D(m.MjsD);
        d.I(m.MjsC);
    }
    for (const std::int32_t v : g.RGB)
        d.I(v);
    d.I(g.Zusun);
    for (const double v : {g.AreaX1, g.AreaY1, g.AreaX2, g.AreaY2})
        d.D(v);
    d.Line("cur");
    for (const std::int32_t v :
         {g.CurLGrp, g.CurLay, g.CurCol, g.CurLtp, g.CurWid, g.CurMjs, g.CurMjsC, g.IPointN})
        d.I(v);
    for (const double v : {g.CurMjsW, g.CurMjsH, g.CurMjsD})
        d.D(v);
    d.T(g.CurFont);
    d.I(g.WidF);
    d.Line("state");
    using S = TJGdataInspector;
    // This is the state that later lines inherit. Dumping it catches a final attribute line that
    // was read differently but had no record after it to show the change.
    for (const std::int32_t v : {S::w_IPNo(g), S::w_LGrp(g), S::w_Lay(g), S::w_Col(g), S::w_Ltp(g),
                                 S::w_Wid(g), S::w_Mjs(g), S::w_MjsC(g), S::w_Mbs(g), S::w_Attr(g),
                                 S::w_CrvNo(g), S::w_PtCol(g), S::w_SlCol(g)})
        d.I(v);
    for (const bool v : {S::w_FlgLGrp(g), S::w_FlgLay(g), S::w_FlgCol(g), S::w_FlgLtp(g),
                         S::w_FlgWid(g), S::w_FlgMjs(g), S::w_CrvFl(g), S::w_DimFl(g)})
        d.I(v);
    for (const double v : {S::w_MjsW(g), S::w_MjsH(g), S::w_MjsD(g)})
        d.D(v);
    d.T(S::w_Font(g));
    d.Line("tables");
    for (const TJwwIndPoint& p : g.IPoints) {
        d.I(p.flg);
        d.D(p.x);
        d.D(p.y);
        d.I(p.sta);
    }
    // Status and name are written in pairs under one index, which relies on both tables having the
    // same length.
    for (std::size_t k = 0; k < g.LGrpStat.size(); ++k) {
        d.I(g.LGrpStat[k]);
        d.T(g.LGrpName[k]);
    }
    for (std::size_t k = 0; k < g.LayStat.size(); ++k) {
        d.I(g.LayStat[k]);
        d.T(g.LayName[k]);
    }
    d.Line("order");
    d.I(g.EntN);
    // The loops run to the counters and not to size(), because the arrays grow in whole blocks and
    // hold unused records past the count.
    for (std::int32_t i = 0; i < g.EntN; ++i) {
        d.I(g.EntNo[static_cast<std::size_t>(i)].yn);
        d.I(g.EntNo[static_cast<std::size_t>(i)].no);
    }
    d.Line("entities");
    for (std::int32_t i = 0; i < g.EntLineN; ++i)
        d.L(g.EntLine[static_cast<std::size_t>(i)]);
    d.L(g.EntSunLine);
    for (std::int32_t i = 0; i < g.EntCircN; ++i) {
        const auto& c = g.EntCirc[static_cast<std::size_t>(i)];
        d.A(c.att);
        for (const double v : {c.cx, c.cy, c.cr})
            d.D(v);
    }
    for (std::int32_t i = 0; i < g.EntArcN; ++i) {
        const auto& a = g.EntArc[static_cast<std::size_t>(i)];
        d.A(a.att);
        for (const double v : {a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka})
            d.D(v);
    }
    for (std::int32_t i = 0; i < g.EntTextN; ++i)
        d.X(g.EntText[static_cast<std::size_t>(i)]);
    for (std::int32_t i = 0; i < g.EntPntN; ++i) {
        const auto& p = g.EntPnt[static_cast<std::size_t>(i)];
        d.A(p.att);
        d.D(p.px);
        d.D(p.py);
    }
    for (std::int32_t i = 0; i < g.EntMarkN; ++i) {
        const auto& m = g.EntMark[static_cast<std::size_t>(i)];
        d.A(m.att);
        for (const double v : {m.px, m.py, m.bai, m.ang})
            d.D(v);
        d.I(m.cod);
    }
    // A dimension carries its own attributes as well as those of its line and its text, so three
    // sets are written.
    for (std::int32_t i = 0; i < g.EntDimN; ++i) {
        d.A(g.EntDim[static_cast<std::size_t>(i)].att);
        d.L(g.EntDim[static_cast<std::size_t>(i)].lin);
        d.X(g.EntDim[static_cast<std::size_t>(i)].txt);
    }
    for (std::int32_t i = 0; i < g.EntBlkN; ++i) {
        const auto& b = g.EntBlk[static_cast<std::size_t>(i)];
        d.A(b.att);
        d.D(b.px);
        d.D(b.py);
        d.T(b.nam);
    }
    for (std::int32_t i = 0; i < g.EntSld2N; ++i) {
        const auto& s = g.EntSld2[static_cast<std::size_t>(i)];
        d.A(s.att);
        d.I(s.Color);
        for (const double v : {s.x1, s.y1, s.x2, s.y2})
            d.D(v);
    }
    for (std::int32_t i = 0; i < g.EntSld3N; ++i) {
        const auto& s = g.EntSld3[static_cast<std::size_t>(i)];
        d.A(s.att);
        d.I(s.Color);
        for (const double v : {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3})
            d.D(v);
    }
    for (std::int32_t i = 0; i < g.EntSld4N; ++i) {
        const auto& s = g.EntSld4[static_cast<std::size_t>(i)];
        d.A(s.att);
        d.I(s.Color);
        for (const double v : {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4})
            d.D(v);
    }
    // Both arrays have the same record type and share one body; comparing the address tells which
    // counter belongs to the array at hand.
    for (const auto* arr : {&g.EntSldC, &g.EntSldE}) {
        const std::int32_t n = arr == &g.EntSldC ? g.EntSldCN : g.EntSldEN;
        for (std::int32_t i = 0; i < n; ++i) {
            const auto& s = (*arr)[static_cast<std::size_t>(i)];
            d.A(s.att);
            d.I(s.Color);
            for (const double v : {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da})
                d.D(v);
            d.I(s.fl);
        }
    }
    // Same scheme for the other pair, whose records have ri where the two above have fl.
    for (const auto* arr : {&g.EntSldO, &g.EntSldG}) {
        const std::int32_t n = arr == &g.EntSldO ? g.EntSldON : g.EntSldGN;
        for (std::int32_t i = 0; i < n; ++i) {
            const auto& s = (*arr)[static_cast<std::size_t>(i)];
            d.A(s.att);
            d.I(s.Color);
            for (const double v : {s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri})
                d.D(v);
        }
    }
    return d.s;
}

// The plain way: the whole file decoded at once, lines cut in the text.
std::string ReadPlainly(const std::string& bytes) {
    TJGdata g;
    std::string_view b(bytes);
    // Two encodings are told apart here, UTF-8 by its mark and otherwise code page 932; input that
    // opens with a UTF-16 mark is outside this comparison.
    const bool utf8 = b.starts_with("\xEF\xBB\xBF");
    if (utf8)
        b.remove_prefix(3);
    const std::u16string text = utf8 ? DecodeUtf8(b) : DecodeCp932(b);
    std::size_t start = 0;
    // Ends once the text is used up, so a break at the very end does not produce one more empty
    // line.
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string::npos)
            end = text.size();
        TJGdataInspector::Parse(g, text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one break. In "a\r\nb" the CR is at 1, start becomes 2, and the LF found
        // there moves it to 3; without this step an empty line would be parsed in between. LF CR
        // stays two breaks.
        if (end < text.size() && text[end] == u'\r' && start < text.size() && text[start] == u'\n')
            ++start;
    }
    // Parse sees single lines and not the mark, so the flag is set by hand to match what a whole
    // read leaves.
    g.MojiCode = utf8;
    return DumpStore(g);
}

std::string ReadStreamed(const std::string& bytes) {
    TJGdata g;
    g.OpenTempBytes(bytes);
    return DumpStore(g);
}

// Takes the same bytes through a real file, so the reading of the file in blocks is covered as
// well as the parsing.
std::string ReadFromFile(const std::string& bytes) {
    const test::TempFolder folder("sa_streamed_reading");
    const std::filesystem::path path = folder / "JWC_TEMP.TXT";
    test::WriteBytes(path, bytes);
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(PathToText(path)));
    return DumpStore(g);
}

// Holds both routes to the plain reading. They are compared separately, so a failure in only the
// second points at the file reading and not at the cutting or decoding of lines.
void ExpectSameStore(const std::string& bytes, const char* what) {
    const std::string plain = ReadPlainly(bytes);
    EXPECT_EQ(ReadStreamed(bytes), plain) << what;
    EXPECT_EQ(ReadFromFile(bytes), plain) << what;
}

// Lines of every kind the host writes, in the encoding's bytes, and hostile
// ones: control bytes (code page 932 maps 0x1A, 0x1C and 0x7F to other
// controls), lone lead bytes before a line break, bytes that are no
// character, quotes and equals signs inside fields.
std::string MixedLines(std::mt19937_64& rng, int count, bool utf8) {
    // The list has 31 entries, and the choice below relies on that number; change both together.
    const char* const plain[] = {
        "hs 1 20 50 100 1 1 1 1 1 1 1 1 1 1 1 1",
        "lg3 2",
        "ly5 2",
        "lc10 16711935",
        "lc2",
        "sl -123.456789012345 98765.4321 0.001 -0.000001234 5e-3 1E+2",
        "sl 0 0 100 0 100 70 -3 70",
        "sc 10 20 30.5 0.5 0.1 0.7853981633974483 6.283185307179586 100",
        "so 1 2 3 0.75 0 1 -2 1.5",
        "sg 1 2 3 0.75 0 1 2 1.5",
        " 1.5 2.5 3.5 4.5",
        "pl",
        "#",
        "ci 1 2 3",
        "ci 1 2 3 0 90 1 0",
        "hp12 1 2",
        "hhp12ln",
        "z1",
        "cn0 2 3 0.5 4",
        "pt 1 2",
        "msg",
        "BL 1 2 name",
        "\t\tsl\t1\t2\t3\t4\t5\t6",
        "sl 1 2 3 4 5 6 ",
        "file=C:\\a b=c\\d.jww",
        "ab\"cd ef",
        "12345678901234567890.5 1 2 3",
        "0000000001.2500000000 -0 +7 .5",
        "1e999 1e-999 0x10 1,5",
        "lgn ab\x1A\x1C cd",        // controls that code page 932 maps elsewhere, in a
        "lyn a very long name\x1C", // stored text, early and late in a line
    };
    std::string out;
    if (utf8)
        out += "\xEF\xBB\xBF";
    // CR LF fills three of the five places, so it comes up most often while lone LF and CR still
    // mix in.
    const char* const breaks[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    for (int k = 0; k < count; ++k) {
        // Of 42 values, 0 to 30 pick a plain line, 31 to 33 a quoted text, 34 and 35 a name cut
        // inside a character, 36 and 37 control bytes, and 38 to 41 random bytes.
        const int pick = static_cast<int>(rng() % 42);
        if (pick < 31) {
            out += plain[pick];
        } else if (pick < 34) {
            // The full-width space is E3 80 80 in UTF-8 and 81 40 in code page 932, where the
            // second byte alone would be an ASCII @. The two texts need not be equal, as results
            // are compared within one encoding only.
            out += utf8 ? "ch 1 2 3 0 \"室名 \xE3\x80\x80面積"
                        : "ch 1 2 3 0 \"\x8E\xBA\x96\xBC \x81\x40\x96\xCA";
        } else if (pick < 36) {
            // The character is cut short, so the byte after it is the CR or LF added below; a
            // decoder that took it as a trail byte would join two lines.
            out +=
                utf8 ? "lgn 図面\xE3\x82" : "lgn \x90\x7D\x96\xCA\x82"; // lone lead byte at the end
        } else if (pick < 38) {
            // The literal is split after \x1A because the digit 2 would otherwise become part of
            // the escape.
            out += "sl 1\x1A"
                   "2 3\x7F 4 5\x1C 6";
        } else {
            // Writes 0 to 11 bytes of any value. They can include CR and LF, so the result may
            // hold more lines than count.
            for (int n = static_cast<int>(rng() % 12); n > 0; --n)
                out += static_cast<char>(rng() % 256);
        }
        out += breaks[rng() % 5];
    }
    return out;
}

TEST(StreamedReading, SameStoreAsDecodingTheWholeFile) {
    // The seed is fixed, so a failing round comes back with the same bytes on the next run.
    std::mt19937_64 rng(2718);
    for (const bool utf8 : {false, true}) {
        for (int round = 0; round < 20; ++round)
            ExpectSameStore(MixedLines(rng, 300, utf8), utf8 ? "utf-8" : "code page 932");
    }
    ExpectSameStore("", "empty");
    ExpectSameStore("sl 1 2 3 4 5 6", "no line break at the end");
    // A CR could be the first half of CR LF, but here the input ends before that is known.
    ExpectSameStore("sl 1 2 3 4 5 6\r", "a CR at the very end");
    ExpectSameStore("\r\n\r\n\n\r", "line breaks only");
    ExpectSameStore("lgn \x82\r\nlyn \x82", "lone lead bytes before a break and at the end");
}

// Lines that cross the blocks of the file reader, a CR LF split between two
// blocks, and one line longer than a block.
TEST(StreamedReading, LinesAcrossBlocks) {
    std::mt19937_64 rng(99);
    // The lines must come to more than 1 << 20 bytes together, or the cut below would not fall
    // inside them.
    std::string bytes = MixedLines(rng, 90000, false);
    // With blocks of 1 << 20 bytes, the CR is byte 1048575, the last of the first block, and the
    // LF byte 1048576, the first of the second. A reader that forgot the CR at the block end would
    // count two breaks.
    std::string cut = bytes.substr(0, (1 << 20) - 1) + "\r\n" + bytes.substr((1 << 20) - 1);
    ExpectSameStore(cut, "CR LF across the first block end");
    // The line is 1060925 bytes long without its break, so the first block holds no line end at
    // all. It also shifts every later line to another place in its block.
    std::string longLine = "lgn " + std::string((1 << 20) + 12345, 'x') + "\r\n" + bytes;
    ExpectSameStore(longLine, "a line longer than a block");
}

TEST(BlockArray, GrowsWithoutMovingRecords) {
    TBlockArray<std::u16string> a;
    EXPECT_EQ(a.capacity(), 0u);
    a.resize(1000);
    a[999] = u"last of the first block";
    const std::u16string* first = &a[0];
    a.resize(2000);
    // The address must survive growth: a new block is added beside the old ones, where one
    // contiguous array could have to move its records.
    EXPECT_EQ(&a[0], first);
    EXPECT_EQ(a[999], u"last of the first block");
    EXPECT_EQ(a.size(), 2000u);
    EXPECT_EQ(a.capacity(), 2000u);
    a[1500] = u"x";
    // 1200 lies inside the second block, so that block stays in use and record 1500 has to be
    // reset in place.
    a.resize(1200); // cut: the records beyond are reset
    a.resize(2000);
    EXPECT_EQ(a[1500], u"");
    TBlockArray<std::u16string> copy = a;
    copy[999] = u"changed";
    // The copy has blocks of its own, so writing to it leaves the source as it was.
    EXPECT_EQ(a[999], u"last of the first block");
    // Of 2000 records only number 999 still holds text, as 1500 was reset by the cut.
    EXPECT_EQ(std::count(a.begin(), a.end(), u""), 1999);
    a.clear();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.capacity(), 0u);
}

// Blocks of plain records come zeroed from the allocator: every record of a
// new block, of a regrown one and of a copy reads as T{}, after whatever
// the memory held before.
template <class T> class ZeroedBlocks : public ::testing::Test {};
using PlainRecords =
    ::testing::Types<TJwwEntNo, TJwwEntLine, TJwwEntCircle, TJwwEntArc, TJwwEntPnt, TJwwEntMark,
                     TJwwEntSld2, TJwwEntSld3, TJwwEntSld4, TJwwEntSldC, TJwwEntSldD, TJwwPLine>;
// Runs the test below once for each record type in the list.
TYPED_TEST_SUITE(ZeroedBlocks, PlainRecords);

TYPED_TEST(ZeroedBlocks, RecordsStartAsValueInitialised) {
    // Holds the trait to these types at compile time: a record it no longer accepts stops the
    // build here.
    static_assert(kZeroBitsRecord<TypeParam>);
    for (int round = 0; round < 3; ++round) {
        TBlockArray<TypeParam> a;
        // 2500 records need three blocks of a thousand, the last one half used.
        a.resize(2500);
        EXPECT_EQ(std::count(a.begin(), a.end(), TypeParam{}), 2500) << round;
        // Dirty the memory, give it back and take new blocks, which may
        // reuse it.
        for (TypeParam& r : a)
            std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
        // The cut falls in the middle of the second block, so records 1500 to 1999 are reset in a
        // block that stays, while those from 2000 on come back in newly taken blocks.
        a.resize(1500); // cut: the records beyond are reset
        a.resize(3000);
        // Counting starts at 1500 because the records before the cut keep their 0x5A bytes; the
        // 1500 after it must all equal T{}.
        EXPECT_EQ(std::count(a.begin() + 1500, a.end(), TypeParam{}), 1500) << round;
        TBlockArray<TypeParam> copy = a;
        EXPECT_EQ(std::count(copy.begin() + 1500, copy.end(), TypeParam{}), 1500) << round;
        // Gives back blocks that still hold 0x5A bytes, so the next round may be handed the same
        // memory and would show it if it were not zeroed.
        a.clear();
    }
}

} // namespace
} // namespace sa
