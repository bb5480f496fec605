// The area sheet of a small plan, worked by hand: one drawing handed over as
// the host writes it, in paper size ("bz") and in real size, with its first
// layer group at 1:100, 1:50 and 1:200. The sheet shows real dimensions, so
// every one of them gives the same texts, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "area_sheet.h"
#include "codepage.h"
#include "sheet_figure.h"
#include "store_builder.h"
#include "tjgdata.h"

namespace sa {
namespace {

constexpr double kPi = std::numbers::pi;

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A line of the drawing in real millimetres: its lengths are divided by the
// scale in paper size; the other values (ratios, angles, codes) are not.
struct Line {
    std::string head;            // "sl", "sc", "so", "ch", "lgn 1階" ...
    std::vector<double> lengths; // before the rest
    std::vector<double> rest;    // after the lengths
    std::vector<double> after;   // lengths after the rest (a ring's inner radius)
    std::string text;            // a text line's string
};

Line Plain(std::string head) {
    return {std::move(head), {}, {}, {}, {}};
}
Line Figure(std::string head, std::vector<double> lengths, std::vector<double> rest = {},
            std::vector<double> after = {}) {
    return {std::move(head), std::move(lengths), std::move(rest), std::move(after), {}};
}
// A text of the direction (1000, 0) at (x, y).
Line Words(double x, double y, std::string text) {
    return {"ch", {x, y, 1000, 0}, {}, {}, std::move(text)};
}

// The plan: layer group 1 ("1階", the scale under test) with the rooms on
// layer 2 and the garden on layer 3; layer group 2 at 1:100 without names.
std::vector<std::pair<int, std::vector<Line>>> Plan() {
    return {
        {1,
         {Plain("lgn 1階"),
          Plain("ly2"),
          Plain("lyn 居室"),
          Figure("sl", {0, 0, 4000, 0, 4000, 3000, 0, 3000}), // rectangle
          Figure("sl", {5000, 0, 9000, 0, 6000, 3000}),       // triangle: base the longest side
          Figure("sl", {10000, 0, 12000, 1000, 14000, 0, 12000, 4000}), // concave
          Figure("sl", {15000, 0, 19000, 4000, 19000, 0, 15000, 2000}), // self-crossing
          Words(1000, 1000, "洋室"),
          Words(6000, 1000, "物入"),
          Words(11500, 2000, "ホール"),
          Words(2000, 2000, "収納"), // later than 洋室 in the same room
          Plain("ly3"),
          Plain("lyn 外構 "),
          Figure("sc", {2000, -5000, 1000}, {1, 0, 0, 2 * kPi, 100}),     // circle
          Figure("sc", {6000, -5000, 2000}, {0.5, 0, 0, 2 * kPi, 100}),   // ellipse
          Figure("so", {11000, -5000, 2000}, {1, 0, 0, 2 * kPi}, {1000}), // ring
          Figure("sc", {15000, -5000, 2000}, {1, 0, 0, kPi / 2, 0}),      // sector
          Figure("sc", {19000, -5000, 2000}, {1, 0, 0, kPi / 2, 5}),      // segment
          Words(1800, -5200, "池"),
          Words(11000, -5000, "中庭")}}, // in the ring's hole
        {2,
         {Plain("ly0"), Figure("sl", {30000, 0, 35000, 0, 35000, 2000, 30000, 2000}),
          Words(30100, 100, "倉庫")}},
    };
}

std::string HostFile(double scale, bool paperSize) {
    std::string hs = "hs";
    for (int g = 0; g < 16; ++g)
        hs += " " + Number(g == 1 ? scale : 100);
    std::string out = "hq\r\nfile=C:\\jww\\plan.jww\r\nhk 0\r\n" + hs + "\r\n";
    if (paperSize)
        out += "bz\r\n";
    out +=
        "hzs 420 297\r\nhcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
        "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\nhn 0 0 0 0\r\nlg4\r\nly0\r\nlc2\r\nlt1\r\ncn2\r\n#\r\n";
    for (const auto& [group, lines] : Plan()) {
        const double d = paperSize ? (group == 1 ? scale : 100) : 1;
        out += "lg" + std::string(1, "0123456789ABCDEF"[group]) + "\r\n";
        for (const Line& line : lines) {
            std::string text = line.head;
            for (const double v : line.lengths)
                text += " " + Number(v / d);
            for (const double v : line.rest)
                text += " " + Number(v);
            for (const double v : line.after)
                text += " " + Number(v / d);
            if (line.head == "ch")
                text += " \"" + line.text;
            out += EncodeCp932(DecodeUtf8(text)) + "\r\n";
        }
    }
    return out;
}

std::string GridText(const ResultGrid& grid) {
    std::string out;
    for (std::int32_t row = 0; row < grid.RowCount(); ++row) {
        for (std::int32_t col = 0; col < grid.ColCount(); ++col)
            out += (col > 0 ? "\t" : "") + EncodeUtf8(grid.Cell(col, row));
        out += "\n";
    }
    return out;
}

// Square metres, three decimals, 四捨五入.
constexpr char kSheetSquareMetres[] =
    "記号\t室名\t算式\t面積[㎡]\n"
    "\t1階\t\t\n"
    "\t居室\t\t\n"
    "1\t洋室\t4.000 × 3.000\t12.000\n"
    "2\t物入\t4.243 × 2.828 ÷ 2\t6.000\n"
    "3\tホール\t3.000 × (2.000 + 2.000) ÷ 2\t6.000\n"
    "4\t\t※交差四角形 辺1=5.657 辺2=4.000 辺3=4.472 辺4=2.000\t4.000\n"
    "\t小計\t\t28.000\n"
    "\t外構\t\t\n"
    "5\t池\t1.000 × 1.000 × π\t3.142\n"
    "6\t\t2.000 × 1.000 × π\t6.283\n"
    "7\t\t(2.000 × 2.000 − 1.000 × 1.000) × π\t9.425\n"
    "8\t\t2.000 × 2.000 × π × 90 ÷ 360\t3.142\n"
    "9\t\t※弓形 r=2.000 θ=90°\t1.142\n"
    "\t小計\t\t23.134\n"
    "\t計\t\t51.134\n"
    "\t[2]\t\t\n"
    "\t2-0\t\t\n"
    "10\t倉庫\t5.000 × 2.000\t10.000\n"
    "\t小計\t\t10.000\n"
    "\t合計\t\t61.134\n";

// Square millimetres, no decimals, 切り捨て.
constexpr char kSheetSquareMillimetres[] =
    "記号\t室名\t算式\t面積[mm2]\n"
    "\t1階\t\t\n"
    "\t居室\t\t\n"
    "1\t洋室\t4000 × 3000\t12000000\n"
    "2\t物入\t4243 × 2828 ÷ 2\t5999602\n"
    "3\tホール\t3000 × (2000 + 2000) ÷ 2\t6000000\n"
    "4\t\t※交差四角形 辺1=5657 辺2=4000 辺3=4472 辺4=2000\t4000000\n"
    "\t小計\t\t27999602\n"
    "\t外構\t\t\n"
    "5\t池\t1000 × 1000 × π\t3141592\n"
    "6\t\t2000 × 1000 × π\t6283185\n"
    "7\t\t(2000 × 2000 − 1000 × 1000) × π\t9424777\n"
    "8\t\t2000 × 2000 × π × 90 ÷ 360\t3141592\n"
    "9\t\t※弓形 r=2000 θ=90°\t1141592\n"
    "\t小計\t\t23132738\n"
    "\t計\t\t51132340\n"
    "\t[2]\t\t\n"
    "\t2-0\t\t\n"
    "10\t倉庫\t5000 × 2000\t10000000\n"
    "\t小計\t\t10000000\n"
    "\t合計\t\t61132340\n";

TEST(AreaSheet, SmallPlanInPaperAndRealSizeAtThreeScales) {
    struct Case {
        AreaUnit unit;
        RoundingMode rounding;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {AreaUnit::SquareMetres, RoundingMode::RoundHalf, 3, kSheetSquareMetres},
        {AreaUnit::SquareMillimetres, RoundingMode::Truncate, 0, kSheetSquareMillimetres},
    };
    for (const double scale : {100.0, 50.0, 200.0})
        for (const bool paperSize : {true, false})
            for (const Case& c : cases) {
                SCOPED_TRACE("1:" + Number(scale) + (paperSize ? " paper size" : " real size"));
                TJGdata store;
                store.OpenTempBytes(HostFile(scale, paperSize));
                ASSERT_EQ(store.Zusun, paperSize);
                AreaChoices choices;
                choices.unit = c.unit;
                choices.rounding = Rounding(c.rounding, c.decimals);
                EXPECT_EQ(GridText(AreaSheetGrid(BuildAreaSheet(store, choices))), c.expected);
            }
}

} // namespace
} // namespace sa
