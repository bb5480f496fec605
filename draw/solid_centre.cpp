/*
 * Finds one representative point for a solid by a rule that depends on its shape. The shorter
 * SolidCentre looks the entry up and hands it to the longer one, which switches on entry.yn.
 * Corner shapes go to OutlineCentroid, circle shapes through CircleCentre and both kinds of ring
 * through RingCentre, which differ there only in how the inner flattening is worked out.
 */
#include "solid_centre.h"

#include <cmath>

#include "arc_centroid.h"
#include "counted_solid.h"
#include "geometry.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The sign is dropped first, so a sweep of -2π is whole too, and a sweep of zero also counts as
// whole.
bool WholeSweep(double da) {
    const double a = std::fabs(da);
    return SameWithin(10, a, 0) || SameWithin(10, a, kTwoPi);
}

void CircleCentre(const TJwwEntSldC& c, std::int32_t column, double& x, double& y) {
    if (column == 3) { // full circle or ellipse
        x = c.cx;
        y = c.cy;
        return;
    }
    // The closing decides which area is averaged: the same arc has a different centroid with its
    // centre, its tangent corner or only its chord added.
    const ArcClosing closing = column == 4   ? ArcClosing::Centre
                               : column == 6 ? ArcClosing::TangentCorner
                                             : ArcClosing::Chord;
    ArcCentroid({c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da}, closing, x, y);
}

void RingCentre(const TJwwEntSldD& d, bool sameWidth, double& x, double& y) {
    if (WholeSweep(d.da)) {
        x = d.cx;
        y = d.cy;
        return;
    }
    const double hi = RingInnerFlattening(sameWidth, d.cr, d.he, d.ri);
    // Halfway across the band on the middle of the sweep: the centroid of a
    // wide part of a ring lies in its hole.
    const double t = d.sa + d.da / 2;
    double ox = 0, oy = 0, ix = 0, iy = 0;
    // One turn serves both edges, as their points share the angle t. With both flattenings 1, cr =
    // 10, ri = 6, sa = 0 and da = π/2, the result lies at radius 8, 45 degrees on from the tilt.
    const EllipseTurn turn(t, d.ka);
    turn.Point(d.cx, d.cy, d.cr, d.he, ox, oy);
    turn.Point(d.cx, d.cy, d.ri, hi, ix, iy);
    x = (ox + ix) / 2;
    y = (oy + iy) / 2;
}

} // namespace

bool SolidCentre(const TJGdata& store, const TJwwEntNo& entry, double& x, double& y) {
    CountedSolid solid;
    return FindCountedSolid(store, entry, solid) && SolidCentre(store, entry, solid, x, y);
}

// entry.no indexes the arrays directly, so the entry must have been accepted, and solid must be
// the one filled in for it. On false, x and y are left as they were.
bool SolidCentre(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid, double& x,
                 double& y) {
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        const T2DVector corners[] = {{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}};
        OutlineCentroid(corners, 3, x, y);
        return true;
    }
    case kKindSolid4: {
        const TJwwEntSld4& q = store.EntSld4[no];
        const T2DVector corners[] = {{q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}, {q.x4, q.y4}};
        OutlineCentroid(corners, 4, x, y);
        return true;
    }
    case kKindSolidC:
        CircleCentre(store.EntSldC[no], solid.column, x, y);
        return true;
    case kKindSolidO:
        RingCentre(store.EntSldO[no], false, x, y);
        return true;
    case kKindSolidG:
        RingCentre(store.EntSldG[no], true, x, y);
        return true;
    default:
        return false;
    }
}

} // namespace sa
