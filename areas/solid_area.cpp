#include "solid_area.h"

#include <cmath>
#include <numbers>

#include "ellipse_outline.h"
#include "geometry.h"

namespace sa {

namespace {

constexpr double kPi = std::numbers::pi;
// 2 pi as the double that the full-ring test compares against.
constexpr double kTwoPi = 6.283185307179586;

double ExactCircleArea(std::int32_t kind, double s, double cx, double cy, double r, double sa,
                       double da) {
    const double K = (r * s) * (r * s);
    const double F = std::fabs(da) / 2 * K;
    switch (kind) {
    case kCircleFull:
        return kPi * r * s * r * s;
    case kCircleSector:
        return F;
    case kCircleSegment:
    case kCircleOutside: {
        double ax = 0, ay = 0, bx = 0, by = 0;
        EllipsePoint(cx, cy, r, 1, 0, sa, ax, ay);
        EllipsePoint(cx, cy, r, 1, 0, sa + da, bx, by);
        if (kind == kCircleSegment) {
            const double T = TriangleArea(s, ax, ay, bx, by, cx, cy);
            return std::fabs(da) < kPi ? F - T : F + T;
        }
        double qx = 0, qy = 0;
        EllipseTangentPoint(cx, cy, r, 1, 0, sa, da, qx, qy);
        return QuadrilateralArea(s, ax, ay, qx, qy, bx, by, cx, cy) - F;
    }
    default:
        return 0;
    }
}

double PolygonCircleArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy,
                         double r, double he, double sa, double da, const FullTurn* turn) {
    if (kind < kCircleFull || kind > kCircleOutside)
        return 0;
    const double Cx = cx * s, Cy = cy * s, R = r * s;
    Shoelace outline;
    if (kind == kCircleFull) {
        // N + 1 points from 0 to 2 pi; the last repeats the first and is left
        // out of the area, so it is not taken at all.
        AddTurnPoints(outline, Cx, Cy, R, he, N, N, turn);
        return outline.Area();
    }
    AddArcPoints(outline, Cx, Cy, R, he, sa, da / N, N + 1);
    if (kind == kCircleSegment)
        return outline.Area(); // the closing edge is the chord
    double qx = Cx, qy = Cy;
    if (kind == kCircleOutside)
        EllipseTangentPoint(Cx, Cy, R, he, 0, sa, da, qx, qy);
    outline.Add(qx, qy);
    return outline.Area();
}

} // namespace

double TriangleArea(double s, double x1, double y1, double x2, double y2, double x3, double y3) {
    Shoelace outline;
    outline.Add(x1 * s, y1 * s);
    outline.Add(x2 * s, y2 * s);
    outline.Add(x3 * s, y3 * s);
    return outline.Area();
}

double QuadrilateralArea(double s, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    Shoelace outline;
    outline.Add(x1 * s, y1 * s);
    outline.Add(x2 * s, y2 * s);
    outline.Add(x3 * s, y3 * s);
    outline.Add(x4 * s, y4 * s);
    return outline.Area();
}

double CircleSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                       double he, double sa, double da, const FullTurn* turn) {
    if (SameWithin(8, he, 1))
        return ExactCircleArea(kind, s, cx, cy, r, sa, da);
    return PolygonCircleArea(kind, N, s, cx, cy, r, he, sa, da, turn);
}

double RingSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                     double he, double sa, double da, double ri, const FullTurn* turn) {
    if (SameWithin(8, he, 1))
        return std::fabs(da) / 2 * std::fabs((r * s) * (r * s) - (ri * s) * (ri * s));

    const double Cx = cx * s, Cy = cy * s, R = r * s, Ri = ri * s;
    // Kind 2 keeps the width r - ri on both axes. With ri = 0 there is no
    // inner flattening to speak of: the inner outline is the centre point,
    // which any finite flattening gives for a radius of 0.
    double hi = he;
    if (kind == kRingSameWidth && ri != 0)
        hi = (r * he - r) / ri + 1;

    const double absDa = std::fabs(da);
    if (SameWithin(10, absDa, 0) || SameWithin(10, absDa, kTwoPi)) {
        // Outer and inner outline of a whole turn, each without its repeated
        // last point.
        Shoelace outer;
        AddTurnPoints(outer, Cx, Cy, R, he, N, N, turn);
        Shoelace inner;
        AddTurnPoints(inner, Cx, Cy, Ri, hi, N, N, turn);
        return std::fabs(outer.Area() - inner.Area());
    }

    // Along the outer arc, across the end, back along the inner arc and
    // across the start.
    Shoelace outline;
    AddArcPoints(outline, Cx, Cy, R, he, sa, da / N, N + 1);
    AddArcPoints(outline, Cx, Cy, Ri, hi, sa + da, -da / N, N + 1);
    return outline.Area();
}

} // namespace sa
