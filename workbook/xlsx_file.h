#pragma once
// Writing the sheets into an .xlsx file with libxlsxwriter. The file is made
// as a temporary file in the target's folder and then put in the target's
// place, so a failed save leaves the old file whole.

#include <string>
#include <vector>

#include "result_sheets.h"
#include "text_number.h"

namespace sa {

// False when the file could not be written, with why (the reasons of
// files.h, or the library's own words).
bool SaveWorkbook(const Text& file, const std::vector<ResultSheet>& sheets,
                  std::string* why = nullptr);

// The width of a column that shows text, in the workbook's character units
// (a full-width character counts two).
double ColumnWidthFor(const Text& text);

} // namespace sa
