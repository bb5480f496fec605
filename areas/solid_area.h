#pragma once
// Area of one solid of each counted kind. Pure functions: they read nothing but
// their arguments.
//
// The scale s multiplies every coordinate and length (never an angle or the
// flattening), so each area grows with s squared. Circles (|he - 1| <= 1e-8)
// are measured exactly; elliptical outlines are replaced by the polygon through
// N + 1 points of the curve (N divisions, callers pass 8 to 999999), which lies
// inside the curve, so those areas come out a little small (for the outside of
// an ellipse a little large). The tilt of a figure never changes its area, so
// it is not an input. The polygons are measured in closed form, with a few
// sines and cosines per solid and no point list (outline_reference.h builds
// them point by point, for comparison); an arc ends where the running sum of
// its N steps puts it, found without N additions, so no solid costs time in
// proportion to N.

#include <cstdint>

namespace sa {

// Kinds of CircleSolidArea.
enum CircleSolidKind : std::int32_t {
    kCircleFull = 1,    // the whole circle or ellipse; sa and da are ignored
    kCircleSector = 2,  // between the arc and the two radii
    kCircleSegment = 3, // between the arc and its chord
    kCircleOutside = 4, // between the arc and the tangents at its ends
};

// Kinds of RingSolidArea; they differ only for elliptical rings.
enum RingSolidKind : std::int32_t {
    kRingSameFlattening = 1, // the inner outline has the outer one's flattening
    kRingSameWidth = 2,      // the ring is equally wide along both axes
};

// Shoelace area of the triangle, never negative.
double TriangleArea(double s, double x1, double y1, double x2, double y2, double x3, double y3);

// Shoelace area of the outline 1-2-3-4; a crossing outline gives the
// difference of its two loops.
double QuadrilateralArea(double s, double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4);

// Area of a circle-family solid: centre (cx, cy), radius r, flattening he,
// start parameter sa and signed sweep da (radians). Any other kind gives 0.
// The outside of a circle swept by exactly pi has parallel end tangents and
// comes out negative (-pi/2 r^2), as the construction gives it.
double CircleSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                       double he, double sa, double da);

// Area of a ring solid between the outer radius r and the inner radius ri.
// An elliptical ring whose sweep is 0 or 2 pi counts as a full ring. For kind 2
// with ri = 0 the inner outline shrinks to the centre point.
double RingSolidArea(std::int32_t kind, std::int32_t N, double s, double cx, double cy, double r,
                     double he, double sa, double da, double ri);

// The flattening of a ring's inner outline: the outer one's he, or for a
// ring of one width (kind 2, sameWidth) the one that keeps the width r - ri
// along both axes. With ri = 0 there is no inner flattening to speak of: the
// inner outline is the centre point, which any flattening gives.
double RingInnerFlattening(bool sameWidth, double r, double he, double ri);

} // namespace sa
