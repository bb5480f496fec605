/*
 * Connects the tool to a spreadsheet application in one of three ways and holds the resulting
 * application, workbook and first worksheet. ButtonExeClick picks the path from the mode and calls
 * FinishConnection on the view after that path has succeeded; a cancelled choice or a missing
 * window returns false instead. The held objects outlive a click, so a later attempt starts from
 * whatever the earlier one left.
 */
#include "excel_connection.h"

namespace sa {

// The first button wins over the second, and the third is not read: with neither of the others
// set, the answer is AttachRunning.
ConnectMode ModeFromRadioButtons(bool radio1, bool radio2, bool /*radio3*/) {
    if (radio1) {
        return ConnectMode::NewWorkbook;
    }
    if (radio2) {
        return ConnectMode::OpenFile;
    }
    return ConnectMode::AttachRunning;
}

ExcelConnection::ExcelConnection(SpreadsheetHost& host) : host_(host) {}

ExcelConnection::~ExcelConnection() {
    Release();
}

bool ExcelConnection::ButtonExeClick(ConnectMode mode, const std::u16string& fileCaption,
                                     const std::u16string& exeDir, ConnectionView& view) {
    switch (mode) {
    case ConnectMode::NewWorkbook:
        ConnectNew();
        break;
    case ConnectMode::OpenFile:
        if (!ConnectFile(fileCaption, exeDir, view)) {
            return false;
        }
        break;
    case ConnectMode::AttachRunning:
        if (!ConnectRunning(view)) {
            return false;
        }
        break;
    }
    view.FinishConnection();
    return true;
}

void ExcelConnection::ConnectNew() {
    // A retry after a failed attempt keeps the application and adds no
    // second workbook.
    if (FExcelObj) {
        return;
    }
    FExcelObj = host_.CreateApplication();
    FWorkBook = FExcelObj->AddWorkbook();
    FWorkSheet = FWorkBook->FirstWorksheet();
    FExcelObj->SetVisible(true);
}

bool ExcelConnection::ConnectFile(const std::u16string& fileCaption, const std::u16string& exeDir,
                                  ConnectionView& view) {
    // Starting point for the file dialog. "/home/a/b.ods" has its last slash at 7, giving folder
    // "/home/a/" and name "b.ods"; a bare "b.ods" clears the folder, and kNoFileCaption keeps
    // exeDir with no name.
    std::u16string folder = exeDir;
    std::u16string fileName;
    if (fileCaption != kNoFileCaption) {
        const auto slash = fileCaption.find_last_of(u'/');
        if (slash == std::u16string::npos) {
            folder.clear();
            fileName = fileCaption;
        } else {
            folder = fileCaption.substr(0, slash + 1);
            fileName = fileCaption.substr(slash + 1);
        }
    }
    const std::optional<std::u16string> chosen = view.ChooseWorkbookFile(folder, fileName);
    // Cancelling returns before the caption, the application or the open workbook has been
    // touched.
    if (!chosen) {
        return false;
    }
    const std::u16string path = *chosen;
    view.SetFileCaption(path);

    if (!FExcelObj) {
        FExcelObj = host_.CreateApplication();
    }
    if (FWorkBook) {
        host_.RaiseWindowTitled(FExcelObj->Caption());
        FWorkBook->Close();
        // A closed workbook cannot be closed again: without dropping it here a
        // failed Open below would make every later retry fail at Close.
        FWorkBook.reset();
    }
    FWorkBook = FExcelObj->OpenWorkbook(path);
    FWorkSheet = FWorkBook->FirstWorksheet();
    FExcelObj->SetVisible(true);
    FWorkSheet->Activate();
    return true;
}

bool ExcelConnection::ConnectRunning(ConnectionView& view) {
    // Without a main window the user is told and the held objects stay as they were.
    const std::optional<DesktopWindow> window = host_.FindMainWindow();
    if (!window) {
        view.ShowInformation(kNotRunningText, kNotRunningTitle);
        return false;
    }
    host_.PlaceInWorkArea(*window, view.ToolWindowOuterWidth());
    FExcelObj = host_.RunningApplication();
    FWorkBook = FExcelObj->ActiveWorkbook();
    FWorkSheet = FWorkBook->FirstWorksheet();
    FExcelObj->SetVisible(true);
    FWorkSheet->Activate();
    return true;
}

// Drops the application last, after the workbook and worksheet that were obtained through it.
void ExcelConnection::Release() {
    FWorkBook.reset();
    FWorkSheet.reset();
    FExcelObj.reset();
}

} // namespace sa
