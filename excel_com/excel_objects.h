#pragma once
// Excel's application, workbooks and worksheets behind the spreadsheet's
// interfaces (internal). Each call is one or a few automation calls; a
// failure says in plain Japanese what could not be done, with the technical
// detail apart, and a lost connection or a busy Excel says so whatever the
// call. Every object keeps the apartment alive.

#include <windows.h>

#include <memory>
#include <optional>

#include "com_apartment.h"
#include "com_dispatch.h"
#include "spreadsheet.h"

namespace sa {

// Excel's Application object.
std::unique_ptr<Application> MakeExcelApplication(com::ApartmentRef apartment, com::Dispatch app);

// The main window (Application.Hwnd) of an application MakeExcelApplication
// made; nothing when it has none, or for any other application.
std::optional<HWND> ExcelMainWindow(Application& application);

} // namespace sa
