/*
 * Tests a point against a solid's own geometry. InsideSolid looks the entry up, then switches on
 * its kind: corner shapes use InPolygon, while circles and rings first take the point through
 * InFrame, where an ellipse becomes a circle and plain comparisons of radius and angle are enough.
 * The angles sa and da are compared in that same frame, not on the sheet.
 */
#include "solid_inside.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "counted_solid.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Corner {
    double x, y;
};

// Counts the edges crossed to the right of the point. Testing y > on both ends counts a shared
// corner once and skips level edges, so the divisor is never zero. For the square (0,0), (4,0),
// (4,4), (0,4) and the point (1,1), only the edge at x = 4 toggles, which gives inside.
bool InPolygon(std::initializer_list<Corner> corners, double x, double y) {
    bool in = false;
    const Corner* p = corners.begin();
    const std::size_t n = corners.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}

// The point in the frame where the ellipse is an untilted circle of its
// radius r: (u, v), its distance from the centre and its angle.
struct Frame {
    double u, v, rho, t;
};

// Undoes the tilt, then stretches the short axis by 1 / he, so rho compares with the radius but is
// no distance on the sheet. With he = 0.5, ka = 0 and radius 10, an offset of (0, 4) gives rho 8,
// inside, and (0, 6) gives 12, outside.
Frame InFrame(double cx, double cy, double he, double ka, double x, double y) {
    const double dx = x - cx, dy = y - cy;
    const double u = dx * std::cos(ka) + dy * std::sin(ka);
    const double v = he != 0 ? (-dx * std::sin(ka) + dy * std::cos(ka)) / he : 0;
    return {u, v, std::hypot(u, v), std::atan2(v, u)};
}

// d is how far t lies past the start in the direction of the sweep, brought into one turn; adding
// kTwoPi between the two fmod calls removes a negative remainder. With sa = 3, da = 1 and t = -3,
// the difference -6 becomes about 0.28, which is within the sweep.
bool InSweep(double t, double sa, double da) {
    const double d = std::fmod(std::fmod(da >= 0 ? t - sa : sa - t, kTwoPi) + kTwoPi, kTwoPi);
    return d <= std::fabs(da);
}

bool WholeSweep(double da) {
    return da == 0 || std::fabs(std::fabs(da) - kTwoPi) < 1e-9;
}

bool InsideCircleSolid(const TJwwEntSldC& c, std::int32_t column, double x, double y) {
    // The negated test turns down a NaN radius too, and the segment case relies on it when
    // dividing by cr.
    if (!(c.cr > 0))
        return false; // no area to be in
    const Frame f = InFrame(c.cx, c.cy, c.he, c.ka, x, y);
    switch (column) {
    case 4: // sector
        return f.rho < c.cr && InSweep(f.t, c.sa, c.da);
    case 5: { // segment: on the arc's side of the chord
        const double a = c.sa, b = c.sa + c.da, m = c.sa + c.da / 2;
        // The sign tells the side of the chord, on a circle of radius 1. Comparing it with the
        // sign at the arc's middle holds for either direction and for more than half a turn. With
        // sa = 0 and da = π/2, side is 1 - px - py: the middle gives about -0.41 and (0.6, 0.6)
        // gives -0.2, so that point is inside.
        const auto side = [&](double px, double py) {
            return (std::cos(b) - std::cos(a)) * (py - std::sin(a)) -
                   (std::sin(b) - std::sin(a)) * (px - std::cos(a));
        };
        return f.rho < c.cr && side(f.u / c.cr, f.v / c.cr) * side(std::cos(m), std::sin(m)) > 0;
    }
    case 6: // outside of circle: beyond the arc, inside both end tangents
        // Each of the last two comparisons keeps the centre's side of one end tangent; without
        // them the shape would reach outwards without limit.
        return f.rho > c.cr && InSweep(f.t, c.sa, c.da) &&
               f.u * std::cos(c.sa) + f.v * std::sin(c.sa) < c.cr &&
               f.u * std::cos(c.sa + c.da) + f.v * std::sin(c.sa + c.da) < c.cr;
    default:
        return f.rho < c.cr;
    }
}

bool InsideRing(const TJwwEntSldD& d, bool sameWidth, double x, double y) {
    const Frame outer = InFrame(d.cx, d.cy, d.he, d.ka, x, y);
    if (WholeSweep(d.da))
        return outer.rho < d.cr;
    const double hi = RingInnerFlattening(sameWidth, d.cr, d.he, d.ri);
    // The inner edge has its own flattening, so its radius test needs a frame of its own.
    const Frame inner = InFrame(d.cx, d.cy, hi, d.ka, x, y);
    return outer.rho < d.cr && inner.rho > d.ri && InSweep(outer.t, d.sa, d.da);
}

} // namespace

bool InsideSolid(const TJGdata& store, const TJwwEntNo& entry, double x, double y) {
    CountedSolid solid;
    return FindCountedSolid(store, entry, solid) && InsideSolid(store, entry, solid, x, y);
}

bool InsideSolid(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid, double x,
                 double y) {
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        return InPolygon({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}}, x, y);
    }
    case kKindSolid4: {
        const TJwwEntSld4& q = store.EntSld4[no];
        return InPolygon({{q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}, {q.x4, q.y4}}, x, y);
    }
    case kKindSolidC:
        return InsideCircleSolid(store.EntSldC[no], solid.column, x, y);
    case kKindSolidO:
        return InsideRing(store.EntSldO[no], false, x, y);
    case kKindSolidG:
        return InsideRing(store.EntSldG[no], true, x, y);
    default:
        return false;
    }
}

} // namespace sa
