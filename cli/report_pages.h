#pragma once
// The four pages of a run as plain text, UTF-8 with LF line ends: page 1 the
// seven kinds' captions and totals, one a line; pages 2, 3 and 4 every row
// of the per-layer, per-group and per-colour tables, row 0 included, its eight cells joined by one
// TAB.

#include <string>

#include "area_run.h"
#include "area_sheet.h"
#include "result_page.h"

namespace sa {

// A page of totals; the area sheet is ReportSheet's (empty here).
std::string ReportPage(const AreaRunResult& result, ResultPage page);
// The four pages in order, separated by one empty line.
std::string ReportAllPages(const AreaRunResult& result);
// The area sheet: its captions and every row, the four cells joined by one TAB.
std::string ReportSheet(const AreaSheet& sheet);

} // namespace sa
