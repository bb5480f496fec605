#pragma once
// The window's side of the spreadsheet: the host that starts or finds the
// spreadsheet application and the connection holding the three references.
// Built only with the spreadsheet layer.

#include <memory>
#include <string>

#include <QString>

#include "excel_connection.h"
#include "form1.h"
#include "spreadsheet.h"

namespace sa {

struct SpreadsheetLink {
    explicit SpreadsheetLink(std::unique_ptr<SpreadsheetHost> h)
        : host(std::move(h)), connection(std::make_unique<ExcelConnection>(*host)) {}

    std::unique_ptr<SpreadsheetHost> host;       // outlives the connection
    std::unique_ptr<ExcelConnection> connection; // built on host
};

// A link over host, for TForm1::SetSpreadsheet (the tests pass their own host;
// the window makes a LibreOffice host at the first "実行").
std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter>
MakeSpreadsheetLink(std::unique_ptr<SpreadsheetHost> host);

// A "description|patterns" filter (patterns separated by ';', several pairs
// joined by '|') as Qt's file dialog takes it: "description (p1 p2)", pairs
// joined by ";;"; a description that already ends in a parenthesised pattern
// list has it replaced.
QString QtFileFilter(const std::u16string& filter);

} // namespace sa
