#pragma once
// The centre of a counted solid's area, where its label goes.

#include "counted_solid.h"
#include "records.h"

namespace sa {

class TJGdata;

// In the selection's coordinates of the solid's own layer group: the
// centroid of a triangle or quadrilateral; the centre of a whole circle,
// ellipse or ring (in the hole of a ring); the centroid of a sector, segment
// or outside-of-circle shape, tilt included (curved outlines through a few
// hundred points, which is closer than any label can be placed). A part of
// a ring, whose centroid may lie in its hole, gives the point halfway across
// its band in the middle of its sweep, which is always on the solid. A shape
// without area (corners on one line) gives the mean of its corners. False
// for an entry that is not a counted solid.
bool SolidCentre(const TJGdata& store, const TJwwEntNo& entry, double& x, double& y);
// The same for an entry FindCountedSolid has already accepted as `solid`.
bool SolidCentre(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid, double& x,
                 double& y);

} // namespace sa
