#pragma once
// A table laid out on the sheet. Each column is as wide as its longest text
// plus a margin of half a text height on either side; each row one text
// height plus the same margins. The text columns (column 0, the labels, on
// the result pages) are left-aligned, every other column right-aligned.
// Grid lines run around every cell.

#include "drawing.h"
#include "page_table.h"
#include "text_size.h"

namespace sa {

// The table with its top-left corner at (left, top) in the file's units,
// rows going down; `factor` turns paper millimetres into those units
// (PaperToFileUnits). An empty table draws nothing.
Drawing LayOutTable(const TableTexts& table, const TextSize& size, double left, double top,
                    double factor);

} // namespace sa
