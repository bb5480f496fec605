/*
 * Decides whether a point lies inside a solid, at three levels of cost. RoomBounds gives a box
 * from the record alone, RoomQuickSide compares the point with whole ellipses, and RoomOutline
 * builds polygons for InsideLoops to test. RoomNameFinder asks in that order and builds the
 * outline only when the quick answer is Unsure. The quick test and the polygons must therefore
 * agree on the shape, which is why they share the step count, WholeRing and the inner flattening.
 */
#include "room_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "counted_solid.h"
#include "geometry.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Against derives its inner radius from this as well, so outline and quick test change together.
constexpr int kStepsPerTurn = 64;

using Pt = RoomPoint;
using Loop = RoomLoop;

// The points of an elliptical arc from t0 over the sweep dt, both ends
// included (in doubles: a room name needs no more).
void AddArc(Loop& loop, double cx, double cy, double r, double he, double ka, double t0,
            double dt) {
    // Bounded as a double: a file's sweep may be huge or not a number.
    const double want = std::ceil(std::fabs(dt) / kTwoPi * kStepsPerTurn);
    // A quarter turn takes 16 steps and ten turns are held to 256. The negated test also sends a
    // sweep that is not a number to 2, before any cast to int.
    const int steps = !(want > 2)                ? 2
                      : want < 4 * kStepsPerTurn ? static_cast<int>(want)
                                                 : 4 * kStepsPerTurn;
    const double ck = std::cos(ka), sk = std::sin(ka);
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + dt * i / steps;
        // t is the ellipse's parameter, not the angle seen from the centre: the flattening is
        // applied first, then the turn by ka.
        const double u = r * std::cos(t), v = r * he * std::sin(t);
        loop.push_back({cx + u * ck - v * sk, cy + u * sk + v * ck});
    }
}

// A flattened ring with a sweep of 0 counts as whole too; a circular one needs the full turn.
bool WholeRing(double he, double da) {
    const double a = std::fabs(da);
    if (SameWithin(8, he, 1))
        return SameWithin(10, a, kTwoPi);
    return SameWithin(10, a, 0) || SameWithin(10, a, kTwoPi);
}

// A whole ring becomes two loops, and the even-odd test of InsideLoops makes the inner one a hole.
// A part of a ring is one loop: out along the outer arc, then back along the inner one from sa +
// da, so that the ends join without crossing.
void RingOutline(const TJwwEntSldD& d, bool sameWidth, RoomLoops& loops) {
    const double hi = RingInnerFlattening(sameWidth, d.cr, d.he, d.ri);
    if (WholeRing(d.he, d.da)) {
        AddArc(loops.Next(), d.cx, d.cy, d.cr, d.he, d.ka, 0, kTwoPi);
        AddArc(loops.Next(), d.cx, d.cy, d.ri, hi, d.ka, 0, kTwoPi);
        return;
    }
    Loop& loop = loops.Next();
    AddArc(loop, d.cx, d.cy, d.cr, d.he, d.ka, d.sa, d.da);
    AddArc(loop, d.cx, d.cy, d.ri, hi, d.ka, d.sa + d.da, -d.da);
}

} // namespace

void RoomOutline(const TJGdata& store, const TJwwEntNo& entry, RoomLoops& loops) {
    // InsideLoops reads just the first count loops, so an entry that is no counted solid holds no
    // point.
    loops.count = 0;
    CountedSolid solid;
    if (!FindCountedSolid(store, entry, solid))
        return;
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        loops.Next().assign({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}});
        break;
    }
    case kKindSolid4: {
        const TJwwEntSld4& t = store.EntSld4[no];
        loops.Next().assign({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}, {t.x4, t.y4}});
        break;
    }
    case kKindSolidC: {
        const TJwwEntSldC& c = store.EntSldC[no];
        Loop& loop = loops.Next();
        // Column 3 takes the full turn whatever sa and da say. Otherwise the loop closes from its
        // last point to its first: the arc alone is closed by its chord, column 4 puts the centre
        // before the arc, and column 6 puts the tangent corner after it.
        if (solid.column == 3) {
            AddArc(loop, c.cx, c.cy, c.cr, c.he, c.ka, 0, kTwoPi);
        } else {
            if (solid.column == 4)
                loop.push_back({c.cx, c.cy});
            AddArc(loop, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da);
            if (solid.column == 6) {
                Pt corner;
                EllipseTangentPoint(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, corner.x, corner.y);
                loop.push_back(corner);
            }
        }
        break;
    }
    case kKindSolidO:
        RingOutline(store.EntSldO[no], false, loops);
        break;
    case kKindSolidG:
        RingOutline(store.EntSldG[no], true, loops);
        break;
    default:
        break;
    }
}

// entry.no must be a valid index for its kind. RoomNameFinder drops texts outside this box without
// asking the outline, so a tighter box could lose names.
RoomBox RoomBounds(const TJGdata& store, const TJwwEntNo& entry) {
    RoomBox box;
    const auto no = static_cast<std::size_t>(entry.no);
    auto around = [&box](double cx, double cy, double r) {
        box.Add(cx - r, cy - r);
        box.Add(cx + r, cy + r);
    };
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        box.Add(t.x1, t.y1), box.Add(t.x2, t.y2), box.Add(t.x3, t.y3);
        break;
    }
    case kKindSolid4: {
        const TJwwEntSld4& t = store.EntSld4[no];
        box.Add(t.x1, t.y1), box.Add(t.x2, t.y2), box.Add(t.x3, t.y3), box.Add(t.x4, t.y4);
        break;
    }
    case kKindSolidC: {
        const TJwwEntSldC& c = store.EntSldC[no];
        // The longer semi-axis serves for every direction, so ka is not needed: cr 10 with he 2
        // reaches 20 each way.
        around(c.cx, c.cy, std::fabs(c.cr) * std::max(1.0, std::fabs(c.he)));
        break;
    }
    case kKindSolidO:
    case kKindSolidG: {
        const TJwwEntSldD& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        // The inner outline of an "sg" ring keeps the width: it lies inside
        // the outer one's box grown by the width, whatever its flattening.
        around(d.cx, d.cy,
               std::fabs(d.cr) * std::max(1.0, std::fabs(d.he)) + std::fabs(d.ri) +
                   std::fabs(d.cr));
        break;
    }
    default:
        break;
    }
    return box;
}

// Even-odd rule over all loops together: each edge crossed to the right of the point flips the
// answer, so a point within both loops of a ring ends up outside.
bool InsideLoops(const RoomLoops& loops, double x, double y) {
    bool in = false;
    for (std::size_t k = 0; k < loops.count; ++k) {
        const Loop& loop = loops.loops[k];
        const std::size_t n = loop.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Pt& a = loop[i];
            const Pt& b = loop[j];
            // An end exactly at y counts as below, so a corner shared by two edges is not counted
            // twice. Level edges fail the first test, which keeps the division from a zero
            // divisor.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
    }
    return in;
}

RoomQuickSide::RoomQuickSide(const TJGdata& store, const TJwwEntNo& entry) {
    CountedSolid solid;
    if (!FindCountedSolid(store, entry, solid))
        return;
    const auto no = static_cast<std::size_t>(entry.no);
    // As AddArc follows them: a semi-axis r along ka and r × he across it.
    auto add = [this](double cx, double cy, double r, double he, double ka) {
        // Against divides by both semi-axes, so a zero or non-finite one is refused and the solid
        // is left to its outline.
        const double a = std::fabs(r), b = std::fabs(r * he);
        if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(ka) && a > 0 && b > 0 &&
              std::isfinite(a) && std::isfinite(b)))
            return false;
        ellipses_[count_++] = {cx, cy, std::cos(ka), std::sin(ka), a, b};
        return true;
    };
    bool known = false;
    if (entry.yn == kKindSolidC && solid.column == 3) {
        const TJwwEntSldC& c = store.EntSldC[no];
        known = add(c.cx, c.cy, c.cr, c.he, c.ka);
    } else if (entry.yn == kKindSolidO || entry.yn == kKindSolidG) {
        const TJwwEntSldD& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        const bool sameWidth = entry.yn == kKindSolidG;
        const double hi = RingInnerFlattening(sameWidth, d.cr, d.he, d.ri);
        known = WholeRing(d.he, d.da) && add(d.cx, d.cy, d.cr, d.he, d.ka) &&
                add(d.cx, d.cy, d.ri, hi, d.ka);
    }
    // If the inner ellipse was refused, the outer one is already stored; it must go, or the ring
    // would be judged as a full disc.
    if (!known)
        count_ = 0;
}

RoomSide RoomQuickSide::Against(const Ellipse& e, double x, double y) {
    // The outline of a whole turn is the ellipse's image of a regular
    // 64-gon in the unit circle: inside it is all of the circle of radius
    // cos(pi / 64), outside it all beyond radius 1. The margin is far wider
    // than the rounding of the outline's points and of the test on them.
    const double dx = x - e.cx, dy = y - e.cy;
    // The point is turned back by ka and scaled to the unit circle. With semi-axes 10 and 5, ka 0
    // and the centre at the origin, (6, 3) gives s = 0.36 + 0.36 = 0.72, which is Inside.
    const double u = (dx * e.ck + dy * e.sk) / e.a;
    const double v = (dy * e.ck - dx * e.sk) / e.b;
    const double s = u * u + v * v;
    const double scale =
        std::fabs(x) + std::fabs(y) + std::fabs(e.cx) + std::fabs(e.cy) + e.a + e.b;
    // Large coordinates around a small ellipse lose digits in the subtraction, so the margin grows
    // with them: coordinates near 1e6 and semi-axes of 1 give about 0.004.
    const double margin = 1e-6 + 1e-9 * scale / std::min(e.a, e.b);
    const double inner = std::cos(std::numbers::pi / kStepsPerTurn);
    if (s < inner * inner - margin)
        return RoomSide::Inside;
    if (s > 1 + margin)
        return RoomSide::Outside;
    return RoomSide::Unsure; // and for a point not a number
}

// Combines the ellipses by the same even-odd rule as InsideLoops. One Unsure leaves the whole
// answer Unsure, since that ellipse could flip it.
RoomSide RoomQuickSide::Of(double x, double y) const {
    if (count_ == 0)
        return RoomSide::Unsure;
    bool inside = false;
    for (int k = 0; k < count_; ++k) {
        const RoomSide side = Against(ellipses_[k], x, y);
        if (side == RoomSide::Unsure)
            return RoomSide::Unsure;
        inside = inside != (side == RoomSide::Inside);
    }
    return inside ? RoomSide::Inside : RoomSide::Outside;
}

} // namespace sa
