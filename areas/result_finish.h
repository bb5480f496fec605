#pragma once
// The finishing of a run: the running sums of the tables become rounded
// number texts, and the grand totals add up the rounded values shown above
// them (so a grand total is not rounded again and may differ from the page-1
// caption of the same kind, which rounds the kind total as it was added up).
// decimals and mode are those of RoundValue; every text is a ShownNumber.

#include <cstdint>

#include "result_grid.h"
#include "text_number.h"

namespace sa {

// Caption of LabelS<kind>: its caption, the rounded total, a blank and the
// unit text, e.g. "三角形ソリッド面積：12.500 [mm2]".
Text KindResultCaption(std::int32_t kind, double total, int decimals, int mode,
                       const Text& unitText);

// SG2 from SG1's running sums, before SG1 is rounded: each group value is the
// rounded sum of its 16 unrounded layer sums; row 17 sums the group values.
void FinishGroupTable(const ResultGrid& sg1, ResultGrid& sg2, int decimals, int mode);

// SG1 rounded in place: each layer cell rounded; each subtotal the rounded sum
// of the group's rounded cells; row 289 the sum of all rounded layer cells.
// Spacer rows stay empty.
void FinishLayerTable(ResultGrid& sg1, int decimals, int mode);

// SG3 rounded in place: rows 1 to the second-last rounded; the last row their
// sum.
void FinishColourTable(ResultGrid& sg3, int decimals, int mode);

} // namespace sa
