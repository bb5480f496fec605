#pragma once
// The spreadsheet as the connection and the export see it: an application, its
// workbooks and worksheets, shaped like the automation members they use. No
// toolkit or office types appear here; libreoffice/libreoffice_host.h provides the
// LibreOffice Calc implementation and the tests an in-memory one.
//
// Rows and columns are 1-based, as the spreadsheet numbers them. Every member
// may throw SpreadsheetError: a failing call ends the caller's operation there,
// and whatever was written before it stays written.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sa {

// A failure of the spreadsheet or of the connection to it. what() is what the
// user reads (UTF-8): plain Japanese sentences saying what could not be done
// and, where it is known, why. The office's own technical text (exception
// names, error codes, source places) is Detail(), for the standard error
// stream only: a user reads Japanese, not that.
class SpreadsheetError : public std::runtime_error {
public:
    // connectionLost: the office has gone away; nothing held from it answers
    // again.
    explicit SpreadsheetError(const std::string& text, const std::string& detail = {},
                              bool connectionLost = false)
        : std::runtime_error(text), detail_(detail), connectionLost_(connectionLost) {}

    std::string UserText() const { return what(); }
    const std::string& Detail() const { return detail_; }
    bool ConnectionLost() const { return connectionLost_; }

private:
    std::string detail_;
    bool connectionLost_ = false;
};

// A cell position, 1-based.
struct CellPos {
    std::int32_t row = 1;
    std::int32_t column = 1;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

class Worksheet {
public:
    virtual ~Worksheet() = default;

    // Number format "@" (text) for the rectangle between two A1-style
    // addresses, for example u"B3" and u"C15".
    virtual void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) = 0;
    // Horizontal alignment of one cell set to right.
    virtual void SetCellRightAligned(std::int32_t row, std::int32_t column) = 0;
    // The cell holds exactly this text afterwards ("" leaves it empty); a text
    // that looks like a number stays a text in a cell formatted "@".
    virtual void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) = 0;
    // Makes this sheet the active sheet of its workbook.
    virtual void Activate() = 0;

    // Batching: the same end state as the per-cell calls over the block, in
    // far fewer round trips. The defaults loop over the per-cell members (so a
    // double only needs those); an implementation may write a block at once,
    // in which case a failure leaves the block either written or not.

    // Right alignment for every cell from first to last (inclusive corners).
    virtual void SetRangeRightAligned(CellPos first, CellPos last);
    // texts holds rows * columns texts, row by row, for the block whose
    // top-left cell is topLeft. Empty blocks write nothing.
    virtual void SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                               const std::vector<std::u16string>& texts);
};

class Workbook {
public:
    virtual ~Workbook() = default;

    // The workbook's first worksheet, whatever sheet is active.
    virtual std::unique_ptr<Worksheet> FirstWorksheet() = 0;
    // Closes the workbook. A workbook with unsaved changes is not discarded
    // (see the implementation's note); the reference is dead afterwards.
    virtual void Close() = 0;
    // Brings the workbook's window to the front of its application.
    virtual void Activate() = 0;
};

class Application {
public:
    virtual ~Application() = default;

    // A new, empty workbook.
    virtual std::unique_ptr<Workbook> AddWorkbook() = 0;
    // Opens the workbook file at path (a full path).
    virtual std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The title of the application's main window.
    virtual std::u16string Caption() = 0;
    // The workbook active in the application; throws when none is open.
    virtual std::unique_ptr<Workbook> ActiveWorkbook() = 0;
    // First cell of the current selection of the active window (first range of
    // a multi-range selection); throws when the selection is not cells.
    virtual CellPos SelectionFirstCell() = 0;
    // The worksheet that holds that selection, in whichever workbook it is;
    // nothing when the application cannot tell (the export then writes into
    // the connection's worksheet).
    virtual std::unique_ptr<Worksheet> SelectionSheet() { return nullptr; }
    // False once the application has gone away (closed or ended): every call
    // on it would fail. Never throws.
    virtual bool Alive() { return true; }
};

// An opaque handle of a top-level window of the desktop.
using DesktopWindow = std::uint64_t;

// What stands for the system around the spreadsheet: starting or finding the
// application, and the desktop's window functions that the connection uses.
// A rectangle of the desktop in pixels: left, top, width, height.
struct DesktopRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

// Where the spreadsheet's window frame goes in every way of connecting: the full height of
// the work area, in its free part beside the tool's frame: the left part when
// there is at least as much room there as on the right (so a tool at the right
// edge gives the spreadsheet everything left of it), else the right part. A
// tool outside the work area leaves it all free; a side narrower than
// kLeastSpreadsheetWidth gives the whole work area instead.
inline constexpr std::int32_t kLeastSpreadsheetWidth = 200;
DesktopRect SpreadsheetFrameBesideTool(const DesktopRect& workArea, const DesktopRect& toolFrame);

class SpreadsheetHost {
public:
    virtual ~SpreadsheetHost() = default;

    // What the user reads when this application has gone away (closed or
    // ended), naming it: the binding's own words in its lost-connection
    // errors, and the form's when a failing call only reveals it afterwards.
    virtual std::string ConnectionLostText() const = 0;
    // The open dialog's filter for the workbook files this application
    // opens: description, then the patterns ("ブック (*.a;*.b)|*.a;*.b").
    virtual std::u16string WorkbookFilter() const = 0;
    // Throws SpreadsheetError saying so when the application is not
    // installed here, so that the user learns it before choosing a file.
    virtual void EnsureInstalled() = 0;

    // A new application object (starting the application when needed).
    virtual std::unique_ptr<Application> CreateApplication() = 0;
    // The application that is already running, for attaching to it.
    virtual std::unique_ptr<Application> RunningApplication() = 0;

    // The spreadsheet's main top-level window, if one is open.
    virtual std::optional<DesktopWindow> FindMainWindow() = 0;
    // The top-level window of the application's front workbook, which it
    // has just opened or made: waits a bounded time for it to appear on the
    // desktop (and be framed by a window manager there is). Nothing when it
    // does not.
    virtual std::optional<DesktopWindow> WorkbookWindow(Application& application) = 0;
    // Restores the window when maximised or minimised, puts its frame (title
    // bar and borders included) at SpreadsheetFrameBesideTool of the primary
    // work area, then shows and raises it.
    virtual void PlaceInWorkArea(DesktopWindow window, const DesktopRect& toolFrame) = 0;
    // Raises the top-level window whose title equals title, without moving or
    // sizing it; nothing happens when there is none.
    virtual void RaiseWindowTitled(const std::u16string& title) = 0;
};

} // namespace sa
