#include "solid_area.h"

#include <cmath>
#include <numbers>

#include "geometry.h"
#include "running_sum.h"
#include "shoelace.h"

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

using Wide = long double;

// Cross product of the points of parameters a and b on two ellipses about
// the same centre (radius and flattening each).
Wide Cross(Wide r1, Wide h1, double a, Wide r2, Wide h2, double b) {
    Wide sa = 0, ca = 0, sb = 0, cb = 0;
    sincosl(Wide{a}, &sa, &ca);
    sincosl(Wide{b}, &sb, &cb);
    return r1 * r2 * (ca * h2 * sb - h1 * sa * cb);
}

// Sum of the cross products of consecutive points along N equal steps from
// t0 to tN. Each term is r^2 he sin(step) whatever the start, so the whole
// chain needs one sine; the few ulps by which the running sum's steps differ
// change the sum only to second order.
Wide ChainCross(Wide r, Wide he, double t0, double tN, std::int32_t N) {
    return r * r * he * N * sinl((Wide{tN} - t0) / N);
}

// The polygons below are measured in closed form: every edge of an elliptical
// chain is the cross product r^2 he sin(step), so a solid needs a handful of
// sines and cosines instead of one per point. The centre is the origin here,
// since moving a closed outline does not change its shoelace sum.
double PolygonCircleArea(std::int32_t kind, std::int32_t N, double s, double r, double he,
                         double sa, double da) {
    if (kind < kCircleFull || kind > kCircleOutside)
        return 0;
    const Wide R = r * s;
    Wide S = 0;
    if (kind == kCircleFull) {
        S = R * R * he * N * sinl(2 * std::numbers::pi_v<Wide> / N);
    } else {
        // The arc ends where the outline's running sum of its steps puts it.
        const double te = RunningSum(sa, da / N, N);
        S = ChainCross(R, he, sa, te, N);
        if (kind == kCircleSegment) {
            S += Cross(R, he, te, R, he, sa); // the chord
        } else if (kind == kCircleOutside) {
            double qx = 0, qy = 0;
            EllipseTangentPoint(0, 0, r * s, he, 0, sa, da, qx, qy);
            Wide se = 0, ce = 0, s0 = 0, c0 = 0;
            sincosl(Wide{te}, &se, &ce);
            sincosl(Wide{sa}, &s0, &c0);
            // end -> corner -> start
            const Wide dx = R * (ce - c0), dy = R * he * (se - s0);
            S += dx * qy - dy * qx;
        } // the sector closes through the centre, which adds nothing
    }
    return static_cast<double>(std::fabs(S) / 2);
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
                       double he, double sa, double da) {
    if (SameWithin(8, he, 1))
        return ExactCircleArea(kind, s, cx, cy, r, sa, da);
    return PolygonCircleArea(kind, N, s, r, he, sa, da);
}

double RingSolidArea(std::int32_t kind, std::int32_t N, double s, double /*cx*/, double /*cy*/,
                     double r, double he, double sa, double da, double ri) {
    if (SameWithin(8, he, 1))
        return std::fabs(da) / 2 * std::fabs((r * s) * (r * s) - (ri * s) * (ri * s));

    const Wide R = r * s, Ri = ri * s;
    const double hi = RingInnerFlattening(kind == kRingSameWidth, r, he, ri);

    const double absDa = std::fabs(da);
    if (SameWithin(10, absDa, 0) || SameWithin(10, absDa, kTwoPi)) {
        // Outer and inner polygon of a whole turn, each measured on its own.
        const Wide turn = N * sinl(2 * std::numbers::pi_v<Wide> / N);
        const Wide outer = std::fabs(R * R * he * turn) / 2;
        const Wide inner = std::fabs(Ri * Ri * hi * turn) / 2;
        return std::fabs(static_cast<double>(outer) - static_cast<double>(inner));
    }

    // Along the outer arc, across the end, back along the inner arc and
    // across the start.
    const double step = da / N;
    const double te = RunningSum(sa, step, N);
    const double ui = sa + da;
    const double ue = RunningSum(ui, -step, N);
    const Wide S = ChainCross(R, he, sa, te, N) + Cross(R, he, te, Ri, hi, ui) +
                   ChainCross(Ri, hi, ui, ue, N) + Cross(Ri, hi, ue, R, he, sa);
    return static_cast<double>(std::fabs(S) / 2);
}

double RingInnerFlattening(bool sameWidth, double r, double he, double ri) {
    return sameWidth && ri != 0 ? (r * he - r) / ri + 1 : he;
}

} // namespace sa
