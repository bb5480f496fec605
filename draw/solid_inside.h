#pragma once
// Whether a point lies on a counted solid, so that a label moved off a text
// can be kept on its solid.

#include "counted_solid.h"
#include "records.h"

namespace sa {

class TJGdata;

// In the selection's coordinates of the solid's own layer group, worked out
// from the solid's definition (no outline is traced): inside a triangle or
// quadrilateral (even-odd, so a self-crossing one counts its two lobes),
// inside a circle or ellipse, a sector, on the arc's side of a segment's
// chord, between the arc and the end tangents of an outside-of-circle
// shape, in the band of a part of a ring. A whole ring counts its hole too:
// its label stands there. False for an entry that is not a counted solid.
bool InsideSolid(const TJGdata& store, const TJwwEntNo& entry, double x, double y);
// The same for an entry FindCountedSolid has already accepted as `solid`.
bool InsideSolid(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid, double x,
                 double y);

} // namespace sa
