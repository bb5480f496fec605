#pragma once
// Sizes and places on the sheet. A selection file with a "bz" line is in
// paper millimetres, the same on the sheet for every layer group; without it
// each figure is in real millimetres of its own layer group (paper times the
// group's scale). The program draws into the write layer group (the file's
// first "lg" line), so its sizes and places are in that group's units.

#include <cstdint>

namespace sa {

class TJGdata;

// The scale of a layer group, or 1 where the file gives none that can be
// used (zero, negative, not finite, a group outside 0..15).
double UsableGroupScale(const TJGdata& store, std::int32_t group);

// Paper millimetres to the units of the write layer group: 1 for a
// paper-size file, else the write layer group's scale.
double PaperToFileUnits(const TJGdata& store);

// Paper millimetres to the units of layer group `group`: 1 for a paper-size
// file, else that group's scale. What is drawn into a solid's own group
// (its label, its dimension lines) takes its sizes in these units.
double PaperToGroupUnits(const TJGdata& store, std::int32_t group);

// A point of a figure of layer group `group` to the point at the same place
// on the sheet in the write layer group's units: 1 for a paper-size file,
// else the write group's scale divided by the figure's group's.
double GroupToWriteGroup(const TJGdata& store, std::int32_t group);

} // namespace sa
