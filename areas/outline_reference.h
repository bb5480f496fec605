#pragma once
// The area formulas of the elliptical solids built the plain way: a whole
// point list from EllipsePoint (sine and cosine of every parameter), then
// PolygonArea. The run uses the closed forms of solid_area.cpp, which agree
// with these to rounding; these stay as the yardstick for tests and
// benchmarks.

#include <cstdint>

namespace sa {

double ReferenceCircleSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy,
                                double r, double he, double sa, double da);
double ReferenceRingSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy,
                              double r, double he, double sa, double da, double ri);

} // namespace sa
