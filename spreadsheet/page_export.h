#pragma once
// Writing the active result page into the connected worksheet, as texts in
// the text number format, with its top-left corner at the first cell of the
// spreadsheet's current selection. Toolkit-free: the window passes what the
// page shows and a callback for its status line.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "result_grid.h"
#include "result_page.h"
#include "spreadsheet.h"

namespace sa {

class SpreadsheetConnection;

// The status-line text shown while an export runs.
inline constexpr char16_t kExportStatusText[] = u"EXCELへデータ送信中です";

// What the window shows at the moment of the export. The pointers must be set
// for the page being exported (the tables for pages 2 to 5, the name lists
// for pages 2 and 3; the store has 256 layer names, group * 16 + layer, and
// 16 layer group names).
struct ExportSource {
    ResultPage activePage = ResultPage::KindTotals;
    std::array<std::u16string, 7> kindTotals; // each kind's caption, total and unit
    const ResultGrid* byLayer = nullptr;
    const ResultGrid* byGroup = nullptr;
    const ResultGrid* byColour = nullptr;
    const ResultGrid* sheet = nullptr; // 記号, 室名, 算式, 面積 and a row per sheet row
    const std::vector<std::u16string>* layerNames = nullptr; // the store's LayName
    const std::vector<std::u16string>* groupNames = nullptr; // the store's LGrpName
};

// Shows a status-line text at once (the export does not return to the event
// loop until it ends).
using StatusLine = std::function<void(const std::u16string&)>;

// Exports the active page through the connection: nothing when it holds no
// worksheet; otherwise shows kExportStatusText, writes the page and empties
// the status line. A SpreadsheetError propagates out, leaving the cells
// written so far and the status text as it was.
void ExportPage(SpreadsheetConnection& connection, const ExportSource& source,
                const StatusLine& status);

// The writing itself: reads the selection's first cell from app, then writes
// the active page there, into the worksheet that holds the selection (sheet
// when app cannot tell which).
void WritePage(Application& app, Worksheet& sheet, const ExportSource& source);

} // namespace sa
