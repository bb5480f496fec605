/*
 * Feeds the points of an untilted ellipse one at a time into a running shoelace sum. The sines and
 * cosines come fresh from sincosl or from a FullTurn table shared by ellipses of the same N; both
 * ways end in PointFromTrig, so the area does not depend on which was taken.
 */
#include "ellipse_outline.h"

#include <cmath>
#include <numbers>

namespace sa {

namespace {

using Wide = long double;

// EllipsePoint(cx, cy, r, he, 0, t) from cos t and sin t: the point before the
// tilt, then the turn by 0 (cos 0 = 1, sin 0 = 0) about the origin, then the
// centre, each step rounded where EllipsePoint rounds it.
inline void PointFromTrig(Shoelace& sum, double cx, double cy, double r, double he, Wide c,
                          Wide s) {
    constexpr Wide kCos0 = 1;
    constexpr Wide kSin0 = 0;
    // The narrowing to double is part of the result: carrying the extended value on could change
    // the last bits.
    const auto u = static_cast<double>(Wide{r} * c);
    const auto v = static_cast<double>(Wide{r} * he * s);
    const Wide dx = Wide{u} - 0.0;
    const Wide dy = Wide{v} - 0.0;
    const auto rx = static_cast<double>(0.0 + dx * kCos0 - dy * kSin0);
    const auto ry = static_cast<double>(0.0 + dx * kSin0 + dy * kCos0);
    sum.Add(static_cast<double>(Wide{cx} + rx), static_cast<double>(Wide{cy} + ry));
}

double TurnStep(std::int32_t N) {
    return 2 * std::numbers::pi / N;
}

} // namespace

FullTurn::FullTurn(std::int32_t N) : n_(N) {
    trig_.resize(N > 0 ? static_cast<std::size_t>(N) : 0);
    const double step = TurnStep(N);
    double t = 0;
    for (Trig& e : trig_) {
        sincosl(Wide{t}, &e.s, &e.c);
        // Added up rather than taken as i * step, so that the rounding errors match those of
        // AddArcPoints.
        t += step;
    }
}

double Shoelace::Area() const {
    if (n_ == 0)
        return 0;
    // Closes the outline from the last point to the first. The unit square (0,0), (1,0), (1,1),
    // (0,1) sums to -2, hence area 1; fabs makes the direction irrelevant.
    const Wide closed = sum_ + (Wide{x0_} * py_ - Wide{px_} * y0_);
    return static_cast<double>(std::fabs(closed) / 2);
}

void AddArcPoints(Shoelace& sum, double cx, double cy, double r, double he, double t, double step,
                  std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        Wide s = 0;
        Wide c = 0;
        sincosl(Wide{t}, &s, &c);
        PointFromTrig(sum, cx, cy, r, he, c, s);
        t += step;
    }
}

void AddTurnPoints(Shoelace& sum, double cx, double cy, double r, double he, std::int32_t N,
                   std::int32_t count, const FullTurn* turn) {
    if (turn == nullptr || turn->N() != N) {
        AddArcPoints(sum, cx, cy, r, he, 0, TurnStep(N), count);
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const FullTurn::Trig& e = (*turn)[i];
        PointFromTrig(sum, cx, cy, r, he, e.c, e.s);
    }
}

} // namespace sa
