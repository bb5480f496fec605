/*
 * Works one solid into a sheet row by rounding its real dimensions to the shown numbers first and
 * then calculating from those numbers, so the printed formula gives the printed area.
 * WorkSheetFigure finds the solid, scales it and hands it to the function for its shape. There
 * lengths and angles become pairs of text and decimal value; the texts are joined into the
 * formula, the values are multiplied out and RoundedArea rounds the result once. Shapes without a
 * hand formula take the area of CountedSolidArea instead. Dimension lines are built from the
 * unscaled file points, while all measuring uses the scaled ones.
 */
#include "sheet_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "counted_solid.h"
#include "geometry.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

using Wide = long double;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr Wide kPiWide = std::numbers::pi_v<Wide>;
// Two factors below 2^62 give a product below 2^124, which fits the signed 128-bit units.
constexpr DecimalUnits kProductLimit = static_cast<DecimalUnits>(1) << 62;
// The same limit to which ShownNumber::FromUnits clamps decimals; a product with more would change
// its value on the way to the rounding.
constexpr std::int32_t kMostExactDecimals = 22;

// A number as shown, held exactly as units of 10^-decimals where it fits,
// else as an extended double.
struct Decimal {
    // 1.235 is held as units 1235 with decimals 3.
    DecimalUnits units = 0;
    std::int32_t decimals = 0;
    // Chooses the representation: when false only wide counts, and units and decimals stay at 0.
    bool exact = true;
    Wide wide = 0;

    Wide Value() const {
        if (!exact)
            return wide;
        Wide v = static_cast<Wide>(units);
        for (std::int32_t i = 0; i < decimals; ++i)
            v /= 10;
        return v;
    }
};

// One inexact operand makes every later result inexact, since Times, Plus and Half all fall back
// to this.
Decimal Inexact(Wide v) {
    Decimal d;
    d.exact = false;
    d.wide = v;
    return d;
}

DecimalUnits Magnitude(DecimalUnits u) {
    return u < 0 ? -u : u;
}

// Exact decimals add up: 1.500 × 2.000 is 1500 × 2000 = 3000000 units with 6 decimals, which is 3.
// Outside the limits the product is taken in extended precision instead of overflowing.
Decimal Times(const Decimal& a, const Decimal& b) {
    if (!a.exact || !b.exact || Magnitude(a.units) >= kProductLimit ||
        Magnitude(b.units) >= kProductLimit || a.decimals + b.decimals > kMostExactDecimals)
        return Inexact(a.Value() * b.Value());
    Decimal p;
    p.units = a.units * b.units;
    p.decimals = a.decimals + b.decimals;
    return p;
}

// a + sign * b, for numbers of the same decimals.
Decimal Plus(const Decimal& a, const Decimal& b, int sign = 1) {
    // The builtins report overflow instead of causing it; sum is used only when they report none.
    // Differing decimals are not rescaled but go to the inexact path.
    DecimalUnits sum = 0;
    if (!a.exact || !b.exact || a.decimals != b.decimals ||
        (sign > 0 ? __builtin_add_overflow(a.units, b.units, &sum)
                  : __builtin_sub_overflow(a.units, b.units, &sum)))
        return Inexact(a.Value() + sign * b.Value());
    Decimal s;
    s.units = sum;
    s.decimals = a.decimals;
    return s;
}

// Halves without a remainder by multiplying by 5 and moving the point one place: 15 becomes 75
// with one decimal, 7.5. Below 2^120 the factor 5 cannot overflow, and the decimals stay within
// kMostExactDecimals.
Decimal Half(const Decimal& a) {
    if (!a.exact || Magnitude(a.units) >= (static_cast<DecimalUnits>(1) << 120) ||
        a.decimals >= kMostExactDecimals)
        return Inexact(a.Value() / 2);
    Decimal h;
    h.units = a.units * 5;
    h.decimals = a.decimals + 1;
    return h;
}

// A number with its text as the sheet shows it.
struct Shown {
    Text text;
    // Equals the number in text, not the measured length, so that areas follow from what the
    // reader sees.
    Decimal value;
};

Shown FromShownNumber(const ShownNumber& n, Text text) {
    Shown s;
    s.text = std::move(text);
    if (n.IsExact()) {
        s.value.units = n.Units();
        s.value.decimals = n.Decimals();
    } else {
        s.value = Inexact(n.Value());
    }
    return s;
}

// A real length in millimetres, to the millimetre.
Shown ShowLength(double mm, bool metres) {
    // 1234.6 mm becomes 1.235 in metres and 1235 in millimetres. The mode is fixed here: the
    // user's rounding applies to the area alone.
    const ShownNumber n = metres ? Rounding(RoundingMode::RoundHalf, 3).Round(mm / 1000)
                                 : Rounding(RoundingMode::RoundHalf, 0).Round(mm);
    return FromShownNumber(n, n.ToText());
}

// A sweep in radians as degrees to 0.001°, trailing zeros dropped.
Shown ShowAngle(double radians) {
    // The sign of the sweep, which is its direction, is dropped.
    const ShownNumber n =
        Rounding(RoundingMode::RoundHalf, 3).Round(std::fabs(radians) * 180 / std::numbers::pi);
    Text text = n.ToText();
    // Zeros are stripped only behind a point, so 90.000 becomes 90 and not 9.
    if (n.IsExact() && text.find(u'.') != Text::npos) {
        while (text.back() == u'0')
            text.pop_back();
        if (text.back() == u'.')
            text.pop_back();
    }
    // Only the text is shortened; the value keeps its three decimals, 90000 units for 90.
    return FromShownNumber(n, text);
}

// An exact value is rounded on its decimal digits, so a result lying exactly on a half is not
// shifted by a binary fraction first.
ShownNumber RoundedArea(const Decimal& d, const SheetNumbers& numbers) {
    if (d.exact)
        return numbers.rounding.Round(ShownNumber::FromUnits(d.units, d.decimals));
    return numbers.rounding.Round(static_cast<double>(d.wide));
}

ShownNumber RoundedArea(Wide v, const SheetNumbers& numbers) {
    return numbers.rounding.Round(static_cast<double>(v));
}

struct Pt {
    double x = 0;
    double y = 0;
};

// Gives the vector from b to a.
Pt Minus(const Pt& a, const Pt& b) {
    return {a.x - b.x, a.y - b.y};
}
// Twice the signed area of the triangle on a and b; its sign tells on which side of a the vector b
// lies.
double Cross(const Pt& a, const Pt& b) {
    return a.x * b.y - a.y * b.x;
}
double Dot(const Pt& a, const Pt& b) {
    return a.x * b.x + a.y * b.y;
}
double Length(const Pt& a) {
    return std::hypot(a.x, a.y);
}
// A value that is not a number gives 0, as zero does.
int Sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Where the perpendicular from p meets the line through a and b.
Pt Foot(const Pt& p, const Pt& a, const Pt& b) {
    const Pt ab = Minus(b, a);
    const double ll = Dot(ab, ab);
    // t is the position along ab, 0 at a and 1 at b. It is not clamped, so the foot may lie beyond
    // either end; where a equals b, the foot is a.
    const double t = ll > 0 ? Dot(Minus(p, a), ab) / ll : 0;
    return {a.x + t * ab.x, a.y + t * ab.y};
}

void AddLine(SheetFigure& f, const Pt& a, const Pt& b) {
    // A line whose ends coincide is left out.
    if (a.x != b.x || a.y != b.y)
        f.dimensionLines.push_back({{a.x, a.y}, {b.x, b.y}});
}

// The text of a formula from its parts and shown numbers.
Text Join(std::initializer_list<Text> parts) {
    Text out;
    for (const Text& p : parts)
        out += p;
    return out;
}

// runArea comes in mm², already in real size, and is divided by 1000000 for ㎡: 2500000 becomes
// 2.5. It is then rounded like any other area.
SheetFigure NoHandFormula(Text what, const SheetNumbers& numbers, double runArea) {
    SheetFigure f;
    f.formula = kNoHandFormulaMark + std::move(what);
    f.handFormula = false;
    f.area = numbers.rounding.Round(numbers.metres ? runArea / 1000000 : runArea);
    return f;
}

// Gives one part of the row with a leading space, such as " r=1.500".
Text Named(const char16_t* name, const Shown& n, const char16_t* suffix = u"") {
    return Text(u" ") + name + u"=" + n.text + suffix;
}

// The triangle file points p (real points q): base its longest side.
SheetFigure Triangle(const std::array<Pt, 3>& p, const std::array<Pt, 3>& q,
                     const SheetNumbers& numbers) {
    int base = 0;       // the side from corner base to corner base + 1
    double longest = 0; // stays 0 for a figure of no size (or no numbers)
    for (int i = 0; i < 3; ++i) {
        const double len =
            Length(Minus(q[static_cast<std::size_t>((i + 1) % 3)], q[static_cast<std::size_t>(i)]));
        // The strict comparison keeps the first of equally long sides and passes over lengths that
        // are not numbers.
        if (len > longest) {
            longest = len;
            base = i;
        }
    }
    const auto a = static_cast<std::size_t>(base);
    const auto b = static_cast<std::size_t>((base + 1) % 3);
    const auto apex = static_cast<std::size_t>((base + 2) % 3);
    // The cross product is twice the area, so dividing by the base gives the height. Sides of 3, 4
    // and 5 m give 12 / 5 = 2.4, and the row reads 5.000 × 2.400 ÷ 2 with area 6. On the longest
    // side the foot falls between the base's ends.
    const double height =
        longest > 0 ? std::fabs(Cross(Minus(q[b], q[a]), Minus(q[apex], q[a]))) / longest : 0;
    const Shown B = ShowLength(longest, numbers.metres);
    const Shown H = ShowLength(height, numbers.metres);
    SheetFigure f;
    f.formula = Join({B.text, u" × ", H.text, u" ÷ 2"});
    f.area = RoundedArea(Half(Times(B.value, H.value)), numbers);
    if (longest > 0 && height > 0) {
        AddLine(f, p[a], p[b]);
        AddLine(f, p[apex], Foot(p[apex], p[a], p[b]));
    }
    return f;
}

// The cosine test is multiplied out by both lengths, so nothing is divided by zero. A side of no
// length fails at once, since it has no angle.
bool RightCorners(const std::array<Pt, 4>& q) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Pt u = Minus(q[(i + 3) % 4], q[i]);
        const Pt v = Minus(q[(i + 1) % 4], q[i]);
        const double lu = Length(u), lv = Length(v);
        if (!(lu > 0 && lv > 0) || std::fabs(Dot(u, v)) > kRightAngleCosine * lu * lv)
            return false;
    }
    return true;
}

// Whether the segments ab and cd cross at a point inside both.
bool CrossProperly(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    // Each segment must have the other's ends strictly on opposite sides. An end touching the
    // other line gives a 0 and therefore no crossing.
    const int o1 = Sign(Cross(Minus(b, a), Minus(c, a)));
    const int o2 = Sign(Cross(Minus(b, a), Minus(d, a)));
    const int o3 = Sign(Cross(Minus(d, c), Minus(a, c)));
    const int o4 = Sign(Cross(Minus(d, c), Minus(b, c)));
    return o1 * o2 < 0 && o3 * o4 < 0;
}

SheetFigure Quadrilateral(const std::array<Pt, 4>& p, const std::array<Pt, 4>& q,
                          const SheetNumbers& numbers, double runArea) {
    auto side = [&q](std::size_t i) { return Length(Minus(q[(i + 1) % 4], q[i])); };
    // Rectangles come first: two sides are enough for them, and they get no dimension lines.
    if (RightCorners(q)) {
        const Shown A = ShowLength(side(0), numbers.metres);
        const Shown B = ShowLength(side(1), numbers.metres);
        SheetFigure f;
        f.formula = Join({A.text, u" × ", B.text});
        f.area = RoundedArea(Times(A.value, B.value), numbers);
        return f;
    }
    // Only opposite sides are tested, since neighbours share a corner.
    const bool crossing =
        CrossProperly(q[0], q[1], q[2], q[3]) || CrossProperly(q[1], q[2], q[3], q[0]);
    // A diagonal lies inside when the other two corners are on either side
    // of it (or on it, for a flat figure).
    auto inside = [&q](std::size_t from, double& c1, double& c2) {
        const Pt d = Minus(q[(from + 2) % 4], q[from]);
        // c1 and c2 are twice the signed areas of the two triangles on the diagonal; they are kept
        // because the heights are worked from them below.
        c1 = Cross(d, Minus(q[(from + 1) % 4], q[from]));
        c2 = Cross(d, Minus(q[(from + 3) % 4], q[from]));
        return Sign(c1) * Sign(c2) <= 0;
    };
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    const bool insideAC = inside(0, a1, a2);
    const bool insideBD = inside(1, b1, b2);
    if (crossing || (!insideAC && !insideBD)) {
        const Shown s1 = ShowLength(side(0), numbers.metres);
        const Shown s2 = ShowLength(side(1), numbers.metres);
        const Shown s3 = ShowLength(side(2), numbers.metres);
        const Shown s4 = ShowLength(side(3), numbers.metres);
        return NoHandFormula(u"交差四角形" + Named(u"辺1", s1) + Named(u"辺2", s2) +
                                 Named(u"辺3", s3) + Named(u"辺4", s4),
                             numbers, runArea);
    }
    const double lenAC = Length(Minus(q[2], q[0]));
    const double lenBD = Length(Minus(q[3], q[1]));
    // Both inside: the one whose heights both stand on it (so that their
    // lines stay in the figure), else the longer.
    auto feetOn = [&q](std::size_t from) {
        const Pt d = Minus(q[(from + 2) % 4], q[from]);
        const double dd = Dot(d, d);
        for (const std::size_t apex : {(from + 1) % 4, (from + 3) % 4}) {
            // t is left unscaled and compared with the squared length dd, which is the same as
            // asking for a position from 0 to 1 without dividing.
            const double t = Dot(Minus(q[apex], q[from]), d);
            if (!(t >= 0 && t <= dd))
                return false;
        }
        return true;
    };
    // A concave figure has just one diagonal inside, and that one is taken whatever its length.
    bool useAC = insideAC;
    if (insideAC && insideBD) {
        const bool onAC = feetOn(0), onBD = feetOn(1);
        // When both or neither diagonal carries its two feet, the longer wins, and AC on a tie.
        useAC = onAC != onBD ? onAC : lenAC >= lenBD;
    }
    const std::size_t from = useAC ? 0 : 1;
    const double d = useAC ? lenAC : lenBD;
    // h1 belongs to corner from + 1 and h2 to corner from + 3, the order in which inside filled
    // the pairs.
    const double h1 = d > 0 ? std::fabs(useAC ? a1 : b1) / d : 0;
    const double h2 = d > 0 ? std::fabs(useAC ? a2 : b2) / d : 0;
    const Shown D = ShowLength(d, numbers.metres);
    const Shown H1 = ShowLength(h1, numbers.metres);
    const Shown H2 = ShowLength(h2, numbers.metres);
    SheetFigure f;
    f.formula = Join({D.text, u" × (", H1.text, u" + ", H2.text, u") ÷ 2"});
    // Both heights have the same decimals, so their sum stays exact. With D 5.000 and heights
    // 2.400 and 1.600 the area is 5 × 4 / 2 = 10.
    f.area = RoundedArea(Half(Times(D.value, Plus(H1.value, H2.value))), numbers);
    // One height above 0 is enough; a figure with neither is flat and gets no lines.
    if (d > 0 && (h1 > 0 || h2 > 0)) {
        const Pt& s = p[from];
        const Pt& e = p[(from + 2) % 4];
        AddLine(f, s, e);
        for (const std::size_t apex : {(from + 1) % 4, (from + 3) % 4})
            AddLine(f, p[apex], Foot(p[apex], s, e));
    }
    return f;
}

bool IsCircle(double he) {
    return SameWithin(8, he, 1);
}

// A sweep of 0 counts as a whole turn, just as 2π in either direction does.
bool WholeTurn(double da) {
    const double a = std::fabs(da);
    return SameWithin(10, a, 0) || SameWithin(10, a, kTwoPi);
}

// An "sc" solid: column 3 whole, 4 sector, 5 segment, 6 outside.
SheetFigure CircleSolid(const TJwwEntSldC& c, std::int32_t column, double s,
                        const SheetNumbers& numbers, double runArea) {
    const bool circle = IsCircle(c.he);
    // Absolute values, so a negative radius still shows a positive length.
    const Shown r = ShowLength(std::fabs(c.cr) * s, numbers.metres);
    const Shown b = ShowLength(std::fabs(c.cr * c.he) * s, numbers.metres);
    const Shown theta = ShowAngle(c.da);
    SheetFigure f;
    if (column == 3 && circle) {
        f.formula = Join({r.text, u" × ", r.text, u" × π"});
        // The square stays exact until π comes in, and only the final result is rounded.
        f.area = RoundedArea(Times(r.value, r.value).Value() * kPiWide, numbers);
        return f;
    }
    if (column == 3) {
        f.formula = Join({r.text, u" × ", b.text, u" × π"});
        f.area = RoundedArea(Times(r.value, b.value).Value() * kPiWide, numbers);
        return f;
    }
    if (column == 4 && circle) {
        f.formula = Join({r.text, u" × ", r.text, u" × π × ", theta.text, u" ÷ 360"});
        // For r 2.000 and θ 90 this is 2 × 2 × 90 = 360, and times π ÷ 360 the area is 3.1416
        // before rounding. Dividing last keeps the product exact up to π.
        const Decimal rrt = Times(Times(r.value, r.value), theta.value);
        f.area = RoundedArea(rrt.Value() * kPiWide / 360, numbers);
        return f;
    }
    // Reached by segments, outsides and elliptical sectors; the name and dimensions are only
    // listed, and the area is runArea.
    const char16_t* shape = column == 4 ? u"扇形" : (column == 5 ? u"弓形" : u"円外");
    if (circle)
        return NoHandFormula(shape + Named(u"r", r) + Named(u"θ", theta, u"°"), numbers, runArea);
    return NoHandFormula(u"楕円" + Text(shape) + Named(u"a", r) + Named(u"b", b) +
                             Named(u"θ", theta, u"°"),
                         numbers, runArea);
}

// A ring solid; sameWidth for "sg" rings.
SheetFigure RingSolid(const TJwwEntSldD& d, bool sameWidth, double s, const SheetNumbers& numbers,
                      double runArea) {
    const double outer = std::fabs(d.cr), inner = std::fabs(d.ri);
    if (IsCircle(d.he)) {
        // The larger radius becomes R whichever field holds it, so the difference of squares is
        // not negative.
        const Shown R = ShowLength(std::max(outer, inner) * s, numbers.metres);
        const Shown r = ShowLength(std::min(outer, inner) * s, numbers.metres);
        if (SameWithin(10, std::fabs(d.da), kTwoPi)) {
            SheetFigure f;
            f.formula =
                Join({u"(", R.text, u" × ", R.text, u" − ", r.text, u" × ", r.text, u") × π"});
            // Both squares carry the same decimals, so the subtraction stays exact: radii 3 and 2
            // leave 9 − 4 = 5, times π 15.708.
            const Decimal diff = Plus(Times(R.value, R.value), Times(r.value, r.value), -1);
            f.area = RoundedArea(diff.Value() * kPiWide, numbers);
            return f;
        }
        return NoHandFormula(u"円環" + Named(u"R", R) + Named(u"r", r) +
                                 Named(u"θ", ShowAngle(d.da), u"°"),
                             numbers, runArea);
    }
    // The inner outline's second semi-axis, as the area run draws it.
    const double innerHe = RingInnerFlattening(sameWidth, d.cr, d.he, d.ri);
    const Shown a = ShowLength(outer * s, numbers.metres);
    const Shown b = ShowLength(std::fabs(d.cr * d.he) * s, numbers.metres);
    const Shown ai = ShowLength(inner * s, numbers.metres);
    const Shown bi = ShowLength(std::fabs(d.ri * innerHe) * s, numbers.metres);
    // A sweep stored as 0 is shown as 360, since it stands for a whole turn.
    const Shown theta = WholeTurn(d.da) ? ShowAngle(kTwoPi) : ShowAngle(d.da);
    return NoHandFormula(u"楕円環" + Named(u"a", a) + Named(u"b", b) + Named(u"内a", ai) +
                             Named(u"内b", bi) + Named(u"θ", theta, u"°"),
                         numbers, runArea);
}

} // namespace

SheetFigure WorkSheetFigure(const TJGdata& store, const TJwwEntNo& entry, double scale,
                            const SheetNumbers& numbers) {
    CountedSolid solid;
    // A solid that is not counted gives an empty figure. The index below is used only after this
    // check.
    if (!FindCountedSolid(store, entry, solid))
        return {};
    const auto no = static_cast<std::size_t>(entry.no);
    const double s = scale;
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        // p keeps the file coordinates for the dimension lines and q holds the real ones for
        // measuring; mixing them would put the scale into the drawing or leave it out of the
        // lengths.
        const std::array<Pt, 3> p = {Pt{t.x1, t.y1}, Pt{t.x2, t.y2}, Pt{t.x3, t.y3}};
        std::array<Pt, 3> q;
        for (std::size_t i = 0; i < 3; ++i)
            q[i] = {p[i].x * s, p[i].y * s};
        return Triangle(p, q, numbers);
    }
    case kKindSolid4: {
        const TJwwEntSld4& t = store.EntSld4[no];
        const std::array<Pt, 4> p = {Pt{t.x1, t.y1}, Pt{t.x2, t.y2}, Pt{t.x3, t.y3},
                                     Pt{t.x4, t.y4}};
        std::array<Pt, 4> q;
        for (std::size_t i = 0; i < 4; ++i)
            q[i] = {p[i].x * s, p[i].y * s};
        // The run's area is worked out for each quadrilateral, though only a crossing one shows
        // it. It gets the same divisions and scale as the other shapes.
        return Quadrilateral(p, q, numbers, CountedSolidArea(store, entry, numbers.divisions, s));
    }
    case kKindSolidC:
        return CircleSolid(store.EntSldC[no], solid.column, s, numbers,
                           CountedSolidArea(store, entry, numbers.divisions, s));
    case kKindSolidO:
    case kKindSolidG: {
        const TJwwEntSldD& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        // Both ring kinds share one record type; the flag only affects the inner outline of
        // elliptical rings.
        return RingSolid(d, entry.yn == kKindSolidG, s, numbers,
                         CountedSolidArea(store, entry, numbers.divisions, s));
    }
    default:
        return {};
    }
}

} // namespace sa
