// The window built without the spreadsheet layer: "実行" and the export
// report that the spreadsheet is not available, through the standard error
// report, and leave the window as it was.

#include <stdexcept>

#include "form1.h"

namespace sa {

struct SpreadsheetLink {};

void SpreadsheetLinkDeleter::operator()(SpreadsheetLink* link) const {
    delete link;
}

void TForm1::SetSpreadsheet(std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter> link) {
    spreadsheet_ = std::move(link);
}

void TForm1::ButtonExeClick() {
    throw std::runtime_error("The spreadsheet is not available in this build.");
}

void TForm1::Button4Click() {
    throw std::runtime_error("The spreadsheet is not available in this build.");
}

void TForm1::ReleaseSpreadsheet() {}

} // namespace sa
