// One drawing handed over as the host writes it, once in paper size (the
// batch file's "#bz": a "bz" line, every length divided by its layer group's
// scale) and once in real size (no "bz", real millimetres): both must give the
// real areas, per kind and per layer group.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "area_run.h"
#include "tjgdata.h"

namespace sa {
namespace {

constexpr double kPi = std::numbers::pi;

// A solid in real millimetres. Every length (coordinates, radii, the inner
// radius of a ring) is divided by the scale for paper size; angles, ratios
// and shape codes are not lengths.
struct Solid {
    const char* kind;            // "sl", "sc" or "so"
    std::vector<double> lengths; // sl: corners; sc/so: cx cy r
    std::vector<double> rest;    // sc: ratio tilt start sweep fl; so: ratio tilt start sweep
    double inner = 0;            // so: inner radius
};

struct Group {
    int group;
    int layer;
    double scale;
    std::vector<Solid> solids;
    double realMm2; // the group's real area
};

// The drawing: four layer groups at 1:100, 1:50, 1:1 and 1:200, the write
// layer group being 4.
const std::vector<Group>& Drawing() {
    static const std::vector<Group> groups = {
        {1,
         2,
         100,
         {{"sl", {0, 0, 10000, 0, 10000, 10000, 0, 10000}, {}}, // 100 m²
          {"sl", {0, 0, 6000, 0, 0, 4000}, {}}},                // 12 m²
         100e6 + 12e6},
        {4,
         0,
         50,
         {{"sc", {2500, 1000, 2000}, {1, 0, 0, 2 * kPi, 100}}, // full circle
          {"sc", {0, 0, 3000}, {1, 0, 0, kPi / 2, 0}}},        // quarter sector
         4e6 * kPi + 9e6 * kPi / 4},
        {7,
         15,
         1,
         {{"sl", {0, 0, 300, 0, 0, 200}, {}},       // 30000 mm²
          {"sc", {0, 0, 1000}, {1, 0, 0, kPi, 5}}}, // half disc as a segment
         30000 + 1e6 * kPi / 2},
        {12,
         9,
         200,
         {{"sl", {0, 0, 40000, 0, 40000, 25000, 0, 25000}, {}}, // 1000 m²
          {"so", {0, 0, 5000}, {1, 0, 0, 2 * kPi}, 3000},       // ring
          {"sc", {0, 0, 2000}, {1, 0, 0, kPi / 2, -1}}},        // outside of a quarter circle
         1000e6 + 16e6 * kPi + 4e6 * (1 - kPi / 4)},
    };
    return groups;
}

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The selection file as the host writes it (header, write layer group 4,
// then the figures group by group).
std::string HostFile(bool paperSize) {
    std::string hs = "hs";
    for (int g = 0; g < 16; ++g) {
        double s = 100;
        for (const Group& group : Drawing())
            if (group.group == g)
                s = group.scale;
        hs += " " + Number(s);
    }
    std::string out = "hq\r\nfile=C:\\jww\\plan.jww\r\nhk 0\r\n" + hs + "\r\n";
    if (paperSize)
        out += "bz\r\n";
    out +=
        "hzs 420 297\r\nhcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
        "hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\nhn 0 0 0 0\r\nlg4\r\nly0\r\nlc2\r\nlt1\r\ncn2\r\n#\r\n";
    for (const Group& group : Drawing()) {
        const double d = paperSize ? group.scale : 1;
        out += "lg" + std::string(1, "0123456789ABCDEF"[group.group]) + "\r\n";
        out += "ly" + std::string(1, "0123456789ABCDEF"[group.layer]) + "\r\n";
        for (const Solid& s : group.solids) {
            std::string line = s.kind;
            for (const double v : s.lengths)
                line += " " + Number(v / d);
            if (std::string(s.kind) == "so") {
                for (const double v : s.rest)
                    line += " " + Number(v);
                line += " " + Number(s.inner / d);
            } else {
                for (const double v : s.rest)
                    line += " " + Number(v);
            }
            out += line + "\r\n";
        }
    }
    return out;
}

double CellValue(const ResultGrid& grid, int col, int row) {
    const std::u16string& text = grid.Cell(col, row);
    return std::stod(std::string(text.begin(), text.end()));
}

TEST(HostSizes, PaperAndRealSizeGiveTheRealAreas) {
    for (const bool paperSize : {true, false}) {
        SCOPED_TRACE(paperSize ? "paper size, bz" : "real size");
        TJGdata store;
        store.OpenTempBytes(HostFile(paperSize));
        ASSERT_EQ(store.Zusun, paperSize);
        AreaChoices choices;
        choices.unit = AreaUnit::SquareMillimetres;
        choices.rounding = Rounding(RoundingMode::RoundHalf, 3);
        const AreaRunResult r = RunAreas(store, choices);

        // Per layer group (page 2), in mm² with three decimals.
        double all = 0;
        for (const Group& group : Drawing()) {
            SCOPED_TRACE("layer group " + std::to_string(group.group));
            double got = 0;
            for (int col = 1; col <= 7; ++col)
                got += CellValue(r.byGroup, col, group.group + 1);
            EXPECT_NEAR(got, group.realMm2, 0.01);
            all += group.realMm2;
        }
        double total = 0;
        for (int col = 1; col <= 7; ++col)
            total += CellValue(r.byGroup, col, 17);
        EXPECT_NEAR(total, all, 0.05);

        // Per kind (page 1), as the labels show them.
        const std::vector<std::pair<int, double>> kinds = {
            {1, 12e6 + 30000},  {2, 100e6 + 1000e6},      {3, 4e6 * kPi},  {4, 9e6 * kPi / 4},
            {5, 1e6 * kPi / 2}, {6, 4e6 * (1 - kPi / 4)}, {7, 16e6 * kPi},
        };
        for (const auto& [column, real] : kinds) {
            SCOPED_TRACE("column " + std::to_string(column));
            EXPECT_NEAR(CellValue(r.byLayer, column, 289), real, 0.01);
        }
    }
}

// The same drawing in square metres: the 10 m × 10 m room at 1:100 is 100 m².
TEST(HostSizes, RoomAtOneToHundredIsAHundredSquareMetres) {
    for (const bool paperSize : {true, false}) {
        SCOPED_TRACE(paperSize ? "paper size, bz" : "real size");
        TJGdata store;
        store.OpenTempBytes(HostFile(paperSize));
        AreaChoices choices;
        choices.unit = AreaUnit::SquareMetres;
        const AreaRunResult r = RunAreas(store, choices);
        EXPECT_EQ(r.byLayer.Cell(2, 1 * 18 + 2 + 1), u"100.000");
        EXPECT_EQ(r.kindTotals[1], u"四角形ソリッド面積：1100.000 [㎡]");
    }
}

} // namespace
} // namespace sa
