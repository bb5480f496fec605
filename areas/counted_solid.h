#pragma once
// Which entries of the order list the area run counts, in which column, and
// with which area.
//
// Counted: triangle solids (column 1), quadrilateral solids (2), "sc" circle
// solids by their shape code fl (-1 outside of circle 6, 0 sector 4,
// 5 segment 5, 100 and any other value full circle 3) and both ring kinds (7).
// Two-point solids, "se" solids and every non-solid add nothing.

#include <cstdint>

#include "records.h"

namespace sa {

class TJGdata;

struct CountedSolid {
    const TJwwEntAttr* att = nullptr;
    std::int32_t color = 0;  // the solid colour, meaningful when att->Col is 10
    std::int32_t column = 0; // 1..7
};

// False for entries that are not counted. Entries that point outside their
// kind's count, or solids whose layer group or layer lies outside 0..15, are
// not counted either: the tables have no cell for them.
bool FindCountedSolid(const TJGdata& store, const TJwwEntNo& entry, CountedSolid& out);

// How many entries of the order list the area run counts.
std::int32_t CountedSolids(const TJGdata& store);

// What the user is told when that is none: the totals are all zero.
inline constexpr char16_t kNoCountedSolidsText[] = u"選択図形に面積を集計するソリッドがありません";

// Area of a counted entry with its coordinates scaled by s and N divisions for
// elliptical outlines. The
// entry must be one FindCountedSolid accepted.
double CountedSolidArea(const TJGdata& store, const TJwwEntNo& entry, std::int32_t N, double s);

// The factor that turns the selection's coordinates of layer group `group`
// into real millimetres: the group's scale when the file is in paper size
// (its "bz" line), else 1, since real-size coordinates are already real.
double CoordinateScale(const TJGdata& store, std::int32_t group);

// Whether the area of a counted entry is measured along an elliptical
// outline, at the cost of a few extended sines and the running sums of its
// arcs, many times a polygon's; false for triangles, quadrilaterals and
// circles.
bool HasEllipticalOutline(const TJGdata& store, const TJwwEntNo& entry);

// Whether the entry is counted and HasEllipticalOutline: FindCountedSolid
// and that together, with the layer group of the solid in group, looking at
// no record of a kind that cannot have such an outline.
bool CountedWithEllipticalOutline(const TJGdata& store, const TJwwEntNo& entry,
                                  std::int32_t& group);

} // namespace sa
