#pragma once
// The four pages of a run as plain text, UTF-8 with LF line ends: page 1 the
// seven kinds' captions and totals, one a line; pages 2, 3 and 4 every row
// of the per-layer, per-group and per-colour tables, row 0 included, its eight cells joined by one
// TAB.

#include <functional>
#include <string>
#include <string_view>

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

// Takes the next piece of a text; false when it could not take it whole.
using TextPieces = std::function<bool(std::string_view)>;
// The same texts as ReportPage and ReportAllPages, handed on in pieces of
// whole lines (some tens of kilobytes each), so that a colour table of tens
// of thousands of rows is never held whole as text. The pieces joined are
// the text; false as soon as one was not taken, and nothing more is handed.
bool WritePage(const AreaRunResult& result, ResultPage page, const TextPieces& write);
bool WriteAllPages(const AreaRunResult& result, const TextPieces& write);
// The same for ReportSheet.
bool WriteSheet(const AreaSheet& sheet, const TextPieces& write);

} // namespace sa
