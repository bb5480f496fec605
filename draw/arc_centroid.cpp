#include "arc_centroid.h"

#include <cmath>

#include "geometry.h"

namespace sa {

namespace {

using Wide = long double;

} // namespace

void OutlineCentroid(const T2DVector* p, std::size_t count, double& x, double& y) {
    const Wide ox = p[0].X, oy = p[0].Y;
    Wide a = 0, sx = 0, sy = 0, mx = 0, my = 0;
    Wide scale = 0; // the outline's size, to judge its area by
    bool finite = true;
    for (std::size_t i = 0; i < count; ++i)
        finite = finite && std::isfinite(p[i].X) && std::isfinite(p[i].Y);
    if (finite && count >= 2) {
        // The first point is the origin of the sums: the edges from it and
        // back to it have a cross product of zero (of either sign) and add
        // zeros, which leave each sum as it was (a sum that starts at +0
        // never becomes -0), and the first point adds 0 to the means and
        // the size. So only the edges between the other points are summed,
        // in the same order as below, which gives the same bits.
        for (std::size_t i = 1; i + 1 < count; ++i) {
            const Wide x1 = p[i].X - ox, y1 = p[i].Y - oy;
            const Wide x2 = p[i + 1].X - ox, y2 = p[i + 1].Y - oy;
            const Wide cross = x1 * y2 - x2 * y1;
            a += cross;
            sx += (x1 + x2) * cross;
            sy += (y1 + y2) * cross;
        }
        for (std::size_t i = 1; i < count; ++i) {
            const Wide x1 = p[i].X - ox, y1 = p[i].Y - oy;
            mx += x1;
            my += y1;
            const Wide size = std::fabs(x1) + std::fabs(y1);
            if (size > scale)
                scale = size;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = i + 1 == count ? 0 : i + 1;
            const Wide x1 = p[i].X - ox, y1 = p[i].Y - oy;
            const Wide x2 = p[j].X - ox, y2 = p[j].Y - oy;
            const Wide cross = x1 * y2 - x2 * y1;
            a += cross;
            sx += (x1 + x2) * cross;
            sy += (y1 + y2) * cross;
            mx += x1;
            my += y1;
            // The largest as fmax takes it: the sizes are never below zero,
            // and a NaN leaves the scale as it was.
            const Wide size = std::fabs(x1) + std::fabs(y1);
            if (size > scale)
                scale = size;
        }
    }
    if (std::fabs(a) <= 1e-12L * scale * scale || !std::isfinite(static_cast<double>(a))) {
        x = static_cast<double>(ox + mx / static_cast<Wide>(count));
        y = static_cast<double>(oy + my / static_cast<Wide>(count));
        return;
    }
    x = static_cast<double>(ox + sx / (3 * a));
    y = static_cast<double>(oy + sy / (3 * a));
}

void OutlineCentroid(const TVectors& p, double& x, double& y) {
    OutlineCentroid(p.data(), p.size(), x, y);
}

bool ArcCentroidClosedForm(const EllipseArc& arc, ArcClosing closing, double& x, double& y) {
    // On the unit circle, the points at t + i h (i = 0 .. N, h = s / N) make
    // N edges of cross product sin h each, and the sum of their end points is
    // 2 cos(h/2) sin(s/2) / sin(h/2) times the unit vector at the middle of
    // the sweep m = t + s/2; the closing edges are as simple. The centroid
    // lies on that unit vector, at rho times it; an affine map (the radius,
    // the flattening, the tilt, the centre) takes the circle's outline to the
    // ellipse's, and its centroid with it.
    const Wide s = arc.da;
    if (!(std::fabs(s) >= 1e-3L) || !std::isfinite(arc.sa) || !std::isfinite(arc.da))
        return false;
    const Wide n = kArcPoints;
    const Wide h = s / n;
    const Wide halfH = h / 2;
    const Wide halfS = s / 2;
    const Wide cosHalfH = std::cos(halfH);
    const Wide sinHalfS = std::sin(halfS);
    const Wide cosHalfS = std::cos(halfS);
    // Twice the area and the sum of (p_i + p_j) times the cross product,
    // along the unit vector at m.
    Wide twiceArea = n * std::sin(h);
    Wide moment = 4 * cosHalfH * cosHalfH * sinHalfS;
    switch (closing) {
    case ArcClosing::Centre:
        break;
    case ArcClosing::Chord: {
        const Wide sinS = 2 * sinHalfS * cosHalfS;
        twiceArea -= sinS;
        moment -= 2 * sinS * cosHalfS;
        break;
    }
    case ArcClosing::TangentCorner: {
        if (std::fabs(cosHalfS) < 1e-2L)
            return false;            // the tangents nearly parallel: the corner far off
        const Wide k = 1 / cosHalfS; // the corner is k times the unit vector at m
        twiceArea -= 2 * k * sinHalfS;
        moment -= k * sinHalfS * (2 * cosHalfS + 2 * k);
        break;
    }
    }
    // Cancellation: a twice-area far below the terms it came from.
    if (!(std::fabs(twiceArea) > 1e-6L * (n * std::fabs(std::sin(h)) + 4)))
        return false;
    const Wide rho = moment / (3 * twiceArea);
    const Wide m = arc.sa + halfS;
    const Wide u = arc.r * rho * std::cos(m);
    const Wide v = arc.r * Wide{arc.he} * rho * std::sin(m);
    const Wide ck = std::cos(Wide{arc.ka});
    const Wide sk = std::sin(Wide{arc.ka});
    const Wide r = std::fabs(Wide{arc.r}) * (1 + std::fabs(Wide{arc.he}));
    if (!(r > 0) || !std::isfinite(static_cast<double>(r)) ||
        std::fabs(Wide{arc.he}) * std::fabs(Wide{arc.r}) <= 1e-9L * r)
        return false; // a flat or empty ellipse: no area to weigh
    x = static_cast<double>(arc.cx + (u * ck - v * sk));
    y = static_cast<double>(arc.cy + (u * sk + v * ck));
    return std::isfinite(x) && std::isfinite(y);
}

void ArcCentroidByOutline(const EllipseArc& arc, ArcClosing closing, double& x, double& y) {
    TVectors p;
    p.reserve(kArcPoints + 2);
    for (std::int32_t i = 0; i <= kArcPoints; ++i) {
        T2DVector q;
        EllipsePoint(arc.cx, arc.cy, arc.r, arc.he, arc.ka, arc.sa + arc.da * i / kArcPoints, q.X,
                     q.Y);
        p.push_back(q);
    }
    if (closing == ArcClosing::Centre) {
        p.push_back({arc.cx, arc.cy});
    } else if (closing == ArcClosing::TangentCorner) {
        T2DVector corner;
        EllipseTangentPoint(arc.cx, arc.cy, arc.r, arc.he, arc.ka, arc.sa, arc.da, corner.X,
                            corner.Y);
        p.push_back(corner);
    }
    OutlineCentroid(p, x, y);
}

void ArcCentroid(const EllipseArc& arc, ArcClosing closing, double& x, double& y) {
    if (!ArcCentroidClosedForm(arc, closing, x, y))
        ArcCentroidByOutline(arc, closing, x, y);
}

} // namespace sa
