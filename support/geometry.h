#pragma once
// Plane geometry: rotation, distance, polygon area, points and end tangents of
// a flattened, tilted ellipse, tolerance tests and line intersection. Angles
// are radians, counter-clockwise, y up. An ellipse is centre, radius r along
// its first axis, flattening he (second semi-axis / r) and tilt ka; its point
// of parameter t is (r cos t, r he sin t) turned by ka.

#include <cstdint>
#include <vector>

namespace sa {

struct T2DVector {
    double X = 0;
    double Y = 0;
};
using TVectors = std::vector<T2DVector>;

double RotateX(double x, double y, double cx, double cy, double angle);
double RotateY(double x, double y, double cx, double cy, double angle);
void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy);
double PointDistance(double x1, double y1, double x2, double y2);
// Shoelace area of the first count points (count cut to the array's size),
// never negative.
double PolygonArea(std::int32_t count, const TVectors& points);
void EllipsePoint(double cx, double cy, double r, double he, double ka, double t, double& ox,
                  double& oy);
// EllipsePoint at one parameter t and tilt ka for several ellipses: the
// cosines and sines of t and ka are taken once, and each point has the bits
// EllipsePoint gives it.
class EllipseTurn {
public:
    EllipseTurn(double t, double ka);
    void Point(double cx, double cy, double r, double he, double& ox, double& oy) const;

private:
    long double ct_, st_, ck_, sk_;
};
// Where the tangents at t and t + dt meet; the centre when they are parallel.
void EllipseTangentPoint(double cx, double cy, double r, double he, double ka, double t, double dt,
                         double& ox, double& oy);
// |a - b| <= 10^-n for n in 0..14, else 1e-10.
bool SameWithin(std::int32_t n, double a, double b);
// 0 parallel (outputs untouched), 1 on both segments, 2 outside either.
std::int32_t LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double& ox, double& oy);

} // namespace sa
