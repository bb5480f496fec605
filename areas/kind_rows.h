#pragma once
// Page 1 as the rows of a table, for the outputs that lay it out as one (the
// drawn table, the workbook): the kinds whose total is not zero, then 合計,
// the exact sum of the values shown above it, as a person adding them gets
// (as the grids' totals: not rounded again).

#include <vector>

#include "area_run.h"
#include "text_number.h"

namespace sa {

struct KindRow {
    Text caption; // the kind's caption without its colon; "合計" on the last row
    Text value;   // the number as shown, without the unit
};

// Kinds in their order, the total last; a label of no run counts as none.
std::vector<KindRow> ShownKindRows(const AreaRunResult& result, const AreaChoices& choices);

} // namespace sa
