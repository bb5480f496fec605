/*
 * Works out the areas of elliptical circle and ring solids from complete point lists, each handed
 * to PolygonArea. Centre and radii are scaled by s first, while angles and flattening stay as they
 * are. Solids that are round by SameWithin go straight to the ordinary formulas, so a comparison
 * with those says something only for true ellipses.
 */
#include "outline_reference.h"

#include <cmath>
#include <numbers>

#include "geometry.h"
#include "solid_area.h"

namespace sa {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 6.283185307179586;

void AppendArcPoints(TVectors& list, double cx, double cy, double r, double he, double t,
                     double step, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        T2DVector p;
        EllipsePoint(cx, cy, r, he, 0, t, p.X, p.Y);
        list.push_back(p);
        // A running sum, so the rounding of t builds up along the arc and the last point may miss
        // its exact angle by a few bits.
        t += step;
    }
}

} // namespace

double ReferenceCircleSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy,
                                double r, double he, double sa, double da) {
    if (SameWithin(8, he, 1))
        return CircleSolidArea(kind, N, s, cx, cy, r, he, sa, da); // no outline to build
    if (kind < kCircleFull || kind > kCircleOutside)
        return 0;
    const double Cx = cx * s, Cy = cy * s, R = r * s;
    TVectors list;
    list.reserve(static_cast<std::size_t>(N) + 2);
    if (kind == kCircleFull) {
        // N + 1 points are made but N measured: the last one is the start again, up to rounding.
        AppendArcPoints(list, Cx, Cy, R, he, 0, 2 * kPi / N, N + 1);
        return PolygonArea(N, list);
    }
    AppendArcPoints(list, Cx, Cy, R, he, sa, da / N, N + 1);
    // The N + 1 arc points alone make the segment, since closing the polygon draws the chord.
    if (kind == kCircleSegment)
        return PolygonArea(N + 1, list);
    // One corner more turns the arc into a sector (the centre) or the outside shape (the tangent
    // point). With N = 4 that is 5 arc points and the corner, 6 in all.
    T2DVector corner{Cx, Cy};
    if (kind == kCircleOutside)
        EllipseTangentPoint(Cx, Cy, R, he, 0, sa, da, corner.X, corner.Y);
    list.push_back(corner);
    return PolygonArea(N + 2, list);
}

double ReferenceRingSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy,
                              double r, double he, double sa, double da, double ri) {
    if (SameWithin(8, he, 1))
        return RingSolidArea(kind, N, s, cx, cy, r, he, sa, da, ri);
    const double Cx = cx * s, Cy = cy * s, R = r * s, Ri = ri * s;
    const double hi = RingInnerFlattening(kind == kRingSameWidth, r, he, ri);
    const double absDa = std::fabs(da);
    // A sweep of 0 is taken as a whole turn, like 2pi: the area is then the difference of two
    // closed ellipses.
    if (SameWithin(10, absDa, 0) || SameWithin(10, absDa, kTwoPi)) {
        TVectors list;
        list.reserve(static_cast<std::size_t>(N) + 1);
        AppendArcPoints(list, Cx, Cy, R, he, 0, 2 * kPi / N, N + 1);
        const double Ao = PolygonArea(N, list);
        list.clear();
        AppendArcPoints(list, Cx, Cy, Ri, hi, 0, 2 * kPi / N, N + 1);
        const double Ai = PolygonArea(N, list);
        return std::fabs(Ao - Ai);
    }
    TVectors list;
    list.reserve(2 * static_cast<std::size_t>(N) + 2);
    AppendArcPoints(list, Cx, Cy, R, he, sa, da / N, N + 1);
    // The inner arc runs backwards from sa + da, so the outline goes out along one edge and back
    // along the other without crossing itself.
    AppendArcPoints(list, Cx, Cy, Ri, hi, sa + da, -da / N, N + 1);
    return PolygonArea(2 * N + 2, list);
}

} // namespace sa
