#pragma once
// An automation object that stands in for Microsoft Excel, which cannot run
// here: IDispatch objects for the application, Workbooks, a workbook, a
// worksheet and a range, answering GetIDsOfNames and Invoke for the members
// the binding uses, as Excel does (names in any case, arguments last to
// first, property assignments with the DISPID_PROPERTYPUT named argument).
// Cells keep their text, text format and alignment in memory; every call is
// logged with its arguments and their types, and a call can be made to fail.

#include <windows.h>

#include <oaidl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sa::test {

struct ExcelCell {
    std::optional<std::u16string> text; // nothing: never written
    bool textFormat = false;
    bool rightAligned = false;
};

struct ExcelSheet {
    std::u16string name;
    std::map<std::pair<int, int>, ExcelCell> cells; // (row, column)

    const ExcelCell* Cell(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
    std::u16string Text(int row, int column) const {
        const ExcelCell* c = Cell(row, column);
        return c != nullptr && c->text ? *c->text : u"";
    }
};

struct ExcelBook {
    std::u16string name;
    std::vector<ExcelSheet> sheets;
    int activeSheet = 0;
    bool open = true;
};

struct ExcelState {
    std::vector<std::unique_ptr<ExcelBook>> books; // in the order opened
    ExcelBook* activeBook = nullptr;
    // The selection of the active window: its book and sheet, first and last
    // cell; not cells at all (a shape) when selectionIsCells is false.
    ExcelBook* selectionBook = nullptr; // nullptr: the active book
    int selectionSheet = -1;            // -1: that book's active sheet
    int selectionRow = 1, selectionColumn = 1, selectionLastRow = 1, selectionLastColumn = 1;
    bool selectionIsCells = true;

    bool visible = false;
    std::u16string caption = u"Microsoft Excel";
    int sheetsInNewBooks = 1;
    int sheetsInOpenedBooks = 2;
    int activeSheetOfOpenedBooks = 1; // Open leaves the second sheet active

    // "Worksheet.Cells(3:I4,2:I4)", "Range.Value=[7x1]", ...
    std::vector<std::string> log;
    int invokes = 0;
    // The invoke with this 0-based number fails with failResult; with
    // DISP_E_EXCEPTION the EXCEPINFO carries failDescription.
    int failAtInvoke = -1;
    HRESULT failResult = DISP_E_EXCEPTION;
    std::u16string failDescription = u"エラー";
    // Every call fails with this (RPC_E_DISCONNECTED: Excel has gone).
    HRESULT everyCallFails = S_OK;
    // Kill() ends the Excel of every object made so far: their calls fail
    // with RPC_E_DISCONNECTED; objects made afterwards (a new Excel) work.
    int generation = 0;
    int deadBelow = 0;
    void Kill() { deadBelow = ++generation; }
    // Workbooks.Open fails with an exception of this description.
    std::optional<std::u16string> openFails;
    // The local server ends at once (TestQuit).
    bool quit = false;
    // Objects alive now (any reference held by anyone).
    int liveObjects = 0;

    ExcelBook& NewBook(std::u16string name, int sheets);
    // The sheet of book b (0-based index s).
    ExcelSheet& Sheet(std::size_t book, std::size_t sheet) {
        return books.at(book)->sheets.at(sheet);
    }
};

// The cells of sheet as lines "row TAB column TAB written TAB textFormat TAB
// rightAligned TAB text" (flags 0 or 1), in row and column order.
std::u16string DumpCells(const ExcelSheet& sheet);

// Serves application objects from this process to others (COM local
// server) until the last one is released; returns the exit status.
int RunFakeExcelServer(const CLSID& clsid);

// A new application object over state (one reference, the caller's).
IDispatch* NewFakeExcelApplication(std::shared_ptr<ExcelState> state);

// A class factory that makes application objects over state.
IClassFactory* NewFakeExcelFactory(std::shared_ptr<ExcelState> state);

} // namespace sa::test
