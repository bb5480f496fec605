#include "solid_area.h"

#include <cmath>
#include <numbers>

#include "geometry.h"

namespace sa {

namespace {

constexpr double kPi = std::numbers::pi;
// 2 pi as the double that the full-ring test compares against.
constexpr double kTwoPi = 6.283185307179586;

// Appends count points of the ellipse (centre, radius, flattening, no tilt),
// starting at parameter t and stepping by step; the parameter is a running sum
// so that the points fall where repeated addition puts them.
void AppendArcPoints(TVectors& list, double cx, double cy, double r, double he, double t,
                     double step, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        T2DVector p;
        EllipsePoint(cx, cy, r, he, 0, t, p.X, p.Y);
        list.push_back(p);
        t += step;
    }
}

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
                         double r, double he, double sa, double da) {
    if (kind < kCircleFull || kind > kCircleOutside)
        return 0;
    const double Cx = cx * s, Cy = cy * s, R = r * s;
    TVectors list;
    list.reserve(static_cast<std::size_t>(N) + 2);
    if (kind == kCircleFull) {
        // The last point, at 2 pi, repeats the first and is left out of the area.
        AppendArcPoints(list, Cx, Cy, R, he, 0, 2 * kPi / N, N + 1);
        return PolygonArea(N, list);
    }
    AppendArcPoints(list, Cx, Cy, R, he, sa, da / N, N + 1);
    if (kind == kCircleSegment)
        return PolygonArea(N + 1, list); // the closing edge is the chord
    T2DVector corner{Cx, Cy};
    if (kind == kCircleOutside)
        EllipseTangentPoint(Cx, Cy, R, he, 0, sa, da, corner.X, corner.Y);
    list.push_back(corner);
    return PolygonArea(N + 2, list);
}

} // namespace

double TriangleArea(double s, double x1, double y1, double x2, double y2, double x3, double y3) {
    const TVectors list{{x1 * s, y1 * s}, {x2 * s, y2 * s}, {x3 * s, y3 * s}};
    return PolygonArea(3, list);
}

double QuadrilateralArea(double s, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    const TVectors list{{x1 * s, y1 * s}, {x2 * s, y2 * s}, {x3 * s, y3 * s}, {x4 * s, y4 * s}};
    return PolygonArea(4, list);
}

double CircleSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                       double he, double sa, double da) {
    if (SameWithin(8, he, 1))
        return ExactCircleArea(kind, s, cx, cy, r, sa, da);
    return PolygonCircleArea(kind, N, s, cx, cy, r, he, sa, da);
}

double RingSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                     double he, double sa, double da, double ri) {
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
        TVectors list;
        list.reserve(static_cast<std::size_t>(N) + 1);
        AppendArcPoints(list, Cx, Cy, R, he, 0, 2 * kPi / N, N + 1);
        const double Ao = PolygonArea(N, list);
        list.clear(); // the same list, refilled with the inner outline
        AppendArcPoints(list, Cx, Cy, Ri, hi, 0, 2 * kPi / N, N + 1);
        const double Ai = PolygonArea(N, list);
        return std::fabs(Ao - Ai);
    }

    // Along the outer arc, across the end, back along the inner arc and
    // across the start.
    TVectors list;
    list.reserve(2 * static_cast<std::size_t>(N) + 2);
    AppendArcPoints(list, Cx, Cy, R, he, sa, da / N, N + 1);
    AppendArcPoints(list, Cx, Cy, Ri, hi, sa + da, -da / N, N + 1);
    return PolygonArea(2 * N + 2, list);
}

} // namespace sa
