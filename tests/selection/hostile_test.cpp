// Hostile bytes: the reader never crashes, hangs or reads outside its tables,
// and each case below gives the stated store.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tjgdata.h"
#include "tjgdata_inspector.h"

namespace sa {
namespace {

using namespace std::string_literals;

TEST(Hostile, InvalidUtf8AfterTheMarkBecomesReplacementCharacters) {
    TJGdata s;
    s.OpenTempBytes("\xEF\xBB\xBF"
                    "ci 1 2 \xC3\x28\n"           // broken two-byte sequence in a number
                    "lyn\xF0\x9F\x98\n"           // truncated four-byte sequence
                    "\xFF\xFE\xFD 0 0 1 1\n"      // bytes never valid in UTF-8 as field 0
                    "ch 0 0 1 0 \"\xED\xA0\x80\n" // an encoded surrogate
                    "sl 0 0 1 0 0 1\xE3");        // cut at the very end
    EXPECT_TRUE(s.MojiCode);
    ASSERT_EQ(s.EntCircN, 1);
    EXPECT_EQ(s.EntCirc[0].cr, 0); // "\uFFFD(" is no number
    EXPECT_EQ(s.LayName[0].substr(0, 1), u"\uFFFD");
    // Five fields: ignored.
    EXPECT_EQ(s.EntLineN, 0);
    ASSERT_EQ(s.EntTextN, 1);
    EXPECT_FALSE(s.EntText[0].st.empty());
    ASSERT_EQ(s.EntSld3N, 1);
    EXPECT_EQ(s.EntSld3[0].y3, 0); // "1\uFFFD" is no number: P3 = P1, still a triangle
}

TEST(Hostile, OddByteCountAfterUtf16Mark) {
    for (const std::string& mark : {"\xFF\xFE"s, "\xFE\xFF"s}) {
        const bool le = mark[0] == '\xFF';
        std::string bytes = mark;
        for (char c : "ci 0 0 5\n0 0 1 1"s) {
            bytes += le ? std::string{c, '\0'} : std::string{'\0', c};
        }
        bytes += '7'; // half a character
        TJGdata s;
        s.OpenTempBytes(bytes);
        EXPECT_FALSE(s.MojiCode);
        EXPECT_EQ(s.EntCircN, 1);
        // The stray byte spoils the last number of the segment.
        ASSERT_EQ(s.EntLineN, 1);
        EXPECT_EQ(s.EntLine[0].x2, 1);
        EXPECT_EQ(s.EntLine[0].y2, 0);
    }
    TJGdata s;
    s.OpenTempBytes("\xFF\xFE"
                    "c");
    EXPECT_EQ(s.EntN, 0);
    s.OpenTempBytes("\xFE\xFF");
    EXPECT_EQ(s.EntN, 0);
}

TEST(Hostile, InvalidCp932Bytes) {
    TJGdata s;
    s.OpenTempBytes("lgn\x81\n" // lead byte before a line end
                    "ci 0 0 1\n"
                    "lyn\xA0\xFD\xFE\xFF\n" // bytes with no character
                    "ci 0 0 2 \x82\n"       // a dangling lead byte as a fifth field
                    "ci 0 0 3\x81");        // lead byte at the end of the file
    EXPECT_FALSE(s.MojiCode);
    EXPECT_EQ(s.EntCircN, 2);
    EXPECT_EQ(s.EntCirc[0].cr, 1);
    EXPECT_EQ(s.EntCirc[1].cr, 0);
    EXPECT_FALSE(s.LGrpName[0].empty());
    EXPECT_FALSE(s.LayName[0].empty());
}

TEST(Hostile, NulBytesAreOrdinaryCharacters) {
    TJGdata s;
    s.OpenTempBytes("ci 0 0\0 1\nc\0i 1 2 3\n\0\n0 0 1 1\0\n"s);
    ASSERT_EQ(s.EntCircN, 1);
    EXPECT_EQ(s.EntCirc[0].cy, 0); // "0\0" is no number
    EXPECT_EQ(s.EntCirc[0].cr, 1);
    ASSERT_EQ(s.EntLineN, 2); // "c\0i 1 2 3" has four fields
    EXPECT_EQ(s.EntLine[1].y2, 0);
}

TEST(Hostile, LinesOfTensOfMegabytes) {
    const std::size_t big = 24u << 20;
    std::string bytes = std::string(big, 'x') + "\n"; // one huge field
    bytes += std::string(big, ' ') + "\n";            // blanks only
    bytes += "ch 0 0 1 0 \"" + std::string(big, 'y') + "\n";
    bytes += "ci 0 0 4\n";
    TJGdata s;
    s.OpenTempBytes(bytes);
    EXPECT_EQ(s.EntN, 2);
    ASSERT_EQ(s.EntTextN, 1);
    EXPECT_EQ(s.EntText[0].st.size(), big);
    EXPECT_EQ(s.EntCirc[0].cr, 4);
}

TEST(Hostile, MillionsOfFieldsOnOneLine) {
    std::string line = "sl";
    for (int k = 0; k < 2000000; ++k)
        line += " 1";
    TJGdata s;
    s.OpenTempBytes(line + "\n");
    // Only the first 400 fields are kept; all four corners are (1, 1).
    ASSERT_EQ(s.EntN, 1);
    EXPECT_EQ(s.EntNo[0].yn, kKindSolid2); // all corners (1, 1)
}

TEST(Hostile, MoreThan356RgbValues) {
    std::string line = "hrgb";
    for (int k = 1; k <= 1000; ++k)
        line += " " + std::to_string(k);
    TJGdata s;
    s.OpenTempBytes(line);
    EXPECT_EQ(s.RGB[0], 1);
    EXPECT_EQ(s.RGB[355], 356);
    // The fields after the 400th and the values after the 356th are dropped;
    // nothing beyond the table is written (the store's next fields are intact).
    EXPECT_FALSE(s.Zusun);
    EXPECT_EQ(s.AreaX1, 0);
}

TEST(Hostile, HugeAndOutOfRangeNumbers) {
    TJGdata s;
    ParseLines(s, {u"ci 1e999 -1e999 1e-999", u"hp99999999999 1 2", u"hp-1 1 2", u"hp100 1 2",
                   u"hhp99999999999", u"cn2147483647", u"ch 0 0 1 0 \"x", u"cc99999",
                   u"lg\U0001F600 5", u"ly\xFF10 6", u"lc99999999999 7",
                   u"hs 1e999 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"});
    EXPECT_EQ(s.EntCirc[0].cx, 0);
    EXPECT_EQ(s.EntCirc[0].cy, 0);
    EXPECT_EQ(s.EntCirc[0].cr, 0);
    EXPECT_EQ(s.IPointN, 0);
    EXPECT_EQ(s.EntText[0].cn, 2147483647);
    EXPECT_EQ(s.EntText[0].mw, 2.0); // outside 1..10: the free size
    EXPECT_EQ(TJGdataInspector::w_Mbs(s), 0);
    EXPECT_EQ(s.LGrpStat[0], 5); // a surrogate is no hexadecimal digit
    EXPECT_EQ(s.LayStat[0], 6);  // nor is a full-width digit
    EXPECT_EQ(TJGdataInspector::w_Col(s), 0);
    EXPECT_EQ(TJGdataInspector::w_SlCol(s), 0);
    EXPECT_EQ(s.LGrpScale[0], 0);
}

// Random lines built from keywords, numbers, separators and arbitrary bytes,
// in all three encodings: nothing may crash or touch memory out of bounds
// (the sanitizer build checks the latter), and the invariants hold.
TEST(Hostile, RandomLinesKeepTheInvariants) {
    const char* const pieces[] = {
        "hp",   "hhp", "lg",  "ly", "lgn", "lyn",  "lc10",  "cn",    "cn$",  "cc",
        "z3",   "pl",  "msg", "#",  "ci",  "ch",   "cs",    "pt",    "BL",   "sl",
        "sc",   "so",  "se",  "sg", "hs",  "hrgb", "file=", "1e999", "-0",   "0",
        "1",    "99",  "\"",  "=",  " ",   "\t",   "\r",    "\n",    "\x81", "\xEF\xBB\xBF",
        "\xFF", "\0",  "1.5", "F",  "-",   "ln",   "ci"};
    std::mt19937 rng(7);
    for (const std::string& mark : {""s, "\xEF\xBB\xBF"s, "\xFF\xFE"s}) {
        std::string bytes = mark;
        for (int k = 0; k < 200000; ++k) {
            const char* p = pieces[rng() % std::size(pieces)];
            bytes += p[0] ? std::string(p) : "\0"s; // the one piece that is a NUL byte
            if (rng() % 3 == 0)
                bytes += ' ';
            if (rng() % 3 == 0)
                bytes += static_cast<char>(rng() % 256);
        }
        TJGdata s;
        s.OpenTempBytes(bytes);
        const int counts[] = {s.EntLineN, s.EntCircN, s.EntArcN,  s.EntTextN, s.EntPntN,
                              s.EntMarkN, s.EntDimN,  s.EntBlkN,  s.EntSld2N, s.EntSld3N,
                              s.EntSld4N, s.EntSldCN, s.EntSldEN, s.EntSldON, s.EntSldGN};
        int total = 0;
        int seen[16] = {};
        for (int c : counts)
            total += c;
        ASSERT_EQ(s.EntN, total);
        for (int k = 0; k < s.EntN; ++k) {
            const auto& e = s.EntNo[static_cast<std::size_t>(k)];
            ASSERT_GE(e.yn, 1);
            ASSERT_LE(e.yn, 15);
            ASSERT_EQ(e.no, seen[e.yn]++);
        }
        EXPECT_EQ(s.LayName.size(), 256u);
        EXPECT_EQ(s.IPoints.size(), 100u);
        EXPECT_FALSE(s.IPoints[0].flg);
    }
}

} // namespace
} // namespace sa
