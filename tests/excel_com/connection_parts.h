#pragma once
// The window's side of a connection and the tables of an export, for the
// tests of the Excel binding.

#include "excel_connection.h"
#include "export_fixtures.h"
#include "fake_spreadsheet.h"
#include "page_export.h"
#include "result_grids.h"

namespace sa::test {

// The COM tests' window is 506 pixels wide; page 4 has two colours of its own.
class View : public RecordingConnectionView {
public:
    View() : RecordingConnectionView(506) {}
};

struct Tables : ExportTables {
    Tables() : ExportTables(2, 4, u"弓形ソリッド") {}
};

// The cells that the cell-by-cell order leaves, starting from office's
// cells: the in-memory double's per-cell members, one call per property.
inline void CellByCellExport(FakeOffice& office, const ExportSource& source) {
    FakeApplication app(office);
    FakeWorksheet sheet(office);
    ExportPage(app, sheet, source);
}

} // namespace sa::test
