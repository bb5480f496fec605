#pragma once
// The window's side of a connection and the tables of an export, for the
// tests of the Excel binding.

#include <optional>
#include <string>
#include <vector>

#include "excel_connection.h"
#include "fake_spreadsheet.h"
#include "page_export.h"
#include "result_grids.h"

namespace sa::test {

class View : public ConnectionView {
public:
    std::optional<std::u16string> ChooseWorkbookFile(const std::u16string&,
                                                     const std::u16string&) override {
        return answer;
    }
    void SetFileCaption(const std::u16string&) override {}
    void ShowInformation(const std::u16string& text, const std::u16string& title) override {
        messages.push_back(text + u"|" + title);
    }
    std::int32_t ToolWindowOuterWidth() override { return 506; }
    void FinishConnection() override { ++finished; }

    std::optional<std::u16string> answer;
    std::vector<std::u16string> messages;
    int finished = 0;
};

struct Tables {
    ResultGrid sg1 = LayerGrid();
    ResultGrid sg2 = GroupGrid();
    ResultGrid sg3 = ColourGrid(2);
    std::vector<std::u16string> layName = LayerNames();
    std::vector<std::u16string> lGrpName = GroupNames();

    ExportSource Source(int page) const {
        ExportSource s;
        s.activePage = page;
        s.captions = Captions();
        s.captions[4] = u"弓形ソリッド"; // no value: its cell keeps what it had
        s.sg1 = &sg1;
        s.sg2 = &sg2;
        s.sg3 = &sg3;
        s.layName = &layName;
        s.lGrpName = &lGrpName;
        return s;
    }
};

// The cells that the cell-by-cell order leaves, starting from office's
// cells: the in-memory double's per-cell members, one call per property.
inline void CellByCellExport(FakeOffice& office, const ExportSource& source) {
    FakeApplication app(office);
    FakeWorksheet sheet(office);
    ExportPage(app, sheet, source);
}

} // namespace sa::test
