#pragma once
// One label per counted solid: its own area (or its 記号 on the area sheet)
// written centred on the centre of its area, in the solid's own layer group
// so that the floor's scale and visibility hold for it too. A label that
// would land on a text already there (the room's name) goes just below it.

#include <cstdint>
#include <functional>
#include <vector>

#include "area_run.h"
#include "drawing.h"
#include "records.h"
#include "text_size.h"

namespace sa {

class TJGdata;

// The area of one counted solid as a drawing's annotation: measured as the
// area run measures it, in the run's unit, rounded with its decimals and
// mode, the unit straight after it ("41.40㎡", "9100000mm²").
Text SolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const AreaChoices& choices);

struct SolidLabel {
    TJwwEntNo entry;
    Text text;
};

// The labels, in their order, each in its solid's layer group and in that
// group's units (see sheet_scale.h), centred on the centre of the solid's
// area (solid_centre.h). Where a text of the selection overlaps that place,
// the label goes below the lowest such text, one label height and the
// spacing of the label's text kind lower than where it would stand (half a
// height where the kind has no spacing), as often as it lands on yet
// another text; when that place leaves the solid and the place above the
// texts stays on it, above. A label whose place is no finite number, or
// whose entry is not a counted solid, is left out.
Drawing LayOutSolidLabels(const TJGdata& store, std::vector<SolidLabel> labels,
                          const TextSize& size);

// The area label of every counted solid, in the order of the selection.
Drawing LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size);
// The same labels handed to put one by one as they are placed, none kept;
// how many there were. `counted`, when given, gets the number of counted
// solids (CountedSolids), labelled or left out.
std::int32_t LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size,
                          const std::function<void(const SheetText&)>& put,
                          std::int32_t* counted = nullptr);

} // namespace sa
