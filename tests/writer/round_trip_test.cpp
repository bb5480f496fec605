// Round trip: a selection read from a file, re-emitted with every attribute
// kept, saved, and read again gives the same entities, in the order of the
// re-emission (polylines last), with the same geometry and every attribute
// that re-emission sends for their kind. In both encodings.

#include <algorithm>
#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "text_number.h"
#include "tjgwriter.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

// The build has to define WRITER_TEST_DATA_DIR as a string literal, as it is joined to the file
// name here.
const std::string kFixture = std::string(WRITER_TEST_DATA_DIR) + "/rich_selection.txt";

// Which attribute fields a kind's re-emission sends.
struct Sent {
    // Callers fill this by position, line type first and width second: {false, true} means width
    // only, and {} means neither.
    bool ltp = false;
    bool wid = false;
};

// Five fields are compared for each entity; line type and width only if the kind sends them. A
// field that is never written to the file cannot be expected to come back with its stored value.
void ExpectAttr(const TJwwEntAttr& a, const TJwwEntAttr& b, Sent sent, const std::string& where) {
    EXPECT_EQ(a.IPNo, b.IPNo) << where;
    EXPECT_EQ(a.LGrp, b.LGrp) << where;
    EXPECT_EQ(a.Lay, b.Lay) << where;
    EXPECT_EQ(a.Col, b.Col) << where;
    EXPECT_EQ(a.Attr, b.Attr) << where;
    if (sent.ltp) {
        EXPECT_EQ(a.Ltp, b.Ltp) << where;
    }
    if (sent.wid) {
        EXPECT_EQ(a.Wid, b.Wid) << where;
    }
}

// Sizes and positions are compared exactly, without a tolerance, so the number text written must
// read back as the very same value.
void ExpectText(const TJwwEntText& a, const TJwwEntText& b, const std::string& where) {
    EXPECT_EQ(a.no, b.no) << where;
    EXPECT_EQ(a.cc, b.cc) << where;
    EXPECT_EQ(a.cn, b.cn) << where;
    EXPECT_EQ(a.mw, b.mw) << where;
    EXPECT_EQ(a.mh, b.mh) << where;
    EXPECT_EQ(a.md, b.md) << where;
    EXPECT_EQ(a.x1, b.x1) << where;
    EXPECT_EQ(a.y1, b.y1) << where;
    EXPECT_EQ(a.x2, b.x2) << where;
    EXPECT_EQ(a.y2, b.y2) << where;
    EXPECT_EQ(a.fo, b.fo) << where;
    EXPECT_EQ(a.st, b.st) << where;
}

// A solid's RGB colour means something only when it was drawn in colour 10.
template <class T> void ExpectSolidColour(const T& a, const T& b, const std::string& where) {
    if (a.att.Col == 10) {
        EXPECT_EQ(a.Color, b.Color) << where;
    }
}

// Entity numbers are signed 32-bit values, so the cast is gathered here. The index must not be
// negative, as it would turn into a huge one.
template <class T> const T& At(const TBlockArray<T>& v, std::int32_t i) {
    return v[static_cast<std::size_t>(i)];
}

// An entity entry holds a kind, yn, and a position, no, in that kind's own array. The two
// positions may differ, because re-emission moves polyline members to the end, so each store is
// indexed with its own entry.
void ExpectSameEntity(const TJGdata& g, const TJwwEntNo& e, const TJGdata& h, const TJwwEntNo& f,
                      const std::string& where) {
    // Stops before f.no is used on the array of a different kind. ASSERT leaves only this
    // function; the caller goes on with the next entity.
    ASSERT_EQ(e.yn, f.yn) << where;
    const Sent pen{true, true};
    switch (e.yn) {
    case kKindLine: {
        const auto &a = At(g.EntLine, e.no), &b = At(h.EntLine, f.no);
        ExpectAttr(a.att, b.att, pen, where);
        // The pl and # lines carry no number, so this holds only if the reader numbers the
        // polylines, in the order they were sent, as the first reading did.
        EXPECT_EQ(a.CrvNo, b.CrvNo) << where;
        EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::tie(b.x1, b.y1, b.x2, b.y2)) << where;
        break;
    }
    case kKindCircle: {
        const auto &a = At(g.EntCirc, e.no), &b = At(h.EntCirc, f.no);
        ExpectAttr(a.att, b.att, pen, where);
        EXPECT_EQ(std::tie(a.cx, a.cy, a.cr), std::tie(b.cx, b.cy, b.cr)) << where;
        break;
    }
    case kKindArc: {
        const auto &a = At(g.EntArc, e.no), &b = At(h.EntArc, f.no);
        ExpectAttr(a.att, b.att, pen, where);
        EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka),
                  std::tie(b.cx, b.cy, b.cr, b.sa, b.ea, b.he, b.ka))
            << where;
        break;
    }
    case kKindText: {
        const auto &a = At(g.EntText, e.no), &b = At(h.EntText, f.no);
        // Neither line type nor width is sent for a text, so both are left out; its size, font and
        // string are compared separately.
        ExpectAttr(a.att, b.att, {}, where);
        ExpectText(a, b, where);
        break;
    }
    case kKindPoint: {
        const auto &a = At(g.EntPnt, e.no), &b = At(h.EntPnt, f.no);
        ExpectAttr(a.att, b.att, {false, true}, where);
        EXPECT_EQ(std::tie(a.px, a.py), std::tie(b.px, b.py)) << where;
        break;
    }
    case kKindMark: {
        const auto &a = At(g.EntMark, e.no), &b = At(h.EntMark, f.no);
        ExpectAttr(a.att, b.att, {false, true}, where);
        EXPECT_EQ(std::tie(a.px, a.py, a.bai, a.ang, a.cod),
                  std::tie(b.px, b.py, b.bai, b.ang, b.cod))
            << where;
        break;
    }
    case kKindDim: {
        const auto &a = At(g.EntDim, e.no), &b = At(h.EntDim, f.no);
        // A dimension keeps attributes in three places, for itself, its line and its text. All
        // three are compared in full, and the suffix tells which one differed.
        ExpectAttr(a.att, b.att, pen, where + " (dimension)");
        ExpectAttr(a.lin.att, b.lin.att, pen, where + " (line)");
        ExpectAttr(a.txt.att, b.txt.att, pen, where + " (text)");
        EXPECT_EQ(std::tie(a.lin.x1, a.lin.y1, a.lin.x2, a.lin.y2, a.lin.CrvNo),
                  std::tie(b.lin.x1, b.lin.y1, b.lin.x2, b.lin.y2, b.lin.CrvNo))
            << where;
        ExpectText(a.txt, b.txt, where);
        break;
    }
    case kKindSolid2: {
        const auto &a = At(g.EntSld2, e.no), &b = At(h.EntSld2, f.no);
        ExpectAttr(a.att, b.att, {false, true}, where);
        ExpectSolidColour(a, b, where);
        EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::tie(b.x1, b.y1, b.x2, b.y2)) << where;
        break;
    }
    case kKindSolid3: {
        const auto &a = At(g.EntSld3, e.no), &b = At(h.EntSld3, f.no);
        ExpectAttr(a.att, b.att, {}, where);
        ExpectSolidColour(a, b, where);
        EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3),
                  std::tie(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3))
            << where;
        break;
    }
    case kKindSolid4: {
        const auto &a = At(g.EntSld4, e.no), &b = At(h.EntSld4, f.no);
        ExpectAttr(a.att, b.att, {}, where);
        ExpectSolidColour(a, b, where);
        EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4),
                  std::tie(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4))
            << where;
        break;
    }
    case kKindSolidC:
    case kKindSolidE: {
        // Both kinds share one entity type and differ only in the array used. The kinds were found
        // equal above, so one flag serves both stores.
        const bool c = e.yn == kKindSolidC;
        const auto& a = At(c ? g.EntSldC : g.EntSldE, e.no);
        const auto& b = At(c ? h.EntSldC : h.EntSldE, f.no);
        // Width is compared for kKindSolidE only; kKindSolidC does not send it.
        ExpectAttr(a.att, b.att, {false, !c}, where);
        ExpectSolidColour(a, b, where);
        EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.da, a.fl),
                  std::tie(b.cx, b.cy, b.cr, b.he, b.ka, b.sa, b.da, b.fl))
            << where;
        break;
    }
    case kKindSolidO:
    case kKindSolidG: {
        const bool o = e.yn == kKindSolidO;
        const auto& a = At(o ? g.EntSldO : g.EntSldG, e.no);
        const auto& b = At(o ? h.EntSldO : h.EntSldG, f.no);
        ExpectAttr(a.att, b.att, {}, where);
        ExpectSolidColour(a, b, where);
        // These two kinds have ri as their last value where the pair above has fl, which is why
        // they need a case of their own.
        EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.da, a.ri),
                  std::tie(b.cx, b.cy, b.cr, b.he, b.ka, b.sa, b.da, b.ri))
            << where;
        break;
    }
    default:
        // Block inserts would end here, but ReEmissionOrder drops them first. A kind added later
        // fails loudly until it gets a case, instead of passing unchecked.
        ADD_FAILURE() << where << ": unexpected kind " << e.yn;
    }
}

// The order in which S_EntAllp sends the entities: everything but polyline
// members and block inserts as stored, then each polyline by number.
std::vector<TJwwEntNo> ReEmissionOrder(const TJGdata& g) {
    std::vector<TJwwEntNo> plain;
    std::vector<std::pair<std::int32_t, TJwwEntNo>> members;
    // EntN is the number of entities in use; the array itself can be longer, so its size must not
    // be the limit.
    for (std::int32_t i = 0; i < g.EntN; ++i) {
        const TJwwEntNo e = At(g.EntNo, i);
        // S_EntAllp sends nothing for a block insert, so keeping it would shift every later pair
        // by one.
        if (e.yn == kKindBlock)
            continue;
        // The kind is tested first because e.no is a position in EntLine only for a line. A CrvNo
        // of 0 marks a line outside any polyline.
        if (e.yn == kKindLine && At(g.EntLine, e.no).CrvNo > 0)
            members.emplace_back(At(g.EntLine, e.no).CrvNo, e);
        else
            plain.push_back(e);
    }
    // The sort must be stable: it compares polyline numbers only, and members of one polyline have
    // to keep their stored order. Members stored as 3, 1, 1 come out as 1, 1, 3, with the two of
    // polyline 1 not swapped.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& m : members)
        plain.push_back(m.second);
    return plain;
}

// The text-kind table travels as header lines, so that kinds 1..10 mean the
// same sizes and colours to the second reader.
void SendTextKinds(TJGwriter& g) {
    // Each row pairs a line key with the column of the table it carries, which gives four lines of
    // ten values.
    const std::pair<const char16_t*, int> rows[] = {
        {u"hcw", 0}, {u"hch", 1}, {u"hcd", 2}, {u"hcc", 3}};
    for (const auto& [key, field] : rows) {
        std::u16string line = key;
        // Kind 0 is the free size, whose sizes travel with each cn0 line, so the table starts at
        // 1.
        for (int k = 1; k <= 10; ++k) {
            const TMojisyu& m = g.Mojisyu[static_cast<std::size_t>(k)];
            line += u' ';
            // The first three columns are sizes and are written as floating-point numbers; the
            // last is a colour number and is written as an integer.
            line += field == 0   ? FloatToText(m.MjsW)
                    : field == 1 ? FloatToText(m.MjsH)
                    : field == 2 ? FloatToText(m.MjsD)
                                 : IntToText(m.MjsC);
        }
        g.SendMem(line);
    }
}

// The parameter is true for UTF-8 and false for code page 932.
class RoundTrip : public ::testing::TestWithParam<bool> {};

// The order matters: load, choose the encoding, reset the writer, send the header lines, then the
// entities, and save. The second store is then compared entity by entity with the first, which
// still holds what was loaded.
TEST_P(RoundTrip, ReEmittedSelectionReadsBackTheSame) {
    const bool utf8 = GetParam();
    TJGwriter original;
    // ASSERT is used because nothing below makes sense without a loaded selection.
    ASSERT_TRUE(original.OpenTempFile(PathToText(kFixture)));
    ASSERT_TRUE(original.MojiCode);
    ASSERT_GT(original.EntN, 30);
    // Every kind is in the fixture.
    for (std::int32_t kind = kKindLine; kind <= kKindSolidG; ++kind)
        EXPECT_TRUE(std::any_of(original.EntNo.begin(), original.EntNo.begin() + original.EntN,
                                [kind](const TJwwEntNo& e) { return e.yn == kind; }))
            << "kind " << kind;

    // Loading sets this flag from the file, so the encoding for saving can be chosen only
    // afterwards.
    original.MojiCode = utf8;
    // Reading leaves its own values in the attribute state. Without the reset, a first attribute
    // equal to one of them could be left out of the saved file.
    original.S_Init();
    SendTextKinds(original);
    original.S_Area();
    // With -1 for each override, the entities go out with their own stored attributes.
    original.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);

    const test::TempFolder folder("sa_writer_round_trip");
    const fs::path saved = folder / "JWC_TEMP.TXT";
    ASSERT_TRUE(original.SaveTempFile(PathToText(saved)));
    // Searching backwards from position 0 tests the start of the file only. The three bytes are
    // the UTF-8 byte order mark, which must be there for UTF-8 and absent for code page 932.
    EXPECT_EQ(test::ReadBytes(saved).rfind("\xEF\xBB\xBF", 0) == 0, utf8);

    TJGdata reread;
    ASSERT_TRUE(reread.OpenTempFile(PathToText(saved)));
    EXPECT_EQ(reread.MojiCode, utf8);
    // S_EntAllp writes the bz line only for a store with Zusun set, so the fixture must have it
    // set for the flag to come back.
    EXPECT_TRUE(reread.Zusun);
    EXPECT_EQ(std::tie(reread.AreaX1, reread.AreaY1, reread.AreaX2, reread.AreaY2),
              std::tie(original.AreaX1, original.AreaY1, original.AreaX2, original.AreaY2));
    // Widths are sent only when the first store has this flag, so the width comparisons below
    // depend on it.
    EXPECT_TRUE(reread.WidF);

    const std::vector<TJwwEntNo> expect = ReEmissionOrder(original);
    // Must stop the test on a difference, since the loop indexes both lists with the same k.
    ASSERT_EQ(reread.EntN, static_cast<std::int32_t>(expect.size()));
    for (std::size_t k = 0; k < expect.size(); ++k)
        ExpectSameEntity(original, expect[k], reread, reread.EntNo[k],
                         "entity " + std::to_string(k));
}

// The suffixes make the two runs tell themselves apart in the test names, which may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Encodings, RoundTrip, ::testing::Values(true, false),
                         [](const auto& value) { return value.param ? "Utf8" : "Cp932"; });

} // namespace
} // namespace sa
