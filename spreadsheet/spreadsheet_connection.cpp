#include "spreadsheet_connection.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "files.h"

namespace sa {

SpreadsheetConnection::SpreadsheetConnection(SpreadsheetHost& host) : host_(host) {}

SpreadsheetConnection::~SpreadsheetConnection() {
    Release();
}

bool SpreadsheetConnection::Connect(ConnectMode mode,
                                    const std::optional<std::u16string>& chosenWorkbook,
                                    const std::u16string& exeDir, ConnectionView& view) {
    switch (mode) {
    case ConnectMode::NewWorkbook:
        ConnectNew();
        PlaceBesideTool(view);
        break;
    case ConnectMode::OpenFile:
        if (!ConnectFile(chosenWorkbook, exeDir, view)) {
            return false;
        }
        PlaceBesideTool(view);
        break;
    case ConnectMode::AttachRunning:
        if (!ConnectRunning(view)) {
            return false;
        }
        break;
    }
    view.SetConnected(true);
    return true;
}

void SpreadsheetConnection::DropDeadApplication() {
    // An application that has gone away (closed, crashed) answers no call
    // again: kept, it would make every retry fail the same way. Dropped with
    // what came from it, the retry starts a new one.
    if (application && !application->Alive()) {
        Release();
    }
}

void SpreadsheetConnection::ConnectNew() {
    DropDeadApplication();
    // A retry after a failed attempt keeps the application and adds no
    // second workbook. It only makes up what that attempt left undone, so the
    // export is never enabled without a worksheet to write into.
    if (application) {
        if (!workbook) {
            workbook = application->AddWorkbook();
            worksheet = workbook->FirstWorksheet();
            application->SetVisible(true);
        } else if (!worksheet) {
            worksheet = workbook->FirstWorksheet();
            application->SetVisible(true);
        }
        return;
    }
    application = host_.CreateApplication();
    workbook = application->AddWorkbook();
    worksheet = workbook->FirstWorksheet();
    application->SetVisible(true);
}

void SpreadsheetConnection::PlaceBesideTool(ConnectionView& view) {
    if (const std::optional<DesktopWindow> window = host_.WorkbookWindow(*application)) {
        host_.PlaceInWorkArea(*window, view.ToolWindowFrame());
    }
}

namespace {

bool FolderExists(const std::u16string& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(TextToPath(folder), error);
}

} // namespace

bool SpreadsheetConnection::ConnectFile(const std::optional<std::u16string>& chosenWorkbook,
                                        const std::u16string& exeDir, ConnectionView& view) {
    // Without the application a chosen file could not be opened: say so
    // before the user looks for one.
    DropDeadApplication();
    if (!application) {
        host_.EnsureInstalled();
    }
    // The folder of the workbook chosen last, while it is there; a folder
    // that has gone would leave the dialog wherever the toolkit likes.
    std::u16string folder = exeDir;
    std::u16string fileName;
    if (chosenWorkbook) {
        PathParts chosenParts = SplitPath(*chosenWorkbook);
        if (!chosenParts.folder.empty() && FolderExists(chosenParts.folder)) {
            folder = std::move(chosenParts.folder);
            fileName = std::move(chosenParts.name);
        }
    }
    const std::optional<std::u16string> chosen =
        view.ChooseWorkbookFile(folder, fileName, host_.WorkbookFilter());
    if (!chosen) {
        return false;
    }
    const std::u16string path = *chosen;
    view.ShowChosenWorkbook(path);

    DropDeadApplication();
    if (!application) {
        application = host_.CreateApplication();
    }
    if (workbook) {
        host_.RaiseWindowTitled(application->Caption());
        workbook->Close();
        // A closed workbook cannot be closed again: without dropping it here a
        // failed Open below would make every later retry fail at Close.
        workbook.reset();
    }
    workbook = application->OpenWorkbook(path);
    worksheet = workbook->FirstWorksheet();
    application->SetVisible(true);
    worksheet->Activate();
    return true;
}

bool SpreadsheetConnection::ConnectRunning(ConnectionView& view) {
    const std::optional<DesktopWindow> window = host_.FindMainWindow();
    if (!window) {
        view.ShowInformation(kNotRunningText, kNotRunningTitle);
        return false;
    }
    host_.PlaceInWorkArea(*window, view.ToolWindowFrame());
    application = host_.RunningApplication();
    workbook = application->ActiveWorkbook();
    worksheet = workbook->FirstWorksheet();
    application->SetVisible(true);
    worksheet->Activate();
    return true;
}

void SpreadsheetConnection::Release() {
    workbook.reset();
    worksheet.reset();
    application.reset();
}

} // namespace sa
