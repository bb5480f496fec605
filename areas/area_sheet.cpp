#include "area_sheet.h"

namespace sa {

AreaSheet BuildAreaSheet(const TJGdata& /*store*/, const AreaChoices& /*choices*/) {
    return {};
}

ResultGrid AreaSheetGrid(const AreaSheet& sheet) {
    ResultGrid grid(4, static_cast<std::int32_t>(sheet.rows.size()) + 1);
    grid.SetCell(0, 0, u"記号");
    grid.SetCell(1, 0, u"室名");
    grid.SetCell(2, 0, u"算式");
    grid.SetCell(3, 0, u"面積");
    return grid;
}

} // namespace sa
