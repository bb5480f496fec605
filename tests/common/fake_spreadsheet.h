/*
 * Plays the host, application, workbook and worksheet roles of the spreadsheet interfaces without
 * any office program. A host hands out applications, these hand out workbooks, and these hand out
 * worksheets; each holds only a reference to a FakeOffice, which must outlive them. The state sits
 * in that one struct, so a test sets flags there beforehand and reads cells, counters and log
 * afterwards. Workbooks have no cells of their own: books added or opened over the same office
 * write to the same map.
 */
#pragma once
// An in-memory spreadsheet for the unit tests of the connection and the
// export: cells with their text, text format and alignment, a log of the
// calls, and a failure that can be set to strike at the n-th cell call.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet.h"

namespace sa::test {

struct FakeCell {
    // A cell that was only formatted or aligned exists in the map with no text, which differs from
    // a cell written with an empty string.
    std::optional<std::u16string> text; // nothing: never written
    bool textFormat = false;
    bool rightAligned = false;
};

// Everything the fakes share, owned by the test.
struct FakeOffice {
    std::map<std::pair<int, int>, FakeCell> cells; // (row, column)
    std::vector<std::string> log;
    CellPos selection{1, 1};
    bool selectionIsCells = true;
    // Counts the text and alignment setters across all worksheets over this office;
    // SetRangeTextFormat is not counted and so cannot be made to fail.
    int cellCalls = 0;
    int failAtCellCall = -1; // the n-th (0-based) cell call throws
    int workbooksAdded = 0;
    int workbooksClosed = 0;
    // Paths of successful opens only; a failed one leaves just its "open" log entry.
    std::vector<std::u16string> opened;
    bool visible = false;
    bool activeWorkbook = true;
    bool failOpen = false;
    // Read only by Alive(); clearing it does not make the other calls throw.
    bool applicationAlive = true; // false: the application has gone away
    bool installed = true;        // false: EnsureInstalled throws
    // The sheet that holds the selection, when the application tells it
    // (another sheet or workbook); nothing: it does not tell.
    FakeOffice* selectionSheet = nullptr;

    // Looks up with find, not operator[], so that asking about a cell does not create it.
    const FakeCell* Cell(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
    // Gives an empty string both for an unwritten cell and for one written as empty; Written tells
    // them apart.
    std::u16string Text(int row, int column) const {
        const FakeCell* c = Cell(row, column);
        return c != nullptr && c->text ? *c->text : u"";
    }
    bool Written(int row, int column) const {
        const FakeCell* c = Cell(row, column);
        return c != nullptr && c->text.has_value();
    }
};

// "B3" -> row 3, column 2.
inline CellPos ParseAddress(const std::u16string& a) {
    // Expects capital letters followed by digits and checks nothing; an empty string gives row 0,
    // column 0.
    CellPos p{0, 0};
    std::size_t i = 0;
    for (; i < a.size() && a[i] >= u'A' && a[i] <= u'Z'; ++i) {
        // Letters are digits 1 to 26 in base 26, with no zero: "AB12" gives A = 1, then 1 * 26 + 2
        // = column 28, and row 12.
        p.column = p.column * 26 + (a[i] - u'A' + 1);
    }
    for (; i < a.size(); ++i) {
        p.row = p.row * 10 + (a[i] - u'0');
    }
    return p;
}

class FakeWorksheet : public Worksheet {
public:
    explicit FakeWorksheet(FakeOffice& office) : office_(office) {}

    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        office_.log.push_back("format " + Narrow(first) + ":" + Narrow(last));
        const CellPos a = ParseAddress(first);
        const CellPos b = ParseAddress(last);
        // Both corners are included, and first must be the upper left one: with the corners
        // swapped the loops do nothing. "B2" to "C3" marks four cells.
        for (int r = a.row; r <= b.row; ++r) {
            for (int c = a.column; c <= b.column; ++c) {
                office_.cells[{r, c}].textFormat = true;
            }
        }
    }
    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        // Counting comes before the write, so a call that throws leaves the cell unchanged.
        Count();
        office_.cells[{row, column}].rightAligned = true;
    }
    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        Count();
        office_.cells[{row, column}].text = text;
    }
    void Activate() override { office_.log.push_back("activate sheet"); }

private:
    // Cuts each UTF-16 unit to one char, which is enough for the ASCII letters and digits of cell
    // addresses.
    static std::string Narrow(const std::u16string& s) { return {s.begin(), s.end()}; }
    void Count() {
        // The old count is compared and the counter moves on even when this throws, so the failure
        // strikes once. With failAtCellCall = 2, two calls succeed, the third throws and the
        // fourth succeeds again; -1 matches no call.
        if (office_.cellCalls++ == office_.failAtCellCall) {
            throw SpreadsheetError("fake: the workbook was closed");
        }
    }
    FakeOffice& office_;
};

class FakeWorkbook : public Workbook {
public:
    explicit FakeWorkbook(FakeOffice& office) : office_(office) {}
    std::unique_ptr<Worksheet> FirstWorksheet() override {
        office_.log.push_back("first sheet");
        return std::make_unique<FakeWorksheet>(office_);
    }
    // Leaves the cells in place, so a test can still inspect them after the close.
    void Close() override {
        office_.log.push_back("close");
        ++office_.workbooksClosed;
    }
    void Activate() override { office_.log.push_back("activate book"); }

private:
    FakeOffice& office_;
};

class FakeApplication : public Application {
public:
    explicit FakeApplication(FakeOffice& office) : office_(office) {}
    std::unique_ptr<Workbook> AddWorkbook() override {
        office_.log.push_back("add");
        ++office_.workbooksAdded;
        return std::make_unique<FakeWorkbook>(office_);
    }
    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) override {
        // Logged before the failure check, so the attempt shows in the log even when it throws.
        office_.log.push_back("open");
        if (office_.failOpen) {
            throw SpreadsheetError("fake: cannot open");
        }
        office_.opened.push_back(path);
        return std::make_unique<FakeWorkbook>(office_);
    }
    void SetVisible(bool visible) override {
        office_.log.push_back("visible");
        office_.visible = visible;
    }
    std::u16string Caption() override { return u"Fake Calc"; }
    std::unique_ptr<Workbook> ActiveWorkbook() override {
        if (!office_.activeWorkbook) {
            throw SpreadsheetError("fake: no workbook");
        }
        return std::make_unique<FakeWorkbook>(office_);
    }
    bool Alive() override { return office_.applicationAlive; }
    CellPos SelectionFirstCell() override {
        office_.log.push_back("selection");
        if (!office_.selectionIsCells) {
            throw SpreadsheetError("fake: the selection is not a cell range");
        }
        return office_.selection;
    }
    std::unique_ptr<Worksheet> SelectionSheet() override;

private:
    FakeOffice& office_;
};

// Null means the application does not tell the sheet. Otherwise the worksheet works on the other
// office: its cells, call count and log entries land there, while "selection sheet" is logged
// here. The definition is inline because several sources may include this header.
inline std::unique_ptr<Worksheet> FakeApplication::SelectionSheet() {
    if (office_.selectionSheet == nullptr) {
        return nullptr;
    }
    office_.log.push_back("selection sheet");
    return std::make_unique<FakeWorksheet>(*office_.selectionSheet);
}

class FakeHost : public SpreadsheetHost {
public:
    explicit FakeHost(FakeOffice& office) : office_(office) {}
    std::string ConnectionLostText() const override { return "fake: the office went away."; }
    std::u16string WorkbookFilter() const override { return u"fake books (*.fk)|*.fk"; }
    void EnsureInstalled() override {
        if (!office_.installed) {
            throw SpreadsheetError("fake: not installed");
        }
    }
    std::unique_ptr<Application> CreateApplication() override {
        office_.log.push_back("create app");
        // A new application starts out alive even if the last one was marked gone. The flag is
        // shared, so older application objects over this office report alive again too.
        office_.applicationAlive = true;
        return std::make_unique<FakeApplication>(office_);
    }
    // Unlike CreateApplication, keeps applicationAlive as the test set it, so the application
    // returned may already be gone.
    std::unique_ptr<Application> RunningApplication() override {
        office_.log.push_back("running app");
        return std::make_unique<FakeApplication>(office_);
    }
    std::optional<DesktopWindow> FindMainWindow() override { return window; }
    std::optional<DesktopWindow> WorkbookWindow(Application&) override { return workbookWindow; }
    void PlaceInWorkArea(DesktopWindow w, const DesktopRect& toolFrame) override {
        // Window 9 with a tool frame at 10,20 of size 300 by 200 is logged as "place 9 10,20
        // 300x200".
        office_.log.push_back("place " + std::to_string(w) + " " + std::to_string(toolFrame.left) +
                              "," + std::to_string(toolFrame.top) + " " +
                              std::to_string(toolFrame.width) + "x" +
                              std::to_string(toolFrame.height));
    }
    void RaiseWindowTitled(const std::u16string& title) override {
        office_.log.push_back("raise " + std::string(title.begin(), title.end()));
    }

    // These two belong to the host, not to the office; a test sets them to nullopt to act as if no
    // window was found.
    std::optional<DesktopWindow> window = 7;         // the running application's
    std::optional<DesktopWindow> workbookWindow = 9; // of a new or opened workbook

private:
    FakeOffice& office_;
};

} // namespace sa::test
