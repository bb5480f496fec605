#pragma once
// What the connection and the export tests of every binding take from the
// window: a view that answers the connection's questions and records what it
// was told, and the tables of every page.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page_export.h"
#include "result_grids.h"
#include "spreadsheet_connection.h"

namespace sa::test {

class RecordingConnectionView : public ConnectionView {
public:
    // toolFrame: the tool window's frame, which placing the spreadsheet's
    // window leaves free.
    explicit RecordingConnectionView(DesktopRect toolFrame) : toolFrame_(toolFrame) {}

    std::optional<std::u16string> ChooseWorkbookFile(const std::u16string&, const std::u16string&,
                                                     const std::u16string&) override {
        return answer;
    }
    void ShowChosenWorkbook(const std::u16string&) override {}
    void ShowInformation(const std::u16string& text, const std::u16string& title) override {
        messages.push_back(text + u"|" + title);
    }
    DesktopRect ToolWindowFrame() override { return toolFrame_; }
    void SetConnected(bool connected) override { finished += connected ? 1 : 0; }

    std::optional<std::u16string> answer;
    std::vector<std::u16string> messages;
    int finished = 0;

private:
    DesktopRect toolFrame_;
};

// The grids of result_grids.h, page 4 with extraColours colours of its own;
// the caption of kind bareKind is bareCaption, which has no value, so the
// export leaves that cell as it was.
struct ExportTables {
    ExportTables(int extraColours, int bareKind, std::u16string bareCaption)
        : byColour(ColourGrid(extraColours)), bareKind_(bareKind),
          bareCaption_(std::move(bareCaption)) {}

    ResultGrid byLayer = LayerGrid();
    ResultGrid byGroup = GroupGrid();
    ResultGrid byColour;
    ResultGrid sheet = SheetGrid();
    std::vector<std::u16string> layerNames = LayerNames();
    std::vector<std::u16string> groupNames = GroupNames();

    ExportSource Source(ResultPage page) const {
        ExportSource s;
        s.activePage = page;
        s.kindTotals = Captions();
        s.kindTotals[static_cast<std::size_t>(bareKind_)] = bareCaption_;
        s.byLayer = &byLayer;
        s.byGroup = &byGroup;
        s.byColour = &byColour;
        s.sheet = &sheet;
        s.layerNames = &layerNames;
        s.groupNames = &groupNames;
        return s;
    }

private:
    int bareKind_;
    std::u16string bareCaption_;
};

} // namespace sa::test
