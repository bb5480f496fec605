#pragma once
// One label per counted solid: its own area written centred on the centre
// of its area.

#include <cstdint>

#include "area_run.h"
#include "drawing.h"
#include "records.h"
#include "text_size.h"

namespace sa {

class TJGdata;

// The area of one counted solid as the window shows a value: measured as the
// area run measures it, in the run's unit, rounded with its decimals and
// mode, then a blank and the unit text ("1875000.000 [mm2]").
Text SolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const AreaChoices& choices);

// A label for every counted solid, in the order of the selection, placed in
// the write layer group's units (see sheet_scale.h). A solid whose label
// would land at no finite place is left out.
Drawing LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size);

} // namespace sa
