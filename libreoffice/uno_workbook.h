#pragma once
// Application, workbook and worksheet over a UNO connection to LibreOffice
// Calc (internal).
//
// Calc in Excel's place: a workbook is a spreadsheet document, the active
// workbook is the office's current spreadsheet document, the selection is the
// current selection of that document's view, "@" is Calc's text format and
// right alignment is the cells' HoriJustify RIGHT.

#include <memory>

#include "spreadsheet.h"
#include "uno_bridge.h"

namespace sa {

std::unique_ptr<Application> MakeUnoApplication(std::shared_ptr<OfficeBridge> bridge);

} // namespace sa
