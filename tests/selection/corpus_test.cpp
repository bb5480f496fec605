// Real files written by the host (see SOURCES.md in the corpus folder), read
// from where they lie; the expected values were read off the files by hand.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "files.h"
#include "tjgdata.h"

namespace sa {
namespace {

// The macro has to reach the compiler as a string literal naming the corpus folder; the test
// itself copes with that folder being absent.
const std::filesystem::path kCorpus = SOLID_AREA_CORPUS_DIR;

// Filled by position in the cases below, so reordering these fields would silently give every
// expected number another meaning.
struct Counts {
    int line, circ, arc, text, pnt, sld3, sld4, total;
};

void ExpectCounts(const TJGdata& s, const Counts& c) {
    EXPECT_EQ(s.EntLineN, c.line);
    EXPECT_EQ(s.EntCircN, c.circ);
    EXPECT_EQ(s.EntArcN, c.arc);
    EXPECT_EQ(s.EntTextN, c.text);
    EXPECT_EQ(s.EntPntN, c.pnt);
    EXPECT_EQ(s.EntSld3N, c.sld3);
    EXPECT_EQ(s.EntSld4N, c.sld4);
    EXPECT_EQ(s.EntN, c.total);
    // The kinds without a field in Counts must be empty. The total is therefore the sum of the
    // other seven, as in 4+1+3+0+2+1+1 = 12 for the first coordinate file.
    for (int n : {s.EntMarkN, s.EntDimN, s.EntBlkN, s.EntSld2N, s.EntSldCN, s.EntSldEN, s.EntSldON,
                  s.EntSldGN})
        EXPECT_EQ(n, 0);
}

// Pairs a file name, relative to the corpus folder, with the checks to run on the store once that
// file has been loaded.
struct CorpusCase {
    const char* file;
    std::function<void(const TJGdata&)> check;
};

// Each entry becomes one test. A long file name is split into adjacent literals, which the
// compiler joins without a separator.
const CorpusCase kCases[] = {
    {"sanghoon3203_fresco-cad_addons_jw-assistant_fixtures_jwc-temp_jw-10.3.6-line-10000-shift-"
     "jis.txt",
     [](const TJGdata& s) {
         ExpectCounts(s, {1, 0, 0, 0, 0, 0, 0, 1});
         EXPECT_EQ(s.ZumenFile, u"");
         for (double v : s.LGrpScale)
             EXPECT_EQ(v, 100);
         EXPECT_EQ(s.Mojisyu[10].MjsW, 10);
         EXPECT_EQ(s.Mojisyu[10].MjsC, 5);
         EXPECT_EQ(s.Mojisyu[3].MjsD, 0.5);
         // EXPECT_EQ on doubles wants exact equality, with no tolerance: the number read from the
         // file must be the very double the compiler makes of this literal.
         EXPECT_EQ(s.AreaX1, 7306.10278372591);
         EXPECT_EQ(s.AreaY2, -2989.07922912206);
         EXPECT_EQ(s.CurCol, 2);
         EXPECT_EQ(s.CurMjs, 2);
         EXPECT_EQ(s.CurFont, u"<ＭＳ ゴシック>");
         EXPECT_FALSE(s.WidF);
         const auto& l = s.EntLine[0];
         EXPECT_EQ(l.x1, -5000);
         EXPECT_EQ(l.y1, 0);
         EXPECT_EQ(l.x2, 5000);
         EXPECT_EQ(l.att.Col, 2);
         EXPECT_EQ(l.CrvNo, 0);
     }},
    {"yomei-o_jwcad_win_wasm_decomp_res_coord.txt",
     [](const TJGdata& s) {
         ExpectCounts(s, {4, 1, 3, 0, 2, 1, 1, 12});
         for (double v : s.LGrpScale)
             EXPECT_EQ(v, 1); // no header in a coordinate file
         EXPECT_EQ(s.CurLay, 8);
         EXPECT_EQ(s.CurWid, 17);
         EXPECT_EQ(s.CurMjs, 0);
         EXPECT_EQ(s.CurMjsW, 20);
         EXPECT_TRUE(s.WidF);
         EXPECT_EQ(s.EntLine[0].att.Col, 1);
         EXPECT_EQ(s.EntLine[0].att.Wid, 8);
         EXPECT_EQ(s.EntLine[3].att.Ltp, 4);
         EXPECT_EQ(s.EntLine[3].y1, 9631.94444444445);
         EXPECT_EQ(s.EntArc[2].sa, 270);
         EXPECT_EQ(s.EntArc[2].ea, 30);
         EXPECT_EQ(s.EntArc[2].he, 1);
         EXPECT_EQ(s.EntCirc[0].cx, 11937.5);
         EXPECT_EQ(s.EntCirc[0].cr, 3000);
         EXPECT_EQ(s.EntPnt[0].att.Col, 3);
         EXPECT_EQ(s.EntPnt[1].att.Col, 4);
         EXPECT_EQ(s.EntSld3[0].att.Col, 4);
         EXPECT_EQ(s.EntSld3[0].x3, -13062.5);
         EXPECT_EQ(s.EntSld3[0].y3, -7368.05555555555);
         EXPECT_EQ(s.EntSld4[0].att.Col, 5);
         EXPECT_EQ(s.EntSld4[0].x4, 10937.5);
         EXPECT_EQ(s.EntSld4[0].y4, -6368.05555555555);
         EXPECT_EQ(s.EntSld4[0].Color, 0);
         // Twelve entities are numbered 0 to 11, so this entry is the last one, and its kind must
         // be the four-cornered solid.
         EXPECT_EQ(s.EntNo[11].yn, kKindSolid4);
     }},
    {"yomei-o_jwcad_win_wasm_decomp_res_coord2.txt",
     [](const TJGdata& s) {
         // The 46 lines and 43 texts make 89 entities. Each kind has its own array from 0, so the
         // last ones checked below are EntText[42] and EntLine[45].
         ExpectCounts(s, {46, 0, 0, 43, 0, 0, 0, 89});
         const auto& first = s.EntText[0]; // cz with text kind 2 in force
         EXPECT_EQ(first.no, 8);
         EXPECT_EQ(first.cn, 2);
         EXPECT_EQ(first.mw, 3);
         EXPECT_EQ(first.att.Col, 2);
         EXPECT_EQ(first.att.Lay, 1);
         EXPECT_EQ(first.x1, -15965.2658053669);
         EXPECT_EQ(first.x2, -2750);
         EXPECT_EQ(first.st, u"2.800,4.200");
         // Compared as text, so the digits must come through as written, without rounding or
         // reformatting.
         EXPECT_EQ(s.EntText[26].st, u"-10.000001");
         const auto& north = s.EntText[27];
         EXPECT_EQ(north.no, 7);
         EXPECT_EQ(north.att.Lay, 10);
         EXPECT_EQ(north.att.Col, 5);
         EXPECT_EQ(north.st, u"真北");
         EXPECT_EQ(s.EntText[28].st, u"15.000 , 20.000");
         const auto& last = s.EntText[42];
         EXPECT_EQ(last.no, 0);
         EXPECT_EQ(last.mw, 20);
         EXPECT_EQ(last.att.Col, 1);
         EXPECT_EQ(last.att.Lay, 8);
         EXPECT_EQ(last.fo, u"<ＭＳ ゴシック>");
         EXPECT_EQ(last.st, u"門型データ・斜壁のあるデータ");
         EXPECT_EQ(s.EntLine[0].att.Lay, 0);
         EXPECT_EQ(s.EntLine[0].x1, -15965.2655991671);
         EXPECT_EQ(s.EntLine[45].att.Lay, 8);
     }},
    {"FUJI-CORPORATION-GROUP_parcel_allocation_gaihen_binaryEnv_data_jwc_temp2_3d145e3.txt",
     [](const TJGdata& s) {
         ExpectCounts(s, {0, 0, 0, 0, 0, 0, 0, 0});
         EXPECT_EQ(s.LGrpScale[0], 500);
         for (std::size_t k = 1; k < 16; ++k)
             EXPECT_EQ(s.LGrpScale[k], 1e6);
         EXPECT_EQ(s.IPointN, 5);
         // Points keep their own slot numbers instead of being packed from 0: slots 3 to 7 are the
         // five that IPointN counts.
         for (std::size_t k = 3; k <= 7; ++k) {
             EXPECT_TRUE(s.IPoints[k].flg);
             EXPECT_EQ(s.IPoints[k].sta, 1);
         }
         EXPECT_EQ(s.IPoints[3].x, -44948.9239307439);
         EXPECT_EQ(s.IPoints[5].y, 81199.0395873703);
         EXPECT_EQ(s.Mojisyu[10].MjsW, 6);
         EXPECT_EQ(s.Mojisyu[10].MjsC, 2);
         EXPECT_EQ(s.CurMjsW, 3.5);
         EXPECT_EQ(s.CurMjsC, 2);
     }},
    {"FUJI-CORPORATION-GROUP_parcel_allocation_jwc_temp1_54905c6.txt",
     [](const TJGdata& s) {
         ExpectCounts(s, {0, 0, 0, 0, 0, 0, 0, 0});
         EXPECT_EQ(s.LGrpScale[0], 500);
         EXPECT_EQ(s.LGrpScale[15], 250);
         EXPECT_EQ(s.IPointN, 4);
         EXPECT_EQ(s.IPoints[1].sta, 1);
         EXPECT_EQ(s.IPoints[2].sta, 0);
         EXPECT_EQ(s.IPoints[2].x, -19402.9706752907);
         EXPECT_EQ(s.IPoints[4].y, 27572.5384565112);
         EXPECT_EQ(s.CurMjs, 10);
     }},
    {"FUJI-CORPORATION-GROUP_parcel_allocation_src_data_jwc_temp2_6500fbb.txt",
     [](const TJGdata& s) {
         ExpectCounts(s, {0, 0, 0, 0, 0, 0, 0, 0});
         for (double v : s.LGrpScale)
             EXPECT_EQ(v, 600);
         EXPECT_EQ(s.AreaX1, -190002.623126338);
         EXPECT_EQ(s.AreaY2, 18978.5331905782);
         // IPointN is a count, not an upper bound for the index: it is 9 here, yet slot 11 is in
         // use.
         EXPECT_EQ(s.IPointN, 9);
         EXPECT_EQ(s.IPoints[10].x, -87180.2794537891);
         EXPECT_EQ(s.IPoints[11].sta, 1);
         EXPECT_FALSE(s.IPoints[12].flg);
         EXPECT_EQ(s.CurLGrp, 1);
         EXPECT_EQ(s.CurLay, 7);
         EXPECT_EQ(s.CurMjs, 3);
         EXPECT_EQ(s.Mojisyu[9].MjsW, 1.5);
         EXPECT_EQ(s.Mojisyu[9].MjsC, 1);
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CorpusCase. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const CorpusCase& c, std::ostream* os) {
    *os << c.file;
}

// A test name from the file name: its letters and digits, the rest as '_'.
std::string CaseName(const testing::TestParamInfo<CorpusCase>& info) {
    std::string name = info.param.file;
    // Cuts at the last dot only, so the dots inside a version stay and are replaced below:
    // "jw-10.3.6-line" becomes "jw_10_3_6_line".
    name = name.substr(0, name.rfind('.'));
    // GoogleTest accepts only letters, digits and underscores here, and names must be unique, so
    // two files may not differ merely in punctuation. The cast matters because isalnum is
    // undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class Corpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(Corpus, StoreHoldsWhatTheFileSays) {
    // A missing folder skips the test, while a single file missing from an existing folder fails
    // it below.
    if (!std::filesystem::is_directory(kCorpus))
        GTEST_SKIP() << "no corpus at " << kCorpus;
    const auto path = kCorpus / GetParam().file;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    TJGdata s;
    // Asserted, not expected: after a failed load the checks would only report differences in a
    // store that was never properly filled.
    ASSERT_TRUE(s.OpenTempFile(PathToText(path)));
    EXPECT_FALSE(s.MojiCode); // the host writes code page 932
    GetParam().check(s);
}

// ValuesIn copies the table, and CaseName supplies the last part of each test's name, so one file
// can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(RealHostFiles, Corpus, testing::ValuesIn(kCases), CaseName);

} // namespace
} // namespace sa
