// Plane geometry. Intermediate values use the extended type and every stored
// or returned value is a double, so that results match the x87 arithmetic of
// the host's own tools.

#include "geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sa {

namespace {

using Wide = long double;

constexpr Wide kHalfPi = 1.570796326794896619231321691639751442L;
// One grid serves both coordinate differences and slope differences, so changing it moves the
// parallel test as well as the edge tolerance of the segments.
constexpr Wide kGrid = 1e-8L;

// A difference counts as zero when it snaps to 0 on the 1e-8 grid:
// trunc(d / 1e-8 + 0.5) == 0, that is -1.5e-8 < d < 0.5e-8.
bool SnapsToZero(Wide d) {
    return std::trunc(d / kGrid + 0.5L) == 0;
}

// Outside the box of a segment widened by the grid on every side.
bool OutsideBox(double x, double y, double xa, double ya, double xb, double yb) {
    const Wide px = x;
    const Wide py = y;
    // A horizontal or vertical segment has a box of zero width on one side; without the widening,
    // a last-bit error in the computed point would put it outside.
    return px < Wide{std::min(xa, xb)} - kGrid || px > Wide{std::max(xa, xb)} + kGrid ||
           py < Wide{std::min(ya, yb)} - kGrid || py > Wide{std::max(ya, yb)} + kGrid;
}

} // namespace

double RotateX(double x, double y, double cx, double cy, double angle) {
    const Wide a = angle;
    // Promoting x and y first keeps the whole expression extended, so the only rounding to double
    // is the final cast.
    return static_cast<double>(cx + (Wide{x} - cx) * std::cos(a) - (Wide{y} - cy) * std::sin(a));
}

double RotateY(double x, double y, double cx, double cy, double angle) {
    const Wide a = angle;
    return static_cast<double>(cy + (Wide{x} - cx) * std::sin(a) + (Wide{y} - cy) * std::cos(a));
}

namespace {

// (x, y) turned about (cx, cy) by the angle whose cosine and sine are c, s.
void RotateWith(double x, double y, double cx, double cy, Wide c, Wide s, double& ox, double& oy) {
    // The inputs are copies, so a caller may pass the same variables as point and as output.
    const Wide dx = Wide{x} - cx;
    const Wide dy = Wide{y} - cy;
    ox = static_cast<double>(cx + dx * c - dy * s);
    oy = static_cast<double>(cy + dx * s + dy * c);
}

} // namespace

void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy) {
    const Wide a = angle;
    RotateWith(x, y, cx, cy, std::cos(a), std::sin(a), ox, oy);
}

double PointDistance(double x1, double y1, double x2, double y2) {
    const Wide dx = Wide{x2} - x1;
    const Wide dy = Wide{y2} - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

double PolygonArea(std::int32_t count, const TVectors& points) {
    // A negative count must become 0 before the conversion to an unsigned size, where it would
    // turn into a huge number.
    const auto n =
        std::min<std::size_t>(points.size(), count > 0 ? static_cast<std::size_t>(count) : 0);
    // Also protects points[0] and points[n - 1] below, which need at least one point.
    if (n == 0) {
        return 0;
    }
    Wide sum = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        sum += Wide{points[i + 1].X} * points[i].Y - Wide{points[i].X} * points[i + 1].Y;
    }
    // The closing edge, from the last point back to the first. For (0,0), (2,0), (2,3), (0,3) the
    // sum is -12 and the area 6; the sign only tells the direction of travel. One or two points
    // cancel to 0.
    sum += Wide{points[0].X} * points[n - 1].Y - Wide{points[n - 1].X} * points[0].Y;
    return static_cast<double>(std::fabs(sum) / 2);
}

void EllipsePoint(double cx, double cy, double r, double he, double ka, double t, double& ox,
                  double& oy) {
    EllipseTurn(t, ka).Point(cx, cy, r, he, ox, oy);
}

EllipseTurn::EllipseTurn(double t, double ka)
    : ct_(std::cos(Wide{t})), st_(std::sin(Wide{t})), ck_(std::cos(Wide{ka})),
      sk_(std::sin(Wide{ka})) {}

void EllipseTurn::Point(double cx, double cy, double r, double he, double& ox, double& oy) const {
    // Flattening comes before the tilt. The point is rounded to double here, again after the turn
    // and again after the centre is added; merging these steps could change the last bits.
    const auto u = static_cast<double>(Wide{r} * ct_);
    const auto v = static_cast<double>(Wide{r} * he * st_);
    double rx = 0;
    double ry = 0;
    RotateWith(u, v, 0, 0, ck_, sk_, rx, ry);
    ox = static_cast<double>(Wide{cx} + rx);
    oy = static_cast<double>(Wide{cy} + ry);
}

void EllipseTangentPoint(double cx, double cy, double r, double he, double ka, double t, double dt,
                         double& ox, double& oy) {
    // The end parameter is rounded to double before its cosine and sine are taken.
    const double t2 = static_cast<double>(Wide{t} + dt);
    const auto p1x = static_cast<double>(Wide{r} * std::cos(Wide{t}));
    const auto p1y = static_cast<double>(Wide{r} * he * std::sin(Wide{t}));
    // A second point on the tangent: a quarter turn ahead in the parameter gives the direction
    // (-sin t, he cos t), and 10 is just a length. The other end steps a quarter turn back. On a
    // unit circle with t = 0 and dt = pi/2, the lines x = 1 and y = 1 meet at (1, 1).
    const auto a1x = static_cast<double>(p1x + 10 * std::cos(t + kHalfPi));
    const auto a1y = static_cast<double>(p1y + 10 * Wide{he} * std::sin(t + kHalfPi));
    const auto p2x = static_cast<double>(Wide{r} * std::cos(Wide{t2}));
    const auto p2y = static_cast<double>(Wide{r} * he * std::sin(Wide{t2}));
    const auto a2x = static_cast<double>(p2x + 10 * std::cos(t2 - kHalfPi));
    const auto a2y = static_cast<double>(p2y + 10 * Wide{he} * std::sin(t2 - kHalfPi));
    double u = 0;
    double v = 0;
    // Result 2 is accepted, because the tangents may well meet beyond these short segments. Only
    // parallel ones, such as dt = pi, fall back to the origin, which becomes the centre below.
    if (LineIntersection(p1x, p1y, a1x, a1y, p2x, p2y, a2x, a2y, u, v) == 0) {
        u = 0;
        v = 0;
    }
    ox = static_cast<double>(Wide{cx} + RotateX(u, v, 0, 0, ka));
    oy = static_cast<double>(Wide{cy} + RotateY(u, v, 0, 0, ka));
}

bool SameWithin(std::int32_t n, double a, double b) {
    static constexpr std::array<double, 15> kTolerance = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,
                                                          1e-5,  1e-6,  1e-7,  1e-8,  1e-9,
                                                          1e-10, 1e-11, 1e-12, 1e-13, 1e-14};
    // The range check guards the table index; a NaN in a or b makes the comparison below false.
    const double eps = (n >= 0 && n <= 14) ? kTolerance[static_cast<std::size_t>(n)] : 1e-10;
    return std::fabs(Wide{a} - b) <= eps;
}

std::int32_t LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double& ox, double& oy) {
    // Operand order matters: a difference of -1e-8 counts as vertical, +1e-8 does not.
    const bool a_vertical = SnapsToZero(Wide{x1} - x2);
    const bool b_vertical = SnapsToZero(Wide{x3} - x4);
    double x = 0;
    double y = 0;
    if (a_vertical && b_vertical) {
        return 0;
    }
    if (a_vertical) {
        // Line b is not vertical here, so its x difference cannot be zero.
        const auto mb = static_cast<double>((Wide{y4} - y3) / (Wide{x4} - x3));
        x = x1;
        y = static_cast<double>(y3 + (Wide{x1} - x3) * mb);
    } else if (b_vertical) {
        const auto ma = static_cast<double>((Wide{y2} - y1) / (Wide{x2} - x1));
        x = x3;
        y = static_cast<double>(y1 + (Wide{x3} - x1) * ma);
    } else {
        const auto ma = static_cast<double>((Wide{y2} - y1) / (Wide{x2} - x1));
        const auto mb = static_cast<double>((Wide{y4} - y3) / (Wide{x4} - x3));
        const auto ba = static_cast<double>(y1 - Wide{ma} * x1);
        const auto bb = static_cast<double>(y3 - Wide{mb} * x3);
        // Must come before the division by the slope difference. Coincident lines also end here.
        if (SnapsToZero(Wide{ma} - mb)) {
            return 0;
        }
        // For y = x and y = -x + 4 this is (4 - 0) / (1 + 1) = 2.
        x = static_cast<double>((Wide{bb} - ba) / (Wide{ma} - mb));
        y = static_cast<double>(Wide{ma} * x + ba);
    }
    // Stored before the box test, so that result 2 still delivers the point; EllipseTangentPoint
    // relies on this.
    ox = x;
    oy = y;
    // The point already lies on both lines up to rounding, so a box test is enough to tell whether
    // it is on the segments.
    if (OutsideBox(x, y, x1, y1, x2, y2) || OutsideBox(x, y, x3, y3, x4, y4)) {
        return 2;
    }
    return 1;
}

} // namespace sa
