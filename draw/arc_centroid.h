#pragma once
// The centroid of a shape bounded by an elliptical arc, where a label goes:
// the arc traced through kArcPoints + 1 points (which is closer than any label
// can be placed), closed through the ellipse's centre (a sector), straight
// back (a segment), or through the corner where the tangents at its ends meet
// (the outside of a circle).

#include <cstddef>
#include <cstdint>

#include "geometry.h"

namespace sa {

enum class ArcClosing { Centre, Chord, TangentCorner };

inline constexpr std::int32_t kArcPoints = 512;

struct EllipseArc {
    double cx, cy, r, he, ka; // centre, radius, flattening, tilt
    double sa, da;            // start and sweep
};

// From closed forms (sums of sines and cosines in arithmetic progression) in
// the ellipse's own frame, mapped onto the ellipse: the centroid of the same
// outline in a few sines and cosines. False, leaving x and y, where the forms
// lose digits to cancellation (sweeps below a milli-radian or about a
// half-turn for the tangent corner, shapes without area): the outline then
// gives it.
bool ArcCentroidClosedForm(const EllipseArc& arc, ArcClosing closing, double& x, double& y);

// The outline's points, then OutlineCentroid.
void ArcCentroidByOutline(const EllipseArc& arc, ArcClosing closing, double& x, double& y);

// Centroid of a closed polygon, from its signed area, relative to its first
// point in extended precision (far-off coordinates keep their digits); the
// mean of the points when its area vanishes.
void OutlineCentroid(const TVectors& p, double& x, double& y);
// The same for `count` (at least one) points in a row.
void OutlineCentroid(const T2DVector* p, std::size_t count, double& x, double& y);

// The closed form where it holds, else the outline.
void ArcCentroid(const EllipseArc& arc, ArcClosing closing, double& x, double& y);

} // namespace sa
