// The Excel binding against the stand-in automation object: the calls and
// arguments of every connection mode, the cells of every exported page, and
// the failures, all through real COM activation.

#include <gtest/gtest.h>

#include <algorithm>

#include "com_fixture.h"
#include "connection_parts.h"
#include "fake_spreadsheet.h"
#include "page_export.h"
#include "result_grids.h"
#include "spreadsheet_connection.h"

namespace sa {
namespace {

using test::ExcelSheet;
using test::ExcelState;
using test::Tables;
using test::View;

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Only the first byte is tested for Japanese: in UTF-8 a non-ASCII character starts with a byte of
// 0x80 or more. The cast matters where char is signed, since such a byte would compare as
// negative. An empty line does not pass.
bool IsPlainText(const std::string& line) {
    // Japanese (not ASCII) and free of codes.
    return !line.empty() && static_cast<unsigned char>(line[0]) >= 0x80 &&
           line.find("0x") == std::string::npos;
}

// An Excel main window (class XLMAIN) of this process, when Wine can make
// windows here.
class XlMainWindow {
public:
    // Creation can fail without a display, which leaves window null; tests check that and skip.
    // The window is made without WS_VISIBLE, so a later check that it is visible shows that the
    // code under test displayed it.
    XlMainWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"XLMAIN";
        RegisterClassW(&wc);
        window = CreateWindowExW(0, L"XLMAIN", L"Microsoft Excel - 売上.xlsx", WS_OVERLAPPEDWINDOW,
                                 120, 80, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    }
    // The window goes before its class, because a class cannot be unregistered while a window of
    // it exists. Unregistering lets the next test register XLMAIN afresh.
    ~XlMainWindow() {
        if (window != nullptr) {
            DestroyWindow(window);
        }
        UnregisterClassW(L"XLMAIN", GetModuleHandleW(nullptr));
    }
    HWND window = nullptr;
};

// Gives every test a connection built on the base fixture's host, with state as the record of what
// Excel was asked to do and view as the tool's side of the dialogue. Tests drive the connection,
// then compare the call log, the cells or the view's counters.
class ExcelComHost : public test::ComTest {
protected:
    void SetUp() override {
        test::ComTest::SetUp();
        // The base SetUp must run first, as host is dereferenced here.
        connection = std::make_unique<SpreadsheetConnection>(*host);
    }
    void TearDown() override {
        // The connection was built on host, so it is dropped before the base fixture takes its own
        // parts down.
        connection.reset();
        test::ComTest::TearDown();
    }

    // A failed ASSERT here leaves only this helper, not the calling test. Exceptions from the
    // connection pass through, which the failure tests rely on.
    void Connect(ConnectMode mode) {
        ASSERT_TRUE(connection->Connect(mode, std::nullopt, u"C:\\tool\\", view));
    }
    // start is a log size taken earlier; it must not exceed the present size, so the log may not
    // be cleared in between.
    std::vector<std::string> LogSince(std::size_t start) const {
        return {state->log.begin() + static_cast<std::ptrdiff_t>(start), state->log.end()};
    }

    std::unique_ptr<SpreadsheetConnection> connection;
    View view;
    Tables tables;
};

TEST_F(ExcelComHost, NewWorkbookStartsExcelThroughTheProgId) {
    // The order matters: the workbook and its first sheet are obtained before Excel is made
    // visible. -1 is VARIANT_TRUE, the value COM uses for true.
    Connect(ConnectMode::NewWorkbook);
    // Hwnd: its window, to be put beside the tool (none here).
    EXPECT_EQ(state->log,
              (std::vector<std::string>{"create", "Application.Workbooks()", "Workbooks.Add()",
                                        "Workbook.Worksheets(1:I4)", "Application.Visible=-1:BOOL",
                                        "Application.Hwnd()"}));
    EXPECT_TRUE(state->visible);
    ASSERT_EQ(state->books.size(), 1u);
    EXPECT_EQ(view.finished, 1);
    EXPECT_TRUE(connection->application->Alive());
}

TEST_F(ExcelComHost, OpenFileOpensThePathAndActivatesTheFirstSheet) {
    // The view returns this as the chosen file, in place of a real dialog.
    view.answer = u"C:\\図面\\集計.xlsx";
    ASSERT_TRUE(connection->Connect(ConnectMode::OpenFile, std::nullopt, u"C:\\", view));
    EXPECT_EQ(state->log,
              (std::vector<std::string>{"create", "Application.Workbooks()",
                                        "Workbooks.Open(\"C:\\図面\\集計.xlsx\")",
                                        "Workbook.Worksheets(1:I4)", "Application.Visible=-1:BOOL",
                                        "Worksheet.Activate()", "Application.Hwnd()"}));
    ASSERT_EQ(state->books.size(), 1u);
    EXPECT_EQ(state->books[0]->name, u"集計.xlsx");
    // activeSheet counts from 0 while Worksheets counts from 1, so Worksheets(1) is sheet 0 here.
    EXPECT_EQ(state->books[0]->activeSheet, 0); // it opened on its second sheet
}

TEST_F(ExcelComHost, OpenFileRetryClosesTheWorkbookOfTheFailedAttempt) {
    view.answer = u"C:\\a.xlsx";
    // Calls count from 0: Workbooks is 0, Open is 1 and Worksheets(1) is 2. The file is therefore
    // already open when the attempt fails.
    state->failAtInvoke = 2; // Worksheets(1)
    EXPECT_THROW(Connect(ConnectMode::OpenFile), SpreadsheetError);
    // The connection keeps the workbook of the failed attempt, since the retry needs it to close
    // that file.
    ASSERT_TRUE(connection->workbook);
    const std::size_t start = state->log.size();
    view.answer = u"C:\\b.xlsx";
    Connect(ConnectMode::OpenFile);
    // No "create" appears: the retry goes on with the same Excel. The old workbook is closed
    // before the next one is opened, so failed attempts do not pile up open files.
    EXPECT_EQ(LogSince(start),
              (std::vector<std::string>{"Application.Visible()", // still alive?
                                        "Application.Visible()", // still, after the dialog?
                                        "Application.Caption()", "Workbook.Close()",
                                        "Application.Workbooks()", "Workbooks.Open(\"C:\\b.xlsx\")",
                                        "Workbook.Worksheets(1:I4)", "Application.Visible=-1:BOOL",
                                        "Worksheet.Activate()", "Application.Hwnd()"}));
    EXPECT_FALSE(state->books[0]->open);
    EXPECT_TRUE(state->books[1]->open);
}

TEST_F(ExcelComHost, OpenFailureShowsExcelsReason) {
    view.answer = u"C:\\壊れた.xlsx";
    state->openFails = u"'壊れた.xlsx' のファイル形式または拡張子が正しくありません。";
    try {
        Connect(ConnectMode::OpenFile);
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.UserText(), "ブックを開けませんでした。");
        // The detail has to name the member, the general COM code, Excel's own code and its
        // description, while UserText holds just the plain sentence.
        EXPECT_NE(e.Detail().find("Workbooks.Open"), std::string::npos) << e.Detail();
        EXPECT_NE(e.Detail().find("0x80020009"), std::string::npos) << e.Detail();
        EXPECT_NE(e.Detail().find("0x800A03EC"), std::string::npos) << e.Detail();
        EXPECT_NE(e.Detail().find("ファイル形式または拡張子が正しくありません"), std::string::npos)
            << e.Detail();
        // Excel's codes and words stay out of the message box.
        EXPECT_EQ(std::string(e.what()), "ブックを開けませんでした。");
        EXPECT_FALSE(e.ConnectionLost());
    }
    // finished counts completed connections, so a failed one must leave it at 0.
    EXPECT_EQ(view.finished, 0);
}

TEST_F(ExcelComHost, AttachTakesTheRunningObjectAndPlacesItsWindow) {
    // The window must exist before connecting: attaching looks for an Excel main window first and
    // gives up without one.
    XlMainWindow excelWindow;
    if (excelWindow.window == nullptr) {
        GTEST_SKIP() << "Wine cannot create windows without a display here";
    }
    StartRunningExcel();
    Connect(ConnectMode::AttachRunning);
    // The registered object, not a new one; its first sheet made active.
    EXPECT_EQ(state->log,
              (std::vector<std::string>{"Application.ActiveWorkbook()", "Workbook.Worksheets(1:I4)",
                                        "Application.Visible=-1:BOOL", "Worksheet.Activate()"}));
    EXPECT_EQ(state->books[0]->activeSheet, 0);
    RECT area{};
    // The work area is the primary screen without the taskbar, in the same screen coordinates that
    // GetWindowRect returns.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    RECT placed{};
    GetWindowRect(excelWindow.window, &placed);
    EXPECT_EQ(placed.left, area.left);
    EXPECT_EQ(placed.top, area.top);
    // The view's 506 pixels stay free on the right: a work area from 0 to 1920 gives Excel a width
    // of 1414.
    EXPECT_EQ(placed.right - placed.left, area.right - 506);
    EXPECT_EQ(placed.bottom - placed.top, area.bottom - area.top);
    EXPECT_TRUE(IsWindowVisible(excelWindow.window));
    EXPECT_EQ(view.finished, 1);
}

// "新規でEXCEL起動" and "ファイル選択をしてEXCEL起動" put Excel's window beside
// the tool as attaching does (left of it: the tool is at the right).
TEST_F(ExcelComHost, NewAndOpenedWorkbooksPlaceExcelsWindowBesideTheTool) {
    XlMainWindow excelWindow;
    if (excelWindow.window == nullptr) {
        GTEST_SKIP() << "Wine cannot create windows without a display here";
    }
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    for (const ConnectMode mode : {ConnectMode::NewWorkbook, ConnectMode::OpenFile}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Maximizing in every pass matters, since the first pass leaves the window restored. A
        // maximized window has to be restored before it can take a place beside the tool, which
        // IsZoomed checks below.
        ShowWindow(excelWindow.window, SW_MAXIMIZE);
        // A connection of its own for each mode, so that the second pass does not carry on with
        // the application and workbook of the first.
        SpreadsheetConnection placing(*host);
        view.answer = u"C:\\a.xlsx";
        ASSERT_TRUE(placing.Connect(mode, std::nullopt, u"C:\\", view));
        RECT placed{};
        GetWindowRect(excelWindow.window, &placed);
        EXPECT_FALSE(IsZoomed(excelWindow.window));
        EXPECT_EQ(placed.left, area.left);
        EXPECT_EQ(placed.top, area.top);
        EXPECT_EQ(placed.right - placed.left, area.right - 506 - area.left);
        EXPECT_EQ(placed.bottom - placed.top, area.bottom - area.top);
        EXPECT_TRUE(IsWindowVisible(excelWindow.window));
    }
}

// Lets the window system settle (focus changes arrive as messages).
void Pump() {
    // One pass over the queue would not do, as focus messages may arrive a little later. The loop
    // keeps looking for 300 ms and sleeps between passes to avoid a busy wait.
    const ULONGLONG until = GetTickCount64() + 300;
    while (GetTickCount64() < until) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// A retry of "ファイル選択をしてEXCEL起動" raises the window titled as Excel's
// caption, without moving it; another title raises nothing.
TEST_F(ExcelComHost, RaiseWindowTitledRaisesOnlyThatWindow) {
    XlMainWindow excelWindow;
    if (excelWindow.window == nullptr) {
        GTEST_SKIP() << "Wine cannot create windows without a display here";
    }
    ShowWindow(excelWindow.window, SW_SHOW);
    // A second window in front makes the raise observable. STATIC is a class that Windows
    // provides, so nothing needs registering.
    const HWND front = CreateWindowExW(0, L"STATIC", L"前面", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200,
                                       150, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(front, nullptr);
    SetForegroundWindow(front);
    Pump();
    RECT before{};
    GetWindowRect(excelWindow.window, &before);

    // The window exists and has the right class, but its title names another workbook. The
    // foreground must not change, which shows that the title decides.
    host->RaiseWindowTitled(u"Microsoft Excel - 別.xlsx");
    Pump();
    EXPECT_EQ(GetForegroundWindow(), front);
    host->RaiseWindowTitled(u"Microsoft Excel - 売上.xlsx");
    Pump();
    EXPECT_EQ(GetForegroundWindow(), excelWindow.window);
    RECT after{};
    GetWindowRect(excelWindow.window, &after);
    // Raising only changes the stacking order and focus; the place the user gave the window has to
    // survive.
    EXPECT_TRUE(EqualRect(&before, &after));
    DestroyWindow(front);
}

TEST_F(ExcelComHost, AttachWithoutExcelWindowSaysSo) {
    EXPECT_FALSE(host->FindMainWindow().has_value());
    // Having no Excel to attach to is an ordinary answer and not an error: Connect tells the user
    // through the view and returns false instead of throwing. The empty log shows that no
    // automation call was made.
    EXPECT_FALSE(connection->Connect(ConnectMode::AttachRunning, std::nullopt, u"", view));
    EXPECT_EQ(view.messages, (std::vector<std::u16string>{u"エクセルは起動していません|情報"}));
    EXPECT_TRUE(state->log.empty());
}

TEST_F(ExcelComHost, NothingInTheRunningObjectTable) {
    try {
        // The host is called directly because Connect would already stop at the missing window and
        // never get as far as this lookup.
        host->RunningApplication();
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(IsPlainText(e.UserText())) << e.what();
        EXPECT_NE(e.Detail().find("GetActiveObject(SolidArea.TestExcel)"), std::string::npos);
        EXPECT_NE(e.Detail().find("0x800401E3"), std::string::npos)
            << e.Detail(); // MK_E_UNAVAILABLE
    }
}

TEST_F(ExcelComHost, NoExcelInstalled) {
    // The ProgID is not registered, so the lookup of its class fails before any object can be
    // created. The host is made outside the loop so that it outlives the connections built on it.
    const auto missing = MakeExcelComHost({u"SolidArea.NoSuchExcel"});
    for (const ConnectMode mode : {ConnectMode::NewWorkbook, ConnectMode::OpenFile}) {
        SpreadsheetConnection none(*missing);
        view.answer = u"C:\\a.xlsx";
        try {
            none.Connect(mode, std::nullopt, u"C:\\", view);
            FAIL() << "no error";
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(FirstLine(e.what()), e.UserText());
            EXPECT_NE(e.UserText().find("エクセルが見つかりません"), std::string::npos);
            EXPECT_NE(e.Detail().find("CLSIDFromProgID(SolidArea.NoSuchExcel)"), std::string::npos);
            // CO_E_CLASSSTRING, the code for a ProgID that cannot be resolved to a class.
            EXPECT_NE(e.Detail().find("0x800401F3"), std::string::npos) << e.Detail();
        }
        // After the failure the connection must not claim an application, or a retry would try to
        // go on with one that never started.
        EXPECT_FALSE(none.HasApplication());
    }
    EXPECT_EQ(view.finished, 0);
}

TEST_F(ExcelComHost, RetryAfterExcelWentAwayStartsANewOne) {
    Connect(ConnectMode::NewWorkbook);
    // The connection still holds its references to the dead application, so the next Connect has
    // to notice this by itself and start over.
    state->Kill();
    EXPECT_FALSE(connection->application->Alive());
    Connect(ConnectMode::NewWorkbook);
    // The log runs on through both connections, so two entries mean one start for each.
    EXPECT_EQ(std::count(state->log.begin(), state->log.end(), "create"), 2);
    EXPECT_EQ(state->books.size(), 2u);
    EXPECT_TRUE(connection->application->Alive());
}

// Which failures mean that Excel is gone.
TEST_F(ExcelComHost, AliveAndLostConnection) {
    // The first four codes say that the object or its server no longer exists. The others come
    // from an Excel that is still there: RPC_E_CALL_REJECTED, for example, is what a busy server
    // answers. Taking that for a lost connection would abandon a running Excel.
    struct Case {
        HRESULT result;
        bool lost;
    } cases[] = {
        {RPC_E_DISCONNECTED, true},
        {CO_E_OBJNOTCONNECTED, true},
        {HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), true},
        {RPC_E_SERVER_DIED, true},
        {DISP_E_EXCEPTION, false},
        {E_FAIL, false},
        {RPC_E_CALL_REJECTED, false},
    };
    Connect(ConnectMode::NewWorkbook);
    for (const Case& c : cases) {
        // From here every call fails, the one made by Alive() too. Alive() must still return true
        // for codes such as E_FAIL, as an answer with an error is still an answer.
        state->everyCallFails = c.result;
        EXPECT_EQ(connection->application->Alive(), !c.lost) << std::hex << c.result;
        try {
            WritePage(*connection->application, *connection->worksheet,
                      tables.Source(ResultPage::KindTotals));
            ADD_FAILURE() << "no error";
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(e.ConnectionLost(), c.lost) << e.what();
            EXPECT_TRUE(IsPlainText(e.UserText())) << e.what();
            // Both sides are booleans: the text must open with the lost-connection sentence
            // exactly when the code means a loss.
            EXPECT_EQ(e.UserText().find("エクセルとの接続が切れました") == 0, c.lost) << e.what();
        }
    }
    // Turns the failures off again before the fixture is taken down.
    state->everyCallFails = S_OK;
}

// The export's cells equal those of the cell-by-cell order (the in-memory
// double's default members) on every page, away from A1 too, over cells
// that were there before; and each page takes a few calls, not one per cell.
TEST_F(ExcelComHost, EveryPageLeavesTheCellsOfTheCellByCellOrder) {
    Connect(ConnectMode::NewWorkbook);
    for (const ResultPage page : kResultPages) {
        for (const CellPos at : {CellPos{1, 1}, CellPos{5, 3}}) {
            ExcelSheet& sheet = state->Sheet(0, 0);
            // The workbook is reused for all pages and positions, so cells left by the previous
            // pass would spoil the comparison.
            sheet.cells.clear();
            test::FakeOffice reference;
            reference.selection = at;
            // Both sides start with the same two old texts, one at the start cell and one eight
            // rows down and a column to the right. On the KindTotals page from B3 the second is
            // C11: inside the formatted block B3:C15 but below the last text in row 9, so it gets
            // the format and keeps its old text.
            for (const auto& [r, c] : {std::pair{at.row, at.column}, {at.row + 8, at.column + 1}}) {
                sheet.cells[{r, c}].text = u"前から";
                reference.cells[{r, c}].text = u"前から";
            }
            // Setting first and last alike makes the selection a single cell.
            state->selectionRow = state->selectionLastRow = at.row;
            state->selectionColumn = state->selectionLastColumn = at.column;
            const ExportSource source = tables.Source(page);
            const int before = state->invokes;
            ExportPage(*connection, source, {});
            const int calls = state->invokes - before;

            test::CellByCellExport(reference, source);

            // Equal sizes are checked first because the loop walks only the reference cells.
            // Together the two checks prove that the export left no additional cell.
            ASSERT_EQ(sheet.cells.size(), reference.cells.size()) << "page " << PageNumber(page);
            for (const auto& [pos, cell] : reference.cells) {
                const test::ExcelCell* got = sheet.Cell(pos.first, pos.second);
                ASSERT_NE(got, nullptr) << pos.first << "," << pos.second;
                EXPECT_EQ(got->text, cell.text)
                    << "page " << PageNumber(page) << " cell " << pos.first << "," << pos.second;
                EXPECT_EQ(got->textFormat, cell.textFormat) << pos.first << "," << pos.second;
                EXPECT_EQ(got->rightAligned, cell.rightAligned) << pos.first << "," << pos.second;
            }
            // Each call crosses into another object, so the number of calls decides the speed.
            // LayerGrid alone spans 8 x 290 = 2320 cells; writing them one at a time would go far
            // beyond this limit.
            EXPECT_LT(calls, 40) << "page " << PageNumber(page);
        }
    }
}

TEST_F(ExcelComHost, ExportCallsInOrder) {
    Connect(ConnectMode::NewWorkbook);
    // Row 3, column 2 is B3, the corner from which the ranges below are counted.
    state->selectionRow = state->selectionLastRow = 3;
    state->selectionColumn = state->selectionLastColumn = 2;
    const std::size_t start = state->log.size();
    ExportPage(*connection, tables.Source(ResultPage::KindTotals), {});
    // The text format "@" is set before any value, since Excel would otherwise turn number-like
    // text into numbers and drop trailing zeros. -4152 is xlRight. The values go in two blocks,
    // C3:C6 and C8:C9, because row 7 has none and its cell must not be overwritten.
    EXPECT_EQ(LogSince(start), (std::vector<std::string>{
                                   "Application.Selection()",
                                   "Range.Cells(1:I4)",
                                   "Range.Row()",
                                   "Range.Column()",
                                   "Application.Selection()",
                                   "Range.Worksheet()",
                                   "Worksheet.Range(\"B3\",\"C15\")",
                                   "Range.NumberFormatLocal=\"@\"",
                                   "Worksheet.Range(\"C3\",\"C9\")",
                                   "Range.HorizontalAlignment=-4152:I4",
                                   "Worksheet.Range(\"B3\",\"B9\")",
                                   "Range.Value=[7x1]",
                                   "Worksheet.Range(\"C3\",\"C6\")",
                                   "Range.Value=[4x1]",
                                   "Worksheet.Range(\"C8\",\"C9\")",
                                   "Range.Value=[2x1]",
                               }));
    const ExcelSheet& sheet = state->Sheet(0, 0);
    EXPECT_EQ(sheet.Text(3, 2), u"三角形ソリッド");
    // The second kind has index 1: its row is 3 + 1 = 4 and its value 1.500.
    EXPECT_EQ(sheet.Text(4, 3), u"1.500 [mm2]");
    // The cell exists because formatting reached it, but no text was ever written to it.
    EXPECT_FALSE(sheet.Cell(7, 3)->text.has_value());
}

// The table goes where the user selected: another sheet, another workbook.
TEST_F(ExcelComHost, ExportWritesIntoTheSheetHoldingTheSelection) {
    Connect(ConnectMode::NewWorkbook);
    ExcelState& s = *state;
    // The connection's own worksheet stays sheet 0 of book 0. The selection now lies in sheet 2,
    // the third sheet of the new book 1, and the export has to follow the selection.
    s.NewBook(u"別.xlsx", 3);
    s.selectionSheet = 2;
    s.selectionRow = s.selectionLastRow = 4;
    s.selectionColumn = s.selectionLastColumn = 2;
    ExportPage(*connection, tables.Source(ResultPage::ByGroup), {});
    EXPECT_TRUE(s.Sheet(0, 0).cells.empty());
    // The table starts at row 4, column 2. Its heading row therefore has the name heading in
    // column 3, and the first group follows in row 5.
    EXPECT_EQ(s.Sheet(1, 2).Text(4, 3), u"名前");
    EXPECT_EQ(s.Sheet(1, 2).Text(5, 2), u"[0]");
}

TEST_F(ExcelComHost, SelectionOfSeveralCellsUsesItsFirst) {
    Connect(ConnectMode::NewWorkbook);
    // The selection spans rows 6 to 20 and columns 4 to 9. Only its first cell, D6, counts; its
    // size neither limits nor repeats the table.
    state->selectionRow = 6;
    state->selectionColumn = 4;
    state->selectionLastRow = 20;
    state->selectionLastColumn = 9;
    ExportPage(*connection, tables.Source(ResultPage::KindTotals), {});
    EXPECT_EQ(state->Sheet(0, 0).Text(6, 4), u"三角形ソリッド");
}

TEST_F(ExcelComHost, SelectionThatIsNoCellsWritesNothing) {
    Connect(ConnectMode::NewWorkbook);
    // Stands for a selection such as a chart or a shape, an object that has no Cells member.
    state->selectionIsCells = false;
    try {
        ExportPage(*connection, tables.Source(ResultPage::ByLayer), {});
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.UserText(), "エクセルで選択しているセルを読めませんでした。"
                                "セルを選んでから、もう一度お試しください。");
        EXPECT_NE(e.Detail().find("Selection.Cells"), std::string::npos) << e.Detail();
        EXPECT_NE(e.Detail().find("0x80020006"), std::string::npos) << e.Detail(); // unknown name
    }
    // The position is read before anything is written, so this failure cannot leave half a table
    // behind.
    EXPECT_TRUE(state->Sheet(0, 0).cells.empty());
}

// Every call of an export can fail (here with Excel's exception, as on a
// protected sheet): the error names the step in Japanese first, then the
// member, the codes and Excel's description; the cells written before stay.
TEST_F(ExcelComHost, FailureAtAnyCallOfAnExport) {
    Connect(ConnectMode::NewWorkbook);
    state->failDescription = u"変更しようとしているセルは保護されたシートにあります。";
    const int start = state->invokes;
    // A run without failures counts the calls. The loop then repeats the same export and lets call
    // 0, 1, 2 and so on fail in turn, so a call added to the export later is covered without
    // changing the test.
    ExportPage(*connection, tables.Source(ResultPage::ByColour), {});
    const int calls = state->invokes - start;
    for (int n = 0; n < calls; ++n) {
        state->Sheet(0, 0).cells.clear();
        // The counter keeps running across the exports, so the index is relative to now: with 50
        // calls made and n = 3, call 53 fails.
        state->failAtInvoke = state->invokes + n;
        std::vector<std::u16string> status;
        try {
            ExportPage(*connection, tables.Source(ResultPage::ByColour),
                       [&](const std::u16string& s) { status.push_back(s); });
            ADD_FAILURE() << "no error at call " << n;
        } catch (const SpreadsheetError& e) {
            EXPECT_TRUE(IsPlainText(e.UserText())) << e.what();
            EXPECT_NE(e.Detail().find("0x80020009"), std::string::npos) << e.Detail();
            EXPECT_NE(e.Detail().find("保護されたシート"), std::string::npos) << e.Detail();
            // Excel's codes and words stay out of the message box.
            EXPECT_EQ(std::string(e.what()), e.UserText());
            EXPECT_EQ(e.UserText().find("保護されたシート"), std::string::npos) << e.what();
            EXPECT_FALSE(e.ConnectionLost());
        }
        // The status text arrives exactly once even when call 0 fails, so it is sent before Excel
        // is first asked for anything.
        EXPECT_EQ(status, (std::vector<std::u16string>{kExportStatusText}));
        if (n == calls - 1) {
            // Failed at the block of texts: format and alignment were set.
            const ExcelSheet& sheet = state->Sheet(0, 0);
            EXPECT_TRUE(sheet.Cell(268, 8)->textFormat);
            EXPECT_TRUE(sheet.Cell(268, 8)->rightAligned);
            EXPECT_FALSE(sheet.Cell(268, 8)->text.has_value());
        }
    }
    // Calls count up from 0, so -1 matches none of them.
    state->failAtInvoke = -1;
}

TEST_F(ExcelComHost, WorkbookClosedByTheUserIsALostConnection) {
    Connect(ConnectMode::NewWorkbook);
    // Excel itself goes on running here; only the workbook is gone. The sheet then answers with
    // RPC_E_DISCONNECTED (0x80010108), and that is reported as a lost connection just as if Excel
    // had ended.
    state->books[0]->open = false;
    try {
        connection->worksheet->Activate();
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(e.ConnectionLost());
        EXPECT_NE(e.Detail().find("0x80010108"), std::string::npos) << e.Detail();
    }
}

} // namespace
} // namespace sa
