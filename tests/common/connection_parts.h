#pragma once
// The window's side of a connection and the tables of an export, for the
// tests of the Excel binding.

#include <windows.h>

#include "export_fixtures.h"
#include "fake_spreadsheet.h"
#include "page_export.h"
#include "result_grids.h"
#include "spreadsheet_connection.h"

namespace sa::test {

// The COM tests' window is 506 pixels wide; page 4 has two colours of its own.
class View : public RecordingConnectionView {
public:
    // The tool, 506 wide, at the right edge of the work area.
    View() : RecordingConnectionView(ToolAtTheRight()) {}
    static DesktopRect ToolAtTheRight() {
        RECT area{0, 0, 1280, 1024};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        return {area.right - 506, area.top + 40, 506, 545};
    }
};

struct Tables : ExportTables {
    Tables() : ExportTables(2, 4, u"弓形ソリッド") {}
};

// The cells that the cell-by-cell order leaves, starting from office's
// cells: the in-memory double's per-cell members, one call per property.
inline void CellByCellExport(FakeOffice& office, const ExportSource& source) {
    FakeApplication app(office);
    FakeWorksheet sheet(office);
    WritePage(app, sheet, source);
}

} // namespace sa::test
