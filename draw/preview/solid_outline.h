#pragma once
// The outline of a counted solid as a closed point list, for the picture
// under a preview: curves through a fixed number of points, tilt included.

#include "geometry.h"
#include "records.h"

namespace sa {

class TJGdata;

// The outer outline, and for a ring its inner one (empty otherwise), in the
// selection's coordinates of the solid's own layer group. False for an entry
// that is not a counted solid.
bool SolidOutline(const TJGdata& store, const TJwwEntNo& entry, TVectors& outer, TVectors& inner);

} // namespace sa
