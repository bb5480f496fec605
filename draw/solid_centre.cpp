#include "solid_centre.h"

#include <cmath>

#include "counted_solid.h"
#include "geometry.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr std::int32_t kArcPoints = 512;

// Centroid of a closed outline, from its signed area; the mean of the points
// when the area vanishes. Taken relative to the first point, in extended
// precision, so that far-off coordinates keep their digits.
void PolygonCentroid(const TVectors& p, double& x, double& y) {
    const long double ox = p[0].X, oy = p[0].Y;
    long double a = 0, sx = 0, sy = 0, mx = 0, my = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t j = (i + 1) % p.size();
        const long double x1 = p[i].X - ox, y1 = p[i].Y - oy;
        const long double x2 = p[j].X - ox, y2 = p[j].Y - oy;
        const long double cross = x1 * y2 - x2 * y1;
        a += cross;
        sx += (x1 + x2) * cross;
        sy += (y1 + y2) * cross;
        mx += x1;
        my += y1;
    }
    long double scale = 0; // the outline's size, to judge its area by
    for (const T2DVector& q : p)
        scale = std::fmax(scale, std::fabs(q.X - ox) + std::fabs(q.Y - oy));
    if (std::fabs(a) <= 1e-12L * scale * scale || !std::isfinite(static_cast<double>(a))) {
        x = static_cast<double>(ox + mx / static_cast<long double>(p.size()));
        y = static_cast<double>(oy + my / static_cast<long double>(p.size()));
        return;
    }
    x = static_cast<double>(ox + sx / (3 * a));
    y = static_cast<double>(oy + sy / (3 * a));
}

void AppendArc(TVectors& p, double cx, double cy, double r, double he, double ka, double t,
               double sweep) {
    for (std::int32_t i = 0; i <= kArcPoints; ++i) {
        T2DVector q;
        EllipsePoint(cx, cy, r, he, ka, t + sweep * i / kArcPoints, q.X, q.Y);
        p.push_back(q);
    }
}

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
    TVectors p;
    AppendArc(p, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da);
    if (column == 4) {
        p.push_back({c.cx, c.cy});
    } else if (column == 6) {
        T2DVector corner;
        EllipseTangentPoint(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, corner.X, corner.Y);
        p.push_back(corner);
    }
    PolygonCentroid(p, x, y);
}

void RingCentre(const TJwwEntSldD& d, bool sameWidth, double& x, double& y) {
    if (WholeSweep(d.da)) {
        x = d.cx;
        y = d.cy;
        return;
    }
    // The inner outline of a ring of one width keeps the outer one's width
    // along both axes.
    double hi = d.he;
    if (sameWidth && d.ri != 0)
        hi = (d.cr * d.he - d.cr) / d.ri + 1;
    // Halfway across the band on the middle of the sweep: the centroid of a
    // wide part of a ring lies in its hole.
    const double t = d.sa + d.da / 2;
    double ox = 0, oy = 0, ix = 0, iy = 0;
    EllipsePoint(d.cx, d.cy, d.cr, d.he, d.ka, t, ox, oy);
    EllipsePoint(d.cx, d.cy, d.ri, hi, d.ka, t, ix, iy);
    x = (ox + ix) / 2;
    y = (oy + iy) / 2;
}

} // namespace

bool SolidCentre(const TJGdata& store, const TJwwEntNo& entry, double& x, double& y) {
    CountedSolid solid;
    if (!FindCountedSolid(store, entry, solid))
        return false;
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        PolygonCentroid({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}}, x, y);
        return true;
    }
    case kKindSolid4: {
        const TJwwEntSld4& q = store.EntSld4[no];
        PolygonCentroid({{q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}, {q.x4, q.y4}}, x, y);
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
