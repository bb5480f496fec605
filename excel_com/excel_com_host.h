#pragma once
// Microsoft Excel in the spreadsheet's place, driven through late-bound COM
// automation (Windows only).
//
// The host initialises COM for the calling thread (single-threaded
// apartment), the user-interface thread; every object it hands out must be
// used on that thread. COM stays initialised until the host and the last of
// those objects are gone.
//
// The export's blocks go to Excel in bulk: a block of texts is one
// two-dimensional array assigned to a range's Value, and right alignment is
// set once per range, so a page costs a handful of calls instead of one or
// two per cell. The cells end up as the cell-by-cell order leaves them.

#include <memory>
#include <string>

#include "spreadsheet.h"

namespace sa {

struct ExcelComSettings {
    // The automation class to create and to look for in the running-object
    // table (tests register their own object under another name).
    std::u16string progId = u"Excel.Application";
};

// The workbooks Excel opens, for the open dialog.
inline constexpr char16_t kExcelWorkbookFilter[] = u"エクセルブック (*.xls;*.xlsx)|*.xls;*.xlsx";

// Right alignment in Excel's HorizontalAlignment (xlRight).
inline constexpr std::int32_t kExcelAlignRight = -4152;

// The host for the window; never throws at construction.
std::unique_ptr<SpreadsheetHost> MakeExcelComHost(ExcelComSettings settings = {});

} // namespace sa
