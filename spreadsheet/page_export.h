#pragma once
// Writing the active result page into the connected worksheet, as texts in
// the text number format, with its top-left corner at the first cell of the
// spreadsheet's current selection. Toolkit-free: the window passes what the
// page shows and a callback for its status line.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "result_grid.h"
#include "spreadsheet.h"

namespace sa {

class ExcelConnection;

// The status-line text shown while an export runs.
inline constexpr char16_t kExportStatusText[] = u"EXCELへデータ送信中です";

// What the window shows at the moment of the export. The pointers must be set
// for the page being exported (grids for pages 1 to 3, the name tables for
// pages 1 and 2; the store's LayName has 256 entries, LGrpName 16).
struct ExportSource {
    std::int32_t activePage = 0;            // 0 labels, 1 SG1, 2 SG2, 3 SG3
    std::array<std::u16string, 7> captions; // LabelS1 .. LabelS7
    const ResultGrid* sg1 = nullptr;
    const ResultGrid* sg2 = nullptr;
    const ResultGrid* sg3 = nullptr;
    const std::vector<std::u16string>* layName = nullptr;  // store's LayName
    const std::vector<std::u16string>* lGrpName = nullptr; // store's LGrpName
};

// Sets LabelM's text and repaints it at once.
using StatusLine = std::function<void(const std::u16string&)>;

// The "現在PageをEXCELへ" handler: nothing when no application is held;
// otherwise shows kExportStatusText, exports the active page and empties the
// status line. A SpreadsheetError propagates out, leaving the cells written so
// far and the status text as it was.
void Button4Click(ExcelConnection& connection, const ExportSource& source,
                  const StatusLine& status);

// The export itself: reads the selection's first cell from app, then writes
// the active page there, into the worksheet that holds the selection (sheet
// when app cannot tell which). An active page index outside 0..3 writes
// nothing after reading the selection.
void ExportPage(Application& app, Worksheet& sheet, const ExportSource& source);

} // namespace sa
