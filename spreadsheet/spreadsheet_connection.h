#pragma once
// Connecting the tool to a spreadsheet in one of three ways (a new
// application with a new workbook, a workbook file chosen by the user, the
// application already running) and the three references that the export
// then writes through. Toolkit-free: the window answers through
// ConnectionView.

#include <memory>
#include <optional>
#include <string>

#include "connect_mode.h"
#include "spreadsheet.h"

namespace sa {

inline constexpr char16_t kNotRunningText[] = u"エクセルは起動していません";
inline constexpr char16_t kNotRunningTitle[] = u"情報";

// The window side of a connection attempt.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;

    // Shows the file-open dialog (filter as SpreadsheetHost::WorkbookFilter
    // says; folder and file must exist) starting in folder with fileName
    // preselected ("" for none). Returns the chosen file's full path, or
    // nothing when cancelled.
    virtual std::optional<std::u16string> ChooseWorkbookFile(const std::u16string& folder,
                                                             const std::u16string& fileName,
                                                             const std::u16string& filter) = 0;
    // The workbook file just chosen, to be shown and chosen again next time.
    virtual void ShowChosenWorkbook(const std::u16string& path) = 0;
    // A modal message box owned by the main window, information icon, OK.
    virtual void ShowInformation(const std::u16string& text, const std::u16string& title) = 0;
    // The tool's own window frame (title bar and borders included) on the
    // desktop, in pixels.
    virtual DesktopRect ToolWindowFrame() = 0;
    // Connected: the export becomes possible and the way of connecting is
    // locked; not connected (the connection was lost): the other way round.
    virtual void SetConnected(bool connected) = 0;
};

// Holds the three references from the first connection until Release().
class SpreadsheetConnection {
public:
    explicit SpreadsheetConnection(SpreadsheetHost& host);
    ~SpreadsheetConnection();

    // Connects in the given way. chosenWorkbook is the workbook file chosen
    // last (nothing when none has been): the open dialog starts in its folder
    // while that folder exists, else in exeDir, the executable's folder
    // ending in a separator. The file mode says that the application is not
    // installed before it shows the dialog. A new or opened workbook's window
    // is placed beside the tool, as the running application's is when
    // attaching. Returns true once connected (the view is told so); false
    // when it stopped early (dialog cancelled, no running spreadsheet: the
    // message box was shown). A failing spreadsheet call throws
    // SpreadsheetError out of here; the references assigned before it stay
    // assigned and the view is not told, so the user can retry. A retry in
    // the first two modes drops an application that has gone away (with its
    // workbook and worksheet) and starts a new one; a retry in the first mode
    // with a live application adds a workbook only when the failed attempt
    // left none.
    bool Connect(ConnectMode mode, const std::optional<std::u16string>& chosenWorkbook,
                 const std::u16string& exeDir, ConnectionView& view);

    // Connected at least as far as holding an application.
    bool HasApplication() const { return application != nullptr; }

    // Drops the workbook, then the worksheet, then the application reference;
    // nothing is sent to the spreadsheet, which stays open with its workbook.
    void Release();

    // Empty until a connection assigns them: the application, the workbook in
    // use and the worksheet the export writes into (its first, whatever sheet
    // is active).
    std::unique_ptr<Application> application;
    std::unique_ptr<Workbook> workbook;
    std::unique_ptr<Worksheet> worksheet;

private:
    // Releases the three references when the application has gone away.
    void DropDeadApplication();
    void ConnectNew();
    // Puts the window of the workbook just made or opened beside the tool.
    void PlaceBesideTool(ConnectionView& view);
    bool ConnectFile(const std::optional<std::u16string>& chosenWorkbook,
                     const std::u16string& exeDir, ConnectionView& view);
    bool ConnectRunning(ConnectionView& view);

    SpreadsheetHost& host_;
};

} // namespace sa
