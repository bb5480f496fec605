#pragma once
// The area sheet (求積表) drawn: its table, each solid's 記号 at the place
// of its label, and the dimension lines of its 三斜 rows in the solid.

#include "area_sheet.h"
#include "drawing.h"
#include "page_table.h"
#include "text_size.h"

namespace sa {

class TJGdata;

// Every row of the sheet as the printed sheet has it (AreaSheetGrid): the
// captions, then each heading, solid and total row. No row is left out: a
// solid of no area keeps its row. The area column is right-aligned, the
// others left-aligned.
TableTexts SheetTableTexts(const AreaSheet& sheet);

// In the solids' own layer groups: the 記号 of every solid row placed as
// its area label would be (solid_labels.h), and the dimension lines of each
// row (the base or diagonal, each height from its apex to its foot),
// dotted. A line whose ends are no finite numbers is left out.
Drawing LayOutSheetMarks(const TJGdata& store, const AreaSheet& sheet, const TextSize& size);

} // namespace sa
