// The drawing program's file read back by the tool's own reader: the table
// holds the page's texts at the picked point, every text in its cell; every
// label sits in its solid and the labels add up to the page's totals; a
// paper-size and a real-size selection of one drawing draw the same on the
// sheet.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

#include "area_run.h"
#include "area_sheet.h"
#include "counted_solid.h"
#include "draw_fixture.h"
#include "drawing_commands.h"
#include "report_pages.h"
#include "result_layout.h"
#include "solid_centre.h"

namespace sa::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTextHeight = 2.5; // kind 2 of the sample's header

std::vector<std::vector<Text>> ReportRows(const TJGdata& store, ResultPage page) {
    std::vector<std::vector<Text>> rows;
    std::istringstream in(ReportPage(RunAreas(store, AreaChoices()), page));
    for (std::string line; std::getline(in, line);) {
        std::vector<Text> cells;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(DecodeUtf8(line.substr(start, tab - start)));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

// The name that the table shows after a report row's label: a layer's
// ("G-L") on page 2, a layer group's ("[G]") on page 3, without the blanks
// around it.
Text NameOf(const TJGdata& store, ResultPage page, const Text& label) {
    const auto digit = [](char16_t c) {
        return c >= u'A' ? std::int32_t{c - u'A' + 10} : std::int32_t{c - u'0'};
    };
    if (page == ResultPage::ByLayer && label.size() == 3 && label[1] == u'-')
        return TrimBlanks(
            store.LayName[static_cast<std::size_t>(digit(label[0]) * 16 + digit(label[2]))]);
    if (page == ResultPage::ByGroup && label.size() == 3 && label[0] == u'[')
        return TrimBlanks(store.LGrpName[static_cast<std::size_t>(digit(label[1]))]);
    return {};
}

// What the page's table must show: the report's page with rows and columns
// of zeros left out and the names after the labels; on page 1 the captions
// split from their values and 合計.
std::vector<std::vector<Text>> ExpectedTable(const TJGdata& store, ResultPage page) {
    std::vector<std::vector<Text>> want;
    const auto rows = ReportRows(store, page);
    if (page == ResultPage::KindTotals) {
        double sum = 0;
        for (const auto& row : rows) {
            const std::size_t colon = row[0].find(u'：');
            const Text value = row[0].substr(colon + 1);
            const double v = TextToFloat(value.substr(0, value.find(u' ')));
            if (v == 0)
                continue;
            sum += v;
            want.push_back({row[0].substr(0, colon), value});
        }
        std::ostringstream total;
        total.precision(3);
        total << std::fixed << sum;
        want.push_back({u"合計", DecodeUtf8(total.str()) + u" [mm2]"});
        return want;
    }
    std::vector<std::vector<Text>> kept;
    std::set<std::size_t> columns;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool value = false;
        for (std::size_t c = 1; c < rows[r].size(); ++c)
            if (r > 0 && TextToFloat(rows[r][c]) != 0) {
                value = true;
                columns.insert(c);
            }
        if (r == 0 || r + 1 == rows.size() || value)
            kept.push_back(rows[r]);
    }
    for (const auto& row : kept) {
        const Text name = NameOf(store, page, row[0]);
        std::vector<Text> shown;
        if (!row[0].empty())
            shown.push_back(name.empty() ? row[0] : row[0] + u" " + name);
        for (std::size_t c = 1; c < row.size(); ++c)
            if (columns.empty() || columns.count(c))
                shown.push_back(row[c]);
        want.push_back(shown);
    }
    return want;
}

struct ReadTable {
    std::vector<double> xs, ys;                 // grid edges, ascending
    std::vector<std::vector<TJwwEntText>> rows; // top to bottom, left to right
};

ReadTable TableOf(const TJGdata& store) {
    ReadTable t;
    for (std::int32_t i = 0; i < store.EntLineN; ++i) {
        const TJwwEntLine& l = store.EntLine[static_cast<std::size_t>(i)];
        if (l.x1 == l.x2)
            t.xs.push_back(l.x1);
        else if (l.y1 == l.y2)
            t.ys.push_back(l.y1);
        else
            ADD_FAILURE() << "a slanting line in a table";
    }
    std::sort(t.xs.begin(), t.xs.end());
    std::sort(t.ys.begin(), t.ys.end());
    std::map<double, std::vector<TJwwEntText>, std::greater<>> byBase;
    for (std::int32_t i = 0; i < store.EntTextN; ++i) {
        const TJwwEntText& text = store.EntText[static_cast<std::size_t>(i)];
        byBase[text.y1].push_back(text);
    }
    for (auto& [y, texts] : byBase) {
        std::sort(texts.begin(), texts.end(),
                  [](const TJwwEntText& a, const TJwwEntText& b) { return a.x1 < b.x1; });
        t.rows.push_back(texts);
    }
    return t;
}

class TablePage : public testing::TestWithParam<ResultPage> {};

TEST_P(TablePage, HoldsThePageAtThePickedPointEveryTextInItsCell) {
    const ResultPage page = GetParam();
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    WriteSelection(file, SampleWithPoint("hp1 120 60"));
    TJGdata original;
    ASSERT_TRUE(original.OpenTempFile(PathToText(file)));

    const Written w = DrawAndReadBack(file, Table(page));
    ASSERT_FALSE(w.lines.empty());
    EXPECT_EQ(w.lines.front(), u"bz"); // the sample is in paper size
    for (const Text& l : w.lines) {
        EXPECT_NE(l.substr(0, 2), u"hd");
        EXPECT_NE(l.substr(0, 2), u"he");
    }
    EXPECT_EQ(w.lines.back(), u"h#ソリッド15個の面積表を作図しました");

    const ReadTable t = TableOf(w.store);
    // The texts, row by row, as the page shows them.
    const auto want = ExpectedTable(original, page);
    ASSERT_EQ(t.rows.size(), want.size());
    for (std::size_t r = 0; r < want.size(); ++r) {
        std::vector<Text> got;
        for (const TJwwEntText& text : t.rows[r])
            got.push_back(text.st);
        EXPECT_EQ(got, want[r]) << "row " << r;
    }
    // The top-left corner at hp1, a grid line around every cell.
    ASSERT_GE(t.xs.size(), 2u);
    EXPECT_EQ(t.xs.front(), 120);
    EXPECT_EQ(t.ys.back(), 60);
    EXPECT_EQ(t.ys.size(), want.size() + 1);
    EXPECT_EQ(t.xs.size(), want.front().size() + (page == ResultPage::KindTotals ? 1 : 2));
    for (std::int32_t i = 0; i < w.store.EntLineN; ++i) {
        const TJwwEntLine& l = w.store.EntLine[static_cast<std::size_t>(i)];
        if (l.x1 == l.x2) {
            EXPECT_EQ(std::min(l.y1, l.y2), t.ys.front());
            EXPECT_EQ(std::max(l.y1, l.y2), t.ys.back());
        } else {
            EXPECT_EQ(std::min(l.x1, l.x2), t.xs.front());
            EXPECT_EQ(std::max(l.x1, l.x2), t.xs.back());
        }
    }
    // Every text inside one cell, no cell with two; values right-aligned.
    std::map<std::pair<std::size_t, std::size_t>, int> used;
    std::map<std::size_t, double> rightEnds;
    for (const auto& row : t.rows)
        for (const TJwwEntText& text : row) {
            const auto col = std::upper_bound(t.xs.begin(), t.xs.end(), text.x1) - t.xs.begin();
            const auto line = std::upper_bound(t.ys.begin(), t.ys.end(), text.y1) - t.ys.begin();
            ASSERT_TRUE(col > 0 && col < static_cast<long>(t.xs.size())) << EncodeUtf8(text.st);
            ASSERT_TRUE(line > 0 && line < static_cast<long>(t.ys.size()));
            EXPECT_LT(text.x1 + text.x2, t.xs[static_cast<std::size_t>(col)])
                << EncodeUtf8(text.st);
            EXPECT_LT(text.y1 + kTextHeight, t.ys[static_cast<std::size_t>(line)]);
            EXPECT_EQ(text.y2, 0);
            const std::pair<std::size_t, std::size_t> cell{static_cast<std::size_t>(col),
                                                           static_cast<std::size_t>(line)};
            EXPECT_EQ(++used[cell], 1);
            if (col > 1) {
                const auto [at, fresh] = rightEnds.emplace(col, text.x1 + text.x2);
                if (!fresh) {
                    EXPECT_NEAR(at->second, text.x1 + text.x2, 1e-9) << EncodeUtf8(text.st);
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Pages, TablePage,
                         testing::Values(ResultPage::KindTotals, ResultPage::ByLayer,
                                         ResultPage::ByGroup, ResultPage::ByColour));

// Inside a solid, worked out from its own definition: the point taken into
// the frame where its ellipse is an untilted circle of radius r.
struct Frame {
    double u, v, rho, t;
};

Frame InFrame(double cx, double cy, double he, double ka, double x, double y) {
    const double dx = x - cx, dy = y - cy;
    const double u = dx * std::cos(ka) + dy * std::sin(ka);
    const double v = (-dx * std::sin(ka) + dy * std::cos(ka)) / he;
    return {u, v, std::hypot(u, v), std::atan2(v, u)};
}

bool InSweep(double t, double sa, double da) {
    const double d = std::fmod(std::fmod(da >= 0 ? t - sa : sa - t, 2 * kPi) + 2 * kPi, 2 * kPi);
    return d <= std::fabs(da);
}

bool InsideSolid(const TJGdata& store, const TJwwEntNo& entry, double x, double y) {
    const auto no = static_cast<std::size_t>(entry.no);
    const auto inPolygon = [x, y](std::vector<std::pair<double, double>> p) {
        bool in = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].second > y) != (p[j].second > y) &&
                x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) +
                        p[i].first)
                in = !in;
        return in;
    };
    switch (entry.yn) {
    case kKindSolid3: {
        const auto& s = store.EntSld3[no];
        return inPolygon({{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}});
    }
    case kKindSolid4: {
        const auto& s = store.EntSld4[no];
        return inPolygon({{s.x1, s.y1}, {s.x2, s.y2}, {s.x3, s.y3}, {s.x4, s.y4}});
    }
    case kKindSolidC: {
        const auto& c = store.EntSldC[no];
        const Frame f = InFrame(c.cx, c.cy, c.he, c.ka, x, y);
        switch (c.fl) {
        case 0:
            return f.rho < c.cr && InSweep(f.t, c.sa, c.da);
        case 5: { // on the arc's side of the chord
            const double a = c.sa, b = c.sa + c.da, m = c.sa + c.da / 2;
            const auto side = [&](double px, double py) {
                return (std::cos(b) - std::cos(a)) * (py - std::sin(a)) -
                       (std::sin(b) - std::sin(a)) * (px - std::cos(a));
            };
            return f.rho < c.cr &&
                   side(f.u / c.cr, f.v / c.cr) * side(std::cos(m), std::sin(m)) > 0;
        }
        case -1: // outside the arc, inside both end tangents
            return f.rho > c.cr && InSweep(f.t, c.sa, c.da) &&
                   f.u * std::cos(c.sa) + f.v * std::sin(c.sa) < c.cr &&
                   f.u * std::cos(c.sa + c.da) + f.v * std::sin(c.sa + c.da) < c.cr;
        default:
            return f.rho < c.cr;
        }
    }
    case kKindSolidO:
    case kKindSolidG: {
        const auto& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        const Frame outer = InFrame(d.cx, d.cy, d.he, d.ka, x, y);
        const bool whole = std::fabs(std::fabs(d.da) - 2 * kPi) < 1e-9 || d.da == 0;
        if (whole) // a whole ring's label sits at its centre, in the hole
            return outer.rho < d.cr;
        const double hi = entry.yn == kKindSolidO ? d.he : (d.cr * d.he - d.cr) / d.ri + 1;
        const Frame inner = InFrame(d.cx, d.cy, hi, d.ka, x, y);
        return outer.rho < d.cr && inner.rho > d.ri && InSweep(outer.t, d.sa, d.da);
    }
    default:
        return false;
    }
}

TEST(SolidLabels, EachSitsInItsSolidAndTheyAddUpToThePage) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    WriteSelection(file, SampleWithPoint(""));
    TJGdata original;
    ASSERT_TRUE(original.OpenTempFile(PathToText(file)));

    const Written w = DrawAndReadBack(file, Labels());
    EXPECT_EQ(w.lines.front(), u"bz");
    EXPECT_EQ(w.lines.back(), u"h#ソリッド15個に面積を記入しました");
    EXPECT_EQ(w.store.EntLineN, 0);
    ASSERT_EQ(w.store.EntTextN, 15);

    std::array<double, 8> sums{};
    std::array<int, 8> counts{};
    std::int32_t k = 0;
    for (std::int32_t i = 0; i < original.EntN; ++i) {
        const TJwwEntNo& entry = original.EntNo[static_cast<std::size_t>(i)];
        CountedSolid solid;
        if (!FindCountedSolid(original, entry, solid))
            continue;
        const TJwwEntText& label = w.store.EntText[static_cast<std::size_t>(k++)];
        const double cx = label.x1 + label.x2 / 2, cy = label.y1 + kTextHeight / 2;
        EXPECT_TRUE(InsideSolid(original, entry, cx, cy))
            << "entry " << i << " kind " << entry.yn << " label at " << cx << ", " << cy;
        // The value and the unit, mm² as code page 932 can write it.
        ASSERT_EQ(label.st.substr(label.st.size() - 3), u"mm2");
        EXPECT_EQ(label.att.LGrp, solid.att->LGrp) << "in the solid's own layer group";
        sums[static_cast<std::size_t>(solid.column)] +=
            TextToFloat(label.st.substr(0, label.st.size() - 3));
        ++counts[static_cast<std::size_t>(solid.column)];
    }
    // Each label is rounded to three decimals on its own: the sum of a kind's
    // labels lies within half a thousandth per label of the page's total.
    const AreaRunResult run = RunAreas(original, AreaChoices());
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        const Text& caption = run.kindTotals[static_cast<std::size_t>(c - 1)];
        const double total = TextToFloat(
            caption.substr(KindCaption(c).size(), caption.find(u' ') - KindCaption(c).size()));
        EXPECT_NEAR(sums[static_cast<std::size_t>(c)], total,
                    0.0005 * (counts[static_cast<std::size_t>(c)] + 1))
            << EncodeUtf8(caption);
    }
}

// The area sheet drawn at hp1 and read back: the table holds the sheet's
// texts row by row as the printed sheet has them (mm² as code page 932
// writes it), each solid's 記号 stands inside its solid in the solid's own
// layer group, and each dimension line runs inside its solid, dotted.
TEST(SheetRoundTrip, TheTableIsTheSheetMarksAndLinesInTheirSolids) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    WriteSelection(file, SampleWithPoint("hp1 120 60"));
    TJGdata original;
    ASSERT_TRUE(original.OpenTempFile(PathToText(file)));
    const AreaSheet sheet = BuildAreaSheet(original, AreaChoices());

    const Written w = DrawAndReadBack(file, Sheet());
    EXPECT_EQ(w.lines.front(), u"bz");
    EXPECT_EQ(w.lines.back(), u"h#ソリッド15個の求積表を作図しました");

    // The table's texts come first: the printed sheet (solid-area-report
    // --sheet), a line at a time, its empty cells left blank.
    std::vector<std::vector<Text>> want;
    std::size_t tableTexts = 0;
    std::istringstream printed(ReportSheet(sheet));
    for (std::string line; std::getline(printed, line);) {
        std::vector<Text> row;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            const Text cell = DecodeUtf8(line.substr(start, tab - start));
            if (!cell.empty())
                row.push_back(TextForFile(cell, false));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        tableTexts += row.size();
        want.push_back(row);
    }
    EXPECT_GT(want.size(), 30u);
    ASSERT_GE(static_cast<std::size_t>(w.store.EntTextN), tableTexts);
    std::map<double, std::vector<const TJwwEntText*>, std::greater<>> byBase;
    for (std::size_t i = 0; i < tableTexts; ++i) {
        const TJwwEntText& t = w.store.EntText[i];
        EXPECT_EQ(t.att.LGrp, 0); // the write layer group
        byBase[t.y1].push_back(&t);
    }
    std::vector<std::vector<Text>> got;
    for (auto& [y, texts] : byBase) {
        std::sort(texts.begin(), texts.end(),
                  [](const TJwwEntText* a, const TJwwEntText* b) { return a->x1 < b->x1; });
        std::vector<Text> row;
        for (const TJwwEntText* t : texts)
            row.push_back(t->st);
        got.push_back(row);
    }
    std::erase_if(want, [](const std::vector<Text>& row) { return row.empty(); });
    EXPECT_EQ(got, want);

    // Then one 記号 per solid row, in the row's order, inside its solid.
    std::size_t k = tableTexts;
    std::int32_t dimensionLines = 0;
    for (const SheetRow& row : sheet.rows) {
        if (row.kind != SheetRowKind::Solid)
            continue;
        CountedSolid solid;
        ASSERT_TRUE(FindCountedSolid(original, row.entry, solid));
        ASSERT_LT(k, static_cast<std::size_t>(w.store.EntTextN));
        const TJwwEntText& mark = w.store.EntText[k++];
        EXPECT_EQ(mark.st, IntToText(row.mark));
        EXPECT_EQ(mark.att.LGrp, solid.att->LGrp);
        EXPECT_TRUE(
            InsideSolid(original, row.entry, mark.x1 + mark.x2 / 2, mark.y1 + kTextHeight / 2))
            << "mark " << row.mark;
        dimensionLines += static_cast<std::int32_t>(row.dimensionLines.size());
    }
    EXPECT_EQ(k, static_cast<std::size_t>(w.store.EntTextN));

    // The dotted lines: every point of each (nudged off the outline towards
    // the solid's centre) inside a solid of its layer group.
    std::int32_t dotted = 0;
    for (std::int32_t i = 0; i < w.store.EntLineN; ++i) {
        const TJwwEntLine& l = w.store.EntLine[static_cast<std::size_t>(i)];
        if (l.att.Ltp != 2)
            continue;
        ++dotted;
        bool inOne = false;
        for (const SheetRow& row : sheet.rows) {
            CountedSolid solid;
            double cx = 0, cy = 0;
            if (row.kind != SheetRowKind::Solid || row.dimensionLines.empty() ||
                !FindCountedSolid(original, row.entry, solid) || solid.att->LGrp != l.att.LGrp ||
                !SolidCentre(original, row.entry, cx, cy))
                continue;
            bool all = true;
            for (int step = 0; step <= 10; ++step) {
                const double x = l.x1 + (l.x2 - l.x1) * step / 10;
                const double y = l.y1 + (l.y2 - l.y1) * step / 10;
                all = all &&
                      InsideSolid(original, row.entry, x + (cx - x) * 1e-6, y + (cy - y) * 1e-6);
            }
            inOne = inOne || all;
        }
        EXPECT_TRUE(inOne) << "line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    }
    EXPECT_EQ(dotted, dimensionLines);
    EXPECT_GT(dotted, 0); // the sample has triangles
}

// One drawing written by the host in paper size (with "bz") and in real
// size: solids in layer groups at 1:100, 1:50 (the write layer group, 1) and
// 1:200. Real-size coordinates are the paper ones times the group's scale.
std::vector<std::string> ScaledDrawing(bool paper) {
    const double scales[3] = {100, 50, 200};
    const auto at = [&](int g, double v) {
        std::ostringstream s;
        s.precision(17);
        s << (paper ? v : v * scales[g]);
        return s.str();
    };
    std::vector<std::string> lines = {"hq",
                                      "hk 0",
                                      "hs 100 50 200 1 1 1 1 1 1 1 1 1 1 1 1 1",
                                      "hzs 420 297",
                                      "hcw 2 2.5 3 4 5 6 7 8 9 10",
                                      "hch 2 2.5 3 4 5 6 7 8 9 10",
                                      "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
                                      "hcc 1 1 2 2 3 3 4 4 5 5"};
    if (paper)
        lines.push_back("bz");
    lines.push_back("hn 0 0 0 0");
    lines.push_back("hp1 " + at(1, 150) + " " + at(1, 120));
    for (const char* l : {"lg1", "ly3", "lc2", "lt1", "cn3", "cn\"$<ＭＳ ゴシック>", "#"})
        lines.push_back(l);
    lines.push_back("lg0");
    lines.push_back("sl " + at(0, 0) + " " + at(0, 0) + " " + at(0, 40) + " " + at(0, 0) + " " +
                    at(0, 40) + " " + at(0, 30) + " " + at(0, 0) + " " + at(0, 30));
    lines.push_back("lg1");
    lines.push_back("sc " + at(1, 60) + " " + at(1, 20) + " " + at(1, 10) +
                    " 1 0 0 1.5707963267948966 0");
    lines.push_back("lg2");
    lines.push_back("sl " + at(2, 90) + " " + at(2, 0) + " " + at(2, 120) + " " + at(2, 0) + " " +
                    at(2, 90) + " " + at(2, 25));
    lines.push_back("so " + at(2, 30) + " " + at(2, 80) + " " + at(2, 12) +
                    " 1 0 0 6.283185307179586 " + at(2, 6));
    return lines;
}

// The drawing on the sheet: every number of the read-back lines and texts
// in paper millimetres, each divided by the scale of its layer group (none
// for a paper-size file).
std::vector<double> OnTheSheet(const TJGdata& store, bool paper) {
    const double scales[3] = {100, 50, 200};
    const auto factor = [&](const TJwwEntAttr& att) {
        EXPECT_TRUE(att.LGrp >= 0 && att.LGrp <= 2) << att.LGrp;
        return paper ? 1 : scales[std::clamp(att.LGrp, 0, 2)];
    };
    std::vector<double> v;
    for (std::int32_t i = 0; i < store.EntLineN; ++i) {
        const auto& l = store.EntLine[static_cast<std::size_t>(i)];
        for (double d : {l.x1, l.y1, l.x2, l.y2})
            v.push_back(d / factor(l.att));
    }
    for (std::int32_t i = 0; i < store.EntTextN; ++i) {
        const auto& t = store.EntText[static_cast<std::size_t>(i)];
        for (double d : {t.x1, t.y1, t.x2, t.y2})
            v.push_back(d / factor(t.att));
    }
    return v;
}

std::vector<Text> Texts(const TJGdata& store) {
    std::vector<Text> v;
    for (std::int32_t i = 0; i < store.EntTextN; ++i)
        v.push_back(store.EntText[static_cast<std::size_t>(i)].st);
    return v;
}

class PaperAndRealSize : public testing::TestWithParam<DrawMode> {};

TEST_P(PaperAndRealSize, DrawTheSameOnTheSheet) {
    TempFolder folder("sa_draw");
    DrawRequest request = GetParam() == DrawMode::Table ? Table(ResultPage::ByGroup) : Labels();
    WriteSelection(folder / "paper.txt", ScaledDrawing(true));
    WriteSelection(folder / "real.txt", ScaledDrawing(false));
    const Written paper = DrawAndReadBack(folder / "paper.txt", request);
    const Written real = DrawAndReadBack(folder / "real.txt", request);

    EXPECT_EQ(paper.lines.front(), u"bz");
    EXPECT_NE(real.lines.front(), u"bz");
    // The table into the write layer group and layer, the labels into each
    // solid's own layer group on the write layer; in the current text kind.
    const bool labels = GetParam() == DrawMode::Labels;
    std::vector<Text> attributes = {u"lg1", u"ly3", u"lc2", u"lt1", u"cn3"};
    if (labels)
        attributes.insert(attributes.end(), {u"lg0", u"lg2"});
    for (const Written* w : {&paper, &real})
        for (const Text& l : attributes)
            EXPECT_NE(std::find(w->lines.begin(), w->lines.end(), l), w->lines.end())
                << EncodeUtf8(l);
    for (const Written* w : {&paper, &real})
        for (std::int32_t i = 0; i < w->store.EntTextN; ++i) {
            const TJwwEntAttr& att = w->store.EntText[static_cast<std::size_t>(i)].att;
            EXPECT_EQ(att.Lay, 3);
            if (!labels) {
                EXPECT_EQ(att.LGrp, 1);
            }
        }
    EXPECT_EQ(Texts(paper.store), Texts(real.store));
    // The table: the headings of the four kinds drawn, then three layer
    // groups and the total, each a label and four values.
    EXPECT_EQ(paper.store.EntTextN, labels ? 4 : 4 + 4 * 5);
    const std::vector<double> a = OnTheSheet(paper.store, true);
    const std::vector<double> b = OnTheSheet(real.store, false);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-9 * (1 + std::fabs(a[i]))) << i;
}

INSTANTIATE_TEST_SUITE_P(Modes, PaperAndRealSize,
                         testing::Values(DrawMode::Table, DrawMode::Labels));

} // namespace
} // namespace sa::test
