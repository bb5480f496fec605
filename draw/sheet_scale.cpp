/*
 * Gives the factors between paper millimetres and layer group units, all resting on a group scale
 * that is finite and above zero, so it can be divided by.
 */
#include "sheet_scale.h"

#include <cmath>

#include "tjgdata.h"

namespace sa {

double UsableGroupScale(const TJGdata& store, std::int32_t group) {
    if (group < 0 || group > 15)
        return 1;
    const double s = store.LGrpScale[static_cast<std::size_t>(group)];
    return std::isfinite(s) && s > 0 ? s : 1;
}

double PaperToFileUnits(const TJGdata& store) {
    return store.Zusun ? 1 : UsableGroupScale(store, store.CurLGrp);
}

double PaperToGroupUnits(const TJGdata& store, std::int32_t group) {
    return store.Zusun ? 1 : UsableGroupScale(store, group);
}

double GroupToWriteGroup(const TJGdata& store, std::int32_t group) {
    if (store.Zusun)
        return 1;
    // With a write scale of 50 and a group scale of 100, x = 1000 becomes 500; both are 10 mm on
    // paper.
    return UsableGroupScale(store, store.CurLGrp) / UsableGroupScale(store, group);
}

} // namespace sa
