// The area sheet over random selections: every row's area is its formula
// evaluated on the numbers it shows, rounded as chosen; every subtotal, 計
// and the 合計 are the exact sums of the rows above them; and the formulas,
// summed unrounded, stay within what rounding the lengths to the millimetre
// can move them from the true area.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "area_run.h"
#include "area_sheet.h"
#include "codepage.h"
#include "counted_solid.h"
#include "store_builder.h"
#include "tjgdata.h"

namespace sa {
namespace {

using test::AddCircleSolid;
using test::AddRing;
using test::AddTriangle;
using test::Append;
using test::CircleRecord;
using test::Where;

constexpr double kPi = std::numbers::pi;
using Wide = long double;

// A formula read back: its value exactly (without π) and in extended
// precision, and what rounding its shown lengths to the millimetre can move it.
class FormulaReader {
public:
    FormulaReader(const Text& text, Wide lengthStep) : text_(text), step_(lengthStep) {}

    struct Value {
        DecimalUnits units = 0; // exact, as units of 10^-decimals, without π
        std::int32_t decimals = 0;
        std::int32_t halves = 0; // times 2^-halves
        bool pi = false;
        Wide wide = 0;
    };

    bool Read(Value& out) {
        out = Sum();
        return at_ == text_.size();
    }
    // The first-order bound of the error from the lengths shown, and from the
    // angle shown to 0.001°.
    Wide Bound() const { return bound_; }

private:
    static Value Number(DecimalUnits units, std::int32_t decimals) {
        Value v;
        v.units = units;
        v.decimals = decimals;
        v.wide = static_cast<Wide>(units) / std::pow(Wide{10}, decimals);
        return v;
    }
    void Blank() {
        while (at_ < text_.size() && text_[at_] == u' ')
            ++at_;
    }
    bool Take(char16_t c) {
        Blank();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    Value Sum() {
        Value v = Product();
        for (;;) {
            if (Take(u'+'))
                v = Add(v, Product(), 1);
            else if (Take(u'−'))
                v = Add(v, Product(), -1);
            else
                return v;
        }
    }
    static Value Add(const Value& a, const Value& b, int sign) {
        EXPECT_EQ(a.decimals, b.decimals);
        EXPECT_EQ(a.halves, b.halves);
        Value s = a;
        s.units = a.units + sign * b.units;
        s.wide = a.wide + sign * b.wide;
        s.pi = a.pi || b.pi;
        return s;
    }
    Value Product() {
        Value v = Factor();
        for (;;) {
            if (Take(u'×')) {
                const Value f = Factor();
                v.units *= f.units;
                v.decimals += f.decimals;
                v.halves += f.halves;
                v.pi = v.pi || f.pi;
                v.wide *= f.wide;
            } else if (Take(u'÷')) {
                Blank();
                const std::size_t from = at_;
                while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9')
                    ++at_;
                const Text divisor = text_.substr(from, at_ - from);
                if (divisor == u"2") {
                    ++v.halves;
                    v.wide /= 2;
                } else {
                    EXPECT_EQ(EncodeUtf8(divisor), "360");
                    v.pi = true; // not exact: taken in extended precision
                    v.wide /= 360;
                }
            } else {
                return v;
            }
        }
    }
    Value Factor() {
        if (Take(u'(')) {
            Value v = Sum();
            EXPECT_TRUE(Take(u')'));
            return v;
        }
        if (Take(u'π')) {
            Value v = Number(1, 0);
            v.pi = true;
            v.wide = std::numbers::pi_v<Wide>;
            afterPi_ = true;
            return v;
        }
        Blank();
        DecimalUnits units = 0;
        std::int32_t decimals = -1;
        const std::size_t from = at_;
        for (; at_ < text_.size(); ++at_) {
            const char16_t c = text_[at_];
            if (c == u'.') {
                decimals = 0;
            } else if (c >= u'0' && c <= u'9') {
                units = units * 10 + (c - u'0');
                if (decimals >= 0)
                    ++decimals;
            } else {
                break;
            }
        }
        EXPECT_GT(at_, from) << EncodeUtf8(text_);
        const Value v = Number(units, decimals < 0 ? 0 : decimals);
        // A number right after π is the angle; every other one a length, whose
        // product with the formula's largest length bounds what its rounding does.
        if (afterPi_) {
            angle_ = true;
        } else {
            lengths_ += v.wide;
            largest_ = std::max(largest_, v.wide);
        }
        afterPi_ = false;
        bound_ = 2 * std::numbers::pi_v<Wide> * step_ * (lengths_ + 2 * step_) +
                 (angle_ ? std::numbers::pi_v<Wide> * largest_ * largest_ * 0.0005L / 360 : 0);
        return v;
    }

    Text text_;
    Wide step_;
    std::size_t at_ = 0;
    bool afterPi_ = false;
    bool angle_ = false;
    Wide lengths_ = 0;
    Wide largest_ = 0;
    Wide bound_ = 0;
};

// The exact value of a formula without π, rounded as the sheet rounds.
ShownNumber RoundedExactly(const FormulaReader::Value& v, const Rounding& rounding) {
    DecimalUnits units = v.units;
    std::int32_t decimals = v.decimals;
    for (std::int32_t i = 0; i < v.halves; ++i) {
        units *= 5; // x ÷ 2 = x × 0.5
        ++decimals;
    }
    return rounding.Round(ShownNumber::FromUnits(units, decimals));
}

void AddQuad(TJGdata& store, const Where& at, const std::vector<double>& c) {
    TJwwEntSld4 q;
    q.x1 = c[0], q.y1 = c[1], q.x2 = c[2], q.y2 = c[3];
    q.x3 = c[4], q.y3 = c[5], q.x4 = c[6], q.y4 = c[7];
    Append(store, kKindSolid4, store.EntSld4, store.EntSld4N, q, at);
}

// A random selection of every counted shape in a few layer groups and layers,
// coordinates in paper size (divided by the group's scale) or real size.
TJGdata RandomStore(std::mt19937_64& rng, bool paperSize) {
    TJGdata store;
    store.Zusun = paperSize;
    const double scales[] = {1, 50, 100, 200};
    for (double& s : store.LGrpScale)
        s = scales[rng() % 4];
    std::uniform_real_distribution<double> coord(-20000, 20000);
    std::uniform_real_distribution<double> size(0, 8000);
    std::uniform_real_distribution<double> angle(-2 * kPi, 2 * kPi);
    std::uniform_real_distribution<double> ratio(0.2, 3);
    const int count = 40 + static_cast<int>(rng() % 60);
    for (int n = 0; n < count; ++n) {
        Where at;
        at.group = static_cast<int>(rng() % 3) * 5;
        at.layer = static_cast<int>(rng() % 3);
        const double d = paperSize ? store.LGrpScale[static_cast<std::size_t>(at.group)] : 1;
        auto c = [&]() { return coord(rng) / d; };
        const double x = c(), y = c(), r = size(rng) / d;
        switch (rng() % 9) {
        case 0:
            AddTriangle(store, at, x, y, c(), c(), c(), c());
            break;
        case 1:
            AddQuad(store, at, {x, y, c(), c(), c(), c(), c(), c()});
            break;
        case 2: { // a rectangle, turned
            const double w = size(rng) / d, h = size(rng) / d, t = angle(rng);
            const double ct = std::cos(t), st = std::sin(t);
            AddQuad(store, at,
                    {x, y, x + w * ct, y + w * st, x + w * ct - h * st, y + w * st + h * ct,
                     x - h * st, y + h * ct});
            break;
        }
        case 3: { // a rectangle along the axes, whole millimetres in real size
            const double w = std::round(size(rng)) / d, h = std::round(size(rng)) / d;
            AddQuad(store, at, {x, y, x + w, y, x + w, y + h, x, y + h});
            break;
        }
        case 4: {
            TJwwEntSldC e = CircleRecord(r, rng() % 2 ? 1 : ratio(rng), angle(rng), angle(rng),
                                         std::array<int, 4>{100, 0, 5, -1}[rng() % 4]);
            e.cx = x, e.cy = y, e.ka = angle(rng);
            AddCircleSolid(store, at, e);
            break;
        }
        case 5: // a sector of whole degrees
            AddCircleSolid(
                store, at,
                CircleRecord(r, 1, angle(rng), static_cast<double>(rng() % 360) * kPi / 180, 0));
            break;
        case 6:
        case 7:
            AddRing(store, at, r, rng() % 2 ? 1 : ratio(rng), angle(rng),
                    rng() % 2 ? 2 * kPi : angle(rng), size(rng) / d * 0.5, rng() % 2 == 0);
            break;
        default: // a flat figure now and then
            AddTriangle(store, at, x, y, x + r, y + r, x + 2 * r, y + 2 * r);
            break;
        }
    }
    return store;
}

TEST(AreaSheetProperty, RowsAreTheirFormulasAndTotalsTheirSums) {
    std::mt19937_64 rng(2025);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool paperSize = round % 2 == 0;
        const TJGdata store = RandomStore(rng, paperSize);
        AreaChoices choices;
        choices.unit = rng() % 2 ? AreaUnit::SquareMetres : AreaUnit::SquareMillimetres;
        const auto mode = static_cast<RoundingMode>(rng() % 3);
        choices.rounding = Rounding(mode, static_cast<std::int32_t>(rng() % 9));
        choices.divisions = std::array<std::int32_t, 3>{8, 100, 3600}[rng() % 3];
        const bool metres = choices.unit == AreaUnit::SquareMetres;
        const Rounding rounding = choices.rounding;
        const AreaSheet sheet = BuildAreaSheet(store, choices);

        ShownNumber layerSum = rounding.Zero(), groupSum = rounding.Zero(),
                    allSum = rounding.Zero();
        Wide formulas = 0, truth = 0, allowed = 0;
        std::int32_t marks = 0, rows = 0;
        for (const SheetRow& row : sheet.rows) {
            switch (row.kind) {
            case SheetRowKind::GroupHeading:
                groupSum = rounding.Zero();
                break;
            case SheetRowKind::LayerHeading:
                layerSum = rounding.Zero();
                break;
            case SheetRowKind::Solid: {
                SCOPED_TRACE(EncodeUtf8(row.formula));
                ++rows;
                EXPECT_EQ(row.mark, ++marks);
                EXPECT_EQ(row.area.Decimals(), rounding.Decimals());
                layerSum += row.area;
                const double scale = CoordinateScale(store, row.key.group);
                const double unit = metres ? 1e6 : 1;
                const Wide exactArea = CountedSolidArea(store, row.entry, 999999, scale) / unit;
                truth += exactArea;
                if (!row.handFormula) {
                    // The run's area, rounded; it differs from the true one by
                    // the polygon of its divisions only.
                    const double run =
                        CountedSolidArea(store, row.entry, BoundedDivisions(choices.divisions),
                                         scale) /
                        unit;
                    EXPECT_EQ(row.area, rounding.Round(run));
                    EXPECT_EQ(row.formula.substr(0, 1), u"※");
                    formulas += run;
                    allowed += std::fabs(run - exactArea) + 1e-9L * std::fabs(run);
                    break;
                }
                FormulaReader reader(row.formula, metres ? 0.0005L : 0.5L);
                FormulaReader::Value v;
                ASSERT_TRUE(reader.Read(v));
                if (!v.pi) {
                    EXPECT_EQ(row.area, RoundedExactly(v, rounding));
                } else {
                    // On a rounding boundary the last bit of the product,
                    // worked out in another order, may tip either way.
                    const double mid = static_cast<double>(v.wide);
                    const ShownNumber low = rounding.Round(std::nextafter(mid, -1e300));
                    const ShownNumber high = rounding.Round(std::nextafter(mid, 1e300));
                    EXPECT_TRUE(row.area == rounding.Round(mid) || row.area == low ||
                                row.area == high)
                        << EncodeUtf8(row.area.ToText()) << " for " << static_cast<double>(v.wide);
                }
                formulas += v.wide;
                // Whole ellipses: the true area is the ellipse's, which the
                // 999999-gon misses by a few parts in 10^12.
                allowed += reader.Bound() + 1e-9L * std::fabs(exactArea);
                break;
            }
            case SheetRowKind::LayerTotal:
                EXPECT_EQ(row.area, layerSum);
                groupSum += layerSum;
                allSum += layerSum;
                break;
            case SheetRowKind::GroupTotal:
                EXPECT_EQ(row.area, groupSum);
                break;
            case SheetRowKind::Total:
                EXPECT_EQ(row.area, allSum);
                break;
            }
        }
        EXPECT_EQ(rows, CountedSolids(store));
        EXPECT_LE(std::fabs(formulas - truth), allowed)
            << static_cast<double>(formulas) << " against " << static_cast<double>(truth);
    }
}

} // namespace
} // namespace sa
