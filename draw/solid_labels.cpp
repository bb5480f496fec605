#include "solid_labels.h"

#include <algorithm>
#include <cmath>

#include "counted_solid.h"
#include "result_layout.h"
#include "sheet_scale.h"
#include "shown_number.h"
#include "solid_centre.h"
#include "tjgdata.h"

namespace sa {

Text SolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const AreaChoices& choices) {
    CountedSolid solid;
    if (!FindCountedSolid(store, entry, solid))
        return {};
    const bool metres = choices.unit == AreaUnit::SquareMetres;
    double v = CountedSolidArea(store, entry, BoundedDivisions(choices.divisions),
                                CoordinateScale(store, solid.att->LGrp));
    if (metres)
        v = v / 1000000;
    return ShownRounding(choices).Round(v).ToText() + u" " + UnitText(choices.unit);
}

Drawing LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size) {
    Drawing drawing;
    const double factor = PaperToFileUnits(store);
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        CountedSolid solid;
        double cx = 0, cy = 0;
        if (!FindCountedSolid(store, entry, solid) || !SolidCentre(store, entry, cx, cy))
            continue;
        const double toWrite = GroupToWriteGroup(store, solid.att->LGrp);
        const Text text = SolidAreaText(store, entry, choices);
        const double length = TextExtent(text, size) * factor;
        const double x = cx * toWrite - length / 2;
        const double y = cy * toWrite - size.height * factor / 2;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(length))
            continue;
        drawing.texts.push_back({x, y, length, 0, text});
    }
    return drawing;
}

} // namespace sa
