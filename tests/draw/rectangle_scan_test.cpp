// Rooms as a user draws them: rectangles with sides on a 50 mm grid up to
// 20 m and on the 455 mm (and so the 910 mm) module, handed over in paper
// size at 1:100 and in real size. Every shown value must be the decimal
// computation from the exact whole area in mm², whatever the unit, the
// decimals, the mode and the policy: each rectangle's own row of page 4 and
// its drawn label, and the sums of pages 1 to 4 (of shown values exactly,
// and, for the rounded sums, the rounding of the exact sum).
//
// ctest checks every eighth rectangle of the scan (every 64th under the
// sanitizers); SOLID_AREA_PROPERTY_SCALE=8 checks them all.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "area_run.h"
#include "result_layout.h"
#include "solid_labels.h"
#include "tjgdata.h"

namespace sa {
namespace {

using Int128 = __int128;

struct Rectangle {
    std::int64_t a, b; // sides in mm
};

int Scale() {
    const char* s = std::getenv("SOLID_AREA_PROPERTY_SCALE");
    const int scale = s ? std::atoi(s) : 1;
    return scale < 1 ? 1 : scale;
}

std::vector<Rectangle> Scan() {
    std::vector<std::int64_t> sides;
    for (std::int64_t s = 50; s <= 20000; s += 50)
        sides.push_back(s);
    for (std::int64_t s = 455; s <= 20000; s += 455)
        if (s % 50 != 0)
            sides.push_back(s);
    std::size_t every = Scale() >= 8 ? 1 : 8 / static_cast<std::size_t>(Scale());
#if defined(__SANITIZE_ADDRESS__)
    every *= 8; // the unoptimised sanitizer build: every 64th room, in seconds
#endif
    std::vector<Rectangle> out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < sides.size(); ++i)
        for (std::size_t j = i; j < sides.size(); ++j)
            if (n++ % every == 0)
                out.push_back({sides[i], sides[j]});
    return out;
}

std::string Number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The selection as the host writes it: rectangle i in layer group (i/16)%16,
// layer i%16, colour 10 with the solid colour i (a row of page 4 of its own).
TJGdata Selection(const std::vector<Rectangle>& rects, bool paper) {
    std::string text = "hq\r\nhs";
    for (int g = 0; g < 16; ++g)
        text += paper ? " 100" : " 1";
    text += paper ? "\r\nbz\r\n#\r\n" : "\r\n#\r\n";
    const double div = paper ? 100 : 1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        char attr[64];
        std::snprintf(attr, sizeof attr, "lg%X\r\nly%X\r\nlc10 %zu\r\n", unsigned((i / 16) % 16),
                      unsigned(i % 16), i);
        const std::string a = Number(static_cast<double>(rects[i].a) / div);
        const std::string b = Number(static_cast<double>(rects[i].b) / div);
        text += attr;
        text += "sl 0 0 " + a + " 0 " + a + " " + b + " 0 " + b + "\r\n";
    }
    TJGdata store;
    store.OpenTempBytes(text);
    return store;
}

// An exact decimal: units of 10^-decimals.
struct Choice {
    bool metres;
    int decimals;
    RoundingMode mode;
};

Int128 Pow10(int k) {
    Int128 v = 1;
    while (k-- > 0)
        v *= 10;
    return v;
}

// The exact area a (mm²) in the unit, rounded at the decimals by the mode.
Int128 Rounded(Int128 mm2, const Choice& c) {
    const Int128 num = mm2 * Pow10(c.decimals);
    const Int128 den = c.metres ? 1000000 : 1;
    Int128 q = num / den;
    const Int128 r = num % den;
    if (c.mode == RoundingMode::RoundUp)
        q += r * 10 >= den && r > 0 ? 1 : 0;
    else if (c.mode == RoundingMode::RoundHalf)
        q += r * 2 >= den && r > 0 ? 1 : 0;
    return q;
}

std::u16string Text(Int128 units, int decimals) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
        units /= 10;
    } while (units != 0 || static_cast<int>(digits.size()) <= decimals);
    if (decimals > 0)
        digits.insert(digits.end() - decimals, '.');
    return std::u16string(digits.begin(), digits.end());
}

std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

class RectangleScan : public testing::TestWithParam<bool> {};

TEST_P(RectangleScan, ShownValuesAreTheDecimalsOfTheExactAreas) {
    const bool paper = GetParam();
    const std::vector<Rectangle> rects = Scan();
    const TJGdata store = Selection(rects, paper);
    ASSERT_EQ(store.EntSld4N, static_cast<std::int32_t>(rects.size()));
    const std::size_t n = rects.size();
    int failures = 0;
    // where() names the value; it is only asked for a failure.
    auto expect = [&failures](const std::u16string& got, const std::u16string& want,
                              const auto& where) {
        if (got == want || ++failures > 20)
            return;
        ADD_FAILURE() << where() << ": shows " << Narrow(got) << ", the exact area gives "
                      << Narrow(want);
    };

    for (const bool metres : {false, true})
        for (const int decimals : {0, 1, 2, 3, 4})
            for (const RoundingMode mode :
                 {RoundingMode::Truncate, RoundingMode::RoundUp, RoundingMode::RoundHalf})
                for (const RoundingPolicy policy :
                     {RoundingPolicy::RoundSums, RoundingPolicy::RoundEachValue}) {
                    const Choice c{metres, decimals, mode};
                    AreaChoices choices;
                    choices.unit = metres ? AreaUnit::SquareMetres : AreaUnit::SquareMillimetres;
                    choices.rounding = Rounding(mode, decimals);
                    choices.policy = policy;
                    const bool each = policy == RoundingPolicy::RoundEachValue;
                    const std::u16string unit = UnitText(choices.unit);
                    const std::string what = std::string(paper ? "paper" : "real") +
                                             (metres ? " m2" : " mm2") + " decimals " +
                                             std::to_string(decimals) + " mode " +
                                             std::to_string(static_cast<int>(mode)) + " policy " +
                                             std::to_string(static_cast<int>(policy));
                    const AreaRunResult r = RunAreas(store, choices);

                    // Each rectangle: its colour row and its label.
                    Int128 shownSum = 0, exactSum = 0;
                    std::vector<Int128> layerShown(256), layerExact(256), layerEach(256);
                    for (std::size_t i = 0; i < n; ++i) {
                        const Int128 mm2 = Int128{rects[i].a} * rects[i].b;
                        const Int128 shown = Rounded(mm2, c);
                        const auto at = [&](const char* place) {
                            return what + " " + std::to_string(rects[i].a) + " x " +
                                   std::to_string(rects[i].b) + place;
                        };
                        expect(
                            r.byColour.Cell(2, kFirstSolidColourRow + static_cast<std::int32_t>(i)),
                            Text(shown, decimals), [&] { return at(" page 4"); });
                        if (!each)
                            expect(SolidAreaText(store, store.EntNo[i], choices),
                                   Text(shown, decimals) + (metres ? u"㎡" : u"mm²"),
                                   [&] { return at(" label"); });
                        shownSum += shown;
                        exactSum += mm2;
                        layerExact[i % 256] += mm2;
                        layerEach[i % 256] += shown;
                    }
                    expect(r.byColour.Cell(2, r.byColour.RowCount() - 1), Text(shownSum, decimals),
                           [&] { return what + " page 4 total"; });
                    // Page 1: the sum of the rounded values, or the rounded sum.
                    expect(r.kindTotals[1],
                           std::u16string(KindCaption(2)) +
                               Text(each ? shownSum : Rounded(exactSum, c), decimals) + u" " + unit,
                           [&] { return what + " page 1"; });

                    // Page 2: each layer cell, the subtotals of shown cells, the total.
                    Int128 layersTotal = 0, groupsTotal = 0;
                    for (std::int32_t g = 0; g < 16; ++g) {
                        Int128 subtotal = 0, groupExact = 0, groupEach = 0;
                        for (std::int32_t l = 0; l < 16; ++l) {
                            const auto k = static_cast<std::size_t>(g * 16 + l);
                            layerShown[k] = each ? layerEach[k] : Rounded(layerExact[k], c);
                            expect(r.byLayer.Cell(2, LayerRow(g, l)), Text(layerShown[k], decimals),
                                   [&] { return what + " page 2 layer " + std::to_string(k); });
                            subtotal += layerShown[k];
                            groupExact += layerExact[k];
                            groupEach += layerEach[k];
                        }
                        expect(r.byLayer.Cell(2, GroupSubtotalRow(g)), Text(subtotal, decimals),
                               [&] { return what + " page 2 subtotal " + std::to_string(g); });
                        layersTotal += subtotal;
                        // Page 3: the rounded sum of the group's layer sums.
                        const Int128 group = each ? groupEach : Rounded(groupExact, c);
                        expect(r.byGroup.Cell(2, GroupRow(g)), Text(group, decimals),
                               [&] { return what + " page 3 group " + std::to_string(g); });
                        groupsTotal += group;
                    }
                    expect(r.byGroup.Cell(2, kGroupTotalRow), Text(groupsTotal, decimals),
                           [&] { return what + " page 3 total"; });
                    expect(r.byLayer.Cell(2, kLayerTotalRow), Text(layersTotal, decimals),
                           [&] { return what + " page 2 total"; });
                    ASSERT_LE(failures, 20) << "stopped after 20 failures";
                }
}

INSTANTIATE_TEST_SUITE_P(PaperAndRealSize, RectangleScan, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("PaperSizeAt1To100")
                                                : std::string("RealSize");
                         });

} // namespace
} // namespace sa
