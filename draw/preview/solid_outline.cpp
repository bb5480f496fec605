/*
 * Turns one solid into point lists whose last point is meant to join back to the first. Once
 * FindCountedSolid accepts the entry, entry.yn picks the record array, entry.no the record in it
 * and, for circle solids, solid.column the way the arc is closed. Curves go through Arc, which
 * appends, so a shape is built by successive calls in the order its edge is walked.
 */
#include "solid_outline.h"

#include <cmath>

#include "counted_solid.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kPoints = 256;

// Both ends are included, so one call appends 257 points; a negative sweep walks backwards.
void Arc(TVectors& p, double cx, double cy, double r, double he, double ka, double t,
         double sweep) {
    for (int i = 0; i <= kPoints; ++i) {
        T2DVector q;
        EllipsePoint(cx, cy, r, he, ka, t + sweep * i / kPoints, q.X, q.Y);
        p.push_back(q);
    }
}

} // namespace

bool SolidOutline(const TJGdata& store, const TJwwEntNo& entry, TVectors& outer, TVectors& inner) {
    CountedSolid solid;
    // An entry turned down here leaves both lists as the caller passed them, since they are
    // emptied only afterwards.
    if (!FindCountedSolid(store, entry, solid))
        return false;
    outer.clear();
    inner.clear();
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const auto& t = store.EntSld3[no];
        outer = {{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}};
        return true;
    }
    case kKindSolid4: {
        const auto& q = store.EntSld4[no];
        outer = {{q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}, {q.x4, q.y4}};
        return true;
    }
    case kKindSolidC: {
        const auto& c = store.EntSldC[no];
        if (solid.column == 3) {
            Arc(outer, c.cx, c.cy, c.cr, c.he, c.ka, 0, kTwoPi);
            return true;
        }
        // A column other than 4 or 6 adds no point after the arc, and closing the list then gives
        // the chord.
        Arc(outer, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da);
        if (solid.column == 4) {
            outer.push_back({c.cx, c.cy});
        } else if (solid.column == 6) {
            T2DVector corner;
            EllipseTangentPoint(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, corner.X, corner.Y);
            outer.push_back(corner);
        }
        return true;
    }
    case kKindSolidO:
    case kKindSolidG: {
        const auto& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        const double hi = RingInnerFlattening(entry.yn == kKindSolidG, d.cr, d.he, d.ri);
        const double a = std::fabs(d.da);
        if (SameWithin(10, a, 0) || SameWithin(10, a, kTwoPi)) {
            Arc(outer, d.cx, d.cy, d.cr, d.he, d.ka, 0, kTwoPi);
            Arc(inner, d.cx, d.cy, d.ri, hi, d.ka, 0, kTwoPi);
            return true;
        }
        Arc(outer, d.cx, d.cy, d.cr, d.he, d.ka, d.sa, d.da);
        // The inner arc runs back from the end angle so that the band is one loop: with sa = 0 and
        // da = π/2, the outer edge goes from 0 to π/2, then the inner one from π/2 to 0. The list
        // inner stays empty.
        Arc(outer, d.cx, d.cy, d.ri, hi, d.ka, d.sa + d.da, -d.da);
        return true;
    }
    default:
        return false;
    }
}

} // namespace sa
