#pragma once
// Connecting the tool to a spreadsheet: the three ways of the "実行" button
// (a new application with a new workbook, a workbook file chosen by the user,
// the application already running) and the three references that the export
// then writes through. Toolkit-free: the window answers through
// ConnectionView.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "spreadsheet.h"

namespace sa {

// The way chosen with the radio buttons.
enum class ConnectMode : std::int32_t { NewWorkbook = 1, OpenFile = 2, AttachRunning = 3 };

// RadioButton1 gives NewWorkbook, else RadioButton2 OpenFile, else (the third
// or none checked) AttachRunning.
ConnectMode ModeFromRadioButtons(bool radio1, bool radio2, bool radio3);

// The caption of LabelFName before any workbook file has been chosen.
inline constexpr char16_t kNoFileCaption[] = u"ファイル名：";
// The open dialog's filter: description, then the patterns.
inline constexpr char16_t kWorkbookFilter[] = u"エクセルブック (*.xls;*.xlsx)|*.xls;*.xlsx";
inline constexpr char16_t kNotRunningText[] = u"エクセルは起動していません";
inline constexpr char16_t kNotRunningTitle[] = u"情報";

// The window side of a connection attempt.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;

    // Shows the file-open dialog (filter kWorkbookFilter; folder and file
    // must exist) starting in folder with fileName preselected ("" for none).
    // Returns the chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::u16string> ChooseWorkbookFile(const std::u16string& folder,
                                                             const std::u16string& fileName) = 0;
    // LabelFName takes the chosen path.
    virtual void SetFileCaption(const std::u16string& path) = 0;
    // A modal message box owned by the main window, information icon, OK.
    virtual void ShowInformation(const std::u16string& text, const std::u16string& title) = 0;
    // The tool's own window frame (title bar and borders included) on the
    // desktop, in pixels.
    virtual DesktopRect ToolWindowFrame() = 0;
    // The finish step: enable Button4; disable GroupBox1, the three radio
    // buttons, ButtonExe and LabelFName.
    virtual void FinishConnection() = 0;
};

// Holds the three references from the first connection until Release().
class ExcelConnection {
public:
    explicit ExcelConnection(SpreadsheetHost& host);
    ~ExcelConnection();

    // The "実行" handler. fileCaption is LabelFName's current text, exeDir the
    // executable's folder ending in a separator. Returns true when it reached
    // the finish step; false when it stopped early (dialog cancelled, no
    // running spreadsheet: the message box was shown). A failing spreadsheet
    // call throws SpreadsheetError out of here; the references assigned before
    // it stay assigned and the finish step is not run, so the user can retry.
    // A retry in the first two modes drops an application that has gone away
    // (with its workbook and worksheet) and starts a new one; a retry in the
    // first mode with a live application adds a workbook only when the failed
    // attempt left none.
    bool ButtonExeClick(ConnectMode mode, const std::u16string& fileCaption,
                        const std::u16string& exeDir, ConnectionView& view);

    // Connected at least as far as holding an application.
    bool HasApplication() const { return FExcelObj != nullptr; }

    // Drops the workbook, then the worksheet, then the application reference;
    // nothing is sent to the spreadsheet, which stays open with its workbook.
    void Release();

    std::unique_ptr<Application> FExcelObj;
    std::unique_ptr<Workbook> FWorkBook;
    std::unique_ptr<Worksheet> FWorkSheet;

private:
    // Releases the three references when the application has gone away.
    void DropDeadApplication();
    void ConnectNew();
    bool ConnectFile(const std::u16string& fileCaption, const std::u16string& exeDir,
                     ConnectionView& view);
    bool ConnectRunning(ConnectionView& view);

    SpreadsheetHost& host_;
};

} // namespace sa
