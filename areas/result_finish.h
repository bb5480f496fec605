#pragma once
// The finishing of a run: the running sums of the tables become rounded
// number texts, and the grand totals add up the rounded values shown above
// them (so a grand total is not rounded again and may differ from the page-1
// caption of the same kind, which rounds the kind total as it was added up).
// decimals and mode are those of RoundValue; every text is a ShownNumber.

#include <cstdint>

#include "result_grid.h"
#include "running_cells.h"
#include "text_number.h"

namespace sa {

// The page-1 text of kind <kind>: its caption, the rounded total, a blank and the
// unit text, e.g. "三角形ソリッド面積：12.500 [mm2]".
Text KindResultCaption(std::int32_t kind, double total, int decimals, int mode,
                       const Text& unitText);

// The running sums come from the counting pass (what each cell's text reads
// back as); every data cell of the tables is written here.

// The per-group table from the per-layer running sums: each group value is the rounded sum of its
// 16 unrounded layer sums; row 17 sums the group values.
void FinishGroupTable(const RunningCells& layerSums, ResultGrid& groups, int decimals, int mode);

// Per layer: each layer cell its rounded sum; each subtotal the rounded sum of the
// group's rounded cells; row 289 the sum of all rounded layer cells. Spacer
// rows stay empty.
void FinishLayerTable(const RunningCells& layerSums, ResultGrid& layers, int decimals, int mode);

// Per colour: rows 1 to the second-last their rounded sums; the last row their sum.
void FinishColourTable(const RunningCells& colourSums, ResultGrid& colours, int decimals, int mode);

} // namespace sa
