#pragma once
// Looking into a Calc document over UNO from the tests: selecting cells,
// reading back what the export left (text, whether the cell holds a text,
// number format string, horizontal alignment), saving and reopening.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "uno_bridge.h"

namespace sa::test {

using DocRef = uno::Reference<::com::sun::star::sheet::XSpreadsheetDocument>;

struct ProbedCell {
    std::u16string text;
    bool isText = false;   // holds a text (not a number, not empty)
    bool isEmpty = false;  // holds nothing
    std::u16string format; // format string, "@" for text
    bool rightAligned = false;
};

// Every cell of rows [r1, r2] x columns [c1, c2] (1-based) of a sheet, keyed
// by (row, column); a handful of calls, whatever the size.
std::map<std::pair<int, int>, ProbedCell> ReadCells(const DocRef& doc, int sheet, int r1, int c1,
                                                    int r2, int c2);

// The office's open spreadsheet documents.
std::vector<DocRef> SpreadsheetDocuments(const OfficeBridge& bridge);
// The office has a spreadsheet document loaded with a frame and a container
// window around it (false while it is still loading one).
bool CalcDocumentFramed(const OfficeBridge& bridge);

DocRef NewDocument(const OfficeBridge& bridge);
DocRef LoadDocument(const OfficeBridge& bridge, const std::string& path);
void SaveAsXlsx(const DocRef& doc, const std::string& path);
void CloseDocument(const DocRef& doc);
void AddSheet(const DocRef& doc, const std::u16string& name);
void SetCellText(const DocRef& doc, int sheet, int row, int column, const std::u16string& text);
// Makes the sheet active and selects the cells; several ranges make a
// multi-range selection ("B3:C4", "E7").
void Select(const DocRef& doc, int sheet, const std::vector<std::u16string>& ranges);
int ActiveSheetIndex(const DocRef& doc);
// Brings the document's window to the front, as a click into it would: the
// office's current document afterwards.
void Activate(const DocRef& doc);
std::u16string DocumentUrl(const DocRef& doc);

} // namespace sa::test
