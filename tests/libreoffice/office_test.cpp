// The layer against a real LibreOffice that each suite starts with its own
// profile and pipe, and stops again.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "calc_probe.h"
#include "export_fixtures.h"
#include "fake_spreadsheet.h"
#include "libreoffice_host.h"
#include "office_process.h"
#include "page_export.h"
#include "result_grids.h"
#include "spreadsheet_connection.h"
#include "test_office.h"
#include "x11_windows.h"
#include "zombies.h"

namespace sa {
namespace {

using namespace std::chrono_literals;

// The office tests' window is 502 pixels wide; page 4 has one colour of its own.
struct Tables : test::ExportTables {
    Tables() : ExportTables(1, 6, u"円環ソリッド") {}
};

class View : public test::RecordingConnectionView {
public:
    // The tool at the right edge of the test's 1280 x 1024 screen.
    View() : RecordingConnectionView({1280 - 502, 60, 502, 545}) {}
};

// What the export must leave: the same export against the in-memory sheet.
test::FakeOffice Expected(const ExportSource& source, CellPos at) {
    test::FakeOffice office;
    office.selection = at;
    test::FakeApplication app(office);
    test::FakeWorksheet sheet(office);
    WritePage(app, sheet, source);
    return office;
}

// Compares every cell of the region: written texts stay texts, the text
// format and the right alignment exactly where the export put them, every
// other cell untouched (empty, general format, default alignment).
void ExpectSheet(const test::DocRef& doc, int sheet, const test::FakeOffice& expected, int r1,
                 int c1, int r2, int c2) {
    const auto cells = test::ReadCells(doc, sheet, r1, c1, r2, c2);
    int mismatches = 0;
    for (const auto& [pos, real] : cells) {
        const test::FakeCell* want = expected.Cell(pos.first, pos.second);
        const std::u16string text = want != nullptr && want->text ? *want->text : u"";
        const bool textFormat = want != nullptr && want->textFormat;
        const bool right = want != nullptr && want->rightAligned;
        const bool ok = real.text == text && (text.empty() ? real.isEmpty : real.isText) &&
                        (real.format == u"@") == textFormat && real.rightAligned == right;
        if (!ok && ++mismatches <= 5) {
            ADD_FAILURE() << "cell row " << pos.first << " column " << pos.second << ": text \""
                          << std::string(real.text.begin(), real.text.end()) << "\" (text "
                          << real.isText << ", empty " << real.isEmpty << ") format \""
                          << std::string(real.format.begin(), real.format.end()) << "\" right "
                          << real.rightAligned;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// What the user reads is plain Japanese; the office's own detail is kept
// apart, for the standard error stream.
void ExpectPlainTextThenDetail(const SpreadsheetError& e) {
    const std::string what = e.what();
    EXPECT_TRUE(what.ends_with("。")) << what;
    EXPECT_EQ(what.find("com.sun.star"), std::string::npos) << what;
    EXPECT_EQ(what.find("LibreOffice:"), std::string::npos) << what;
    EXPECT_TRUE(e.Detail().starts_with("LibreOffice: com.sun.star.")) << e.Detail();
}

std::string TempFile(const test::TestOffice& office, const std::string& name) {
    return (office.Folder() / name).string();
}

// One office for the suite, started by the connection itself ("新規").
class HeadlessOffice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        office = new test::TestOffice();
        host = MakeLibreOfficeHost(office->Settings()).release();
        connection = new SpreadsheetConnection(*host);
        View view;
        const auto started = std::chrono::steady_clock::now();
        connected = connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"/", view);
        startSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        office->Adopt(host->StartedProcesses());
        bridge = TryConnect(office->Pipe());
    }
    static void TearDownTestSuite() {
        bridge.reset();
        delete connection;
        delete host;
        delete office; // kills the office, removes its profile
    }

    // The document the connection made.
    static test::DocRef Document() {
        const auto docs = test::SpreadsheetDocuments(*bridge);
        return docs.empty() ? test::DocRef() : docs.front();
    }

    static inline test::TestOffice* office = nullptr;
    static inline LibreOfficeHost* host = nullptr;
    static inline SpreadsheetConnection* connection = nullptr;
    static inline std::shared_ptr<OfficeBridge> bridge;
    static inline bool connected = false;
    static inline double startSeconds = 0;
    Tables tables;
};

TEST_F(HeadlessOffice, NewWorkbookStartsAnOfficeWithOneDocument) {
    ASSERT_TRUE(connected);
    ASSERT_TRUE(bridge);
    EXPECT_FALSE(host->StartedProcesses().empty());
    EXPECT_TRUE(connection->application && connection->workbook && connection->worksheet);
    EXPECT_EQ(test::SpreadsheetDocuments(*bridge).size(), 1u);
    std::cout << "office started and connected in " << startSeconds << " s\n";

    // Pressing again adds no second workbook.
    View view;
    EXPECT_TRUE(connection->Connect(ConnectMode::NewWorkbook, std::nullopt, u"/", view));
    EXPECT_EQ(test::SpreadsheetDocuments(*bridge).size(), 1u);
}

TEST_F(HeadlessOffice, EveryPageAtTheSelectedCellAndThroughXlsx) {
    ASSERT_TRUE(connected);
    const test::DocRef doc = Document();
    ASSERT_TRUE(doc.is());
    // Pages side by side, each at its own corner; a cell that page 1 must
    // leave alone (its last caption has no value).
    const struct {
        ResultPage page;
        CellPos at;
    } corners[] = {{ResultPage::KindTotals, {3, 2}},
                   {ResultPage::ByLayer, {1, 5}},
                   {ResultPage::ByGroup, {2, 15}},
                   {ResultPage::ByColour, {1, 25}},
                   {ResultPage::AreaSheet, {4, 35}}};
    test::SetCellText(doc, 0, 9, 3, u"keep");
    for (const auto& [page, at] : corners) {
        test::Select(doc, 0, {ExcelColumnName(at.column) + IntToText(at.row)});
        ExportPage(*connection, tables.Source(page), {});
    }
    test::FakeOffice expected;
    expected.cells[{9, 3}].text = u"keep";
    for (const auto& [page, at] : corners) {
        expected.selection = at;
        test::FakeApplication app(expected);
        test::FakeWorksheet sheet(expected);
        WritePage(app, sheet, tables.Source(page));
    }
    ExpectSheet(doc, 0, expected, 1, 1, 292, 39);
    const auto probe = test::ReadCells(doc, 0, 3, 3, 3, 3).at({3, 3});
    EXPECT_EQ(probe.text, u"0.500 [mm2]");
    EXPECT_TRUE(probe.isText);
    // The area sheet: every row, its formulas as written, the areas
    // right-aligned texts as the other pages' values.
    const auto sheetCells = test::ReadCells(doc, 0, 4, 35, 10, 38);
    EXPECT_EQ(sheetCells.at({4, 35}).text, u"記号");
    EXPECT_EQ(sheetCells.at({7, 37}).text, u"3.000 × 4.500");
    EXPECT_EQ(sheetCells.at({7, 38}).text, u"13.50");
    EXPECT_TRUE(sheetCells.at({7, 38}).isText);
    EXPECT_TRUE(sheetCells.at({7, 38}).rightAligned);
    EXPECT_FALSE(sheetCells.at({7, 37}).rightAligned);
    EXPECT_EQ(sheetCells.at({10, 36}).text, u"合計");
    EXPECT_EQ(sheetCells.at({10, 38}).text, u"14.64");

    const std::string path = TempFile(*office, "pages.xlsx");
    test::SaveAsXlsx(doc, path);
    const test::DocRef reopened = test::LoadDocument(*bridge, path);
    ExpectSheet(reopened, 0, expected, 1, 1, 292, 39);
    test::CloseDocument(reopened);
}

// The table lands where the user selected: on the sheet of the selection,
// not at the same coordinates of the connection's first sheet.
TEST_F(HeadlessOffice, FirstCellOfAMultiRangeSelectionOnAnotherSheet) {
    ASSERT_TRUE(connected);
    const test::DocRef doc = Document();
    test::AddSheet(doc, u"別シート");
    test::Select(doc, 1, {u"AL300:AM301", u"AP310"});
    ExportPage(*connection, tables.Source(ResultPage::KindTotals), {});
    ExpectSheet(doc, 1, Expected(tables.Source(ResultPage::KindTotals), {300, 38}), 298, 37, 316,
                40);
    for (const auto& [pos, cell] : test::ReadCells(doc, 0, 298, 37, 316, 43)) {
        EXPECT_TRUE(cell.isEmpty) << pos.first << "," << pos.second;
    }
    test::Select(doc, 0, {u"A1"});
}

// A second workbook open in the same office, its window in front with a cell
// selected on its second sheet: the table goes there, and the connection's
// own workbook is left as it was.
TEST_F(HeadlessOffice, SelectionInASecondWorkbook) {
    ASSERT_TRUE(connected);
    const test::DocRef first = Document();
    const auto firstBefore = test::ReadCells(first, 0, 1, 1, 30, 14);
    const test::DocRef second = test::NewDocument(*bridge);
    test::AddSheet(second, u"二枚目");
    test::Select(second, 1, {u"D7"});
    test::Activate(second);
    ExportPage(*connection, tables.Source(ResultPage::ByGroup), {});
    ExpectSheet(second, 1, Expected(tables.Source(ResultPage::ByGroup), {7, 4}), 1, 1, 30, 14);
    const auto firstAfter = test::ReadCells(first, 0, 1, 1, 30, 14);
    for (const auto& [pos, cell] : firstBefore) {
        EXPECT_EQ(firstAfter.at(pos).text, cell.text) << pos.first << "," << pos.second;
    }
    test::CloseDocument(second);
    test::Activate(first);
    test::Select(first, 0, {u"A1"});
}

TEST_F(HeadlessOffice, TableOverTheSheetEdgeFailsReadably) {
    ASSERT_TRUE(connected);
    const test::DocRef doc = Document();
    test::Select(doc, 0, {u"A1048500"});
    try {
        ExportPage(*connection, tables.Source(ResultPage::ByLayer), {});
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        ExpectPlainTextThenDetail(e);
        EXPECT_FALSE(e.ConnectionLost());
    }
    test::Select(doc, 0, {u"A1"});
}

TEST_F(HeadlessOffice, OpenFileWritesIntoItsFirstSheet) {
    ASSERT_TRUE(connected);
    // A workbook made and saved by the office, with its second sheet active.
    const std::string source = TempFile(*office, "集計 表.xlsx");
    {
        const test::DocRef made = test::NewDocument(*bridge);
        test::AddSheet(made, u"二枚目");
        test::SetCellText(made, 0, 1, 1, u"既存");
        test::Select(made, 1, {u"B2"});
        test::SaveAsXlsx(made, source);
        test::CloseDocument(made);
    }
    SpreadsheetConnection second(*host);
    View view;
    view.answer = std::u16string(source.begin(), source.end());
    view.answer = FromOUString(OUString::fromUtf8(source.c_str()));
    ASSERT_TRUE(second.Connect(ConnectMode::OpenFile, std::nullopt, u"/", view));
    EXPECT_EQ(view.finished, 1);

    test::DocRef opened;
    for (const auto& d : test::SpreadsheetDocuments(*bridge)) {
        if (test::DocumentUrl(d).find(u".xlsx") != std::u16string::npos) {
            opened = d;
        }
    }
    ASSERT_TRUE(opened.is());
    EXPECT_EQ(test::ActiveSheetIndex(opened), 0);
    test::Select(opened, 0, {u"C5"});
    ExportPage(second, tables.Source(ResultPage::ByGroup), {});
    test::FakeOffice expected = Expected(tables.Source(ResultPage::ByGroup), {5, 3});
    expected.cells[{1, 1}].text = u"既存";
    ExpectSheet(opened, 0, expected, 1, 1, 24, 12);

    const std::string saved = TempFile(*office, "saved.xlsx");
    test::SaveAsXlsx(opened, saved);
    const test::DocRef reopened = test::LoadDocument(*bridge, saved);
    ExpectSheet(reopened, 0, expected, 1, 1, 24, 12);
    test::CloseDocument(reopened);
    test::CloseDocument(opened);
}

TEST_F(HeadlessOffice, MissingFileFailsReadablyAndCanBeRetried) {
    ASSERT_TRUE(connected);
    SpreadsheetConnection third(*host);
    View view;
    view.answer = u"/nonexistent/なし.xlsx";
    try {
        third.Connect(ConnectMode::OpenFile, std::nullopt, u"/", view);
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        // Refused by the loader, or no document came back.
        EXPECT_TRUE(e.UserText() == "ブックを開けませんでした。" ||
                    e.UserText() == "ファイルを開けませんでした。")
            << e.what();
        EXPECT_FALSE(e.Detail().empty());
    }
    EXPECT_EQ(view.finished, 0);
    EXPECT_TRUE(third.HasApplication());
    EXPECT_FALSE(third.workbook);
}

// The office dies while an export runs: the export ends with a readable
// error, and so does the next one, at once.
TEST(KilledOffice, ExportEndsWithAnError) {
    test::TestOffice office;
    const auto host = MakeLibreOfficeHost(office.Settings());
    SpreadsheetConnection connection(*host);
    View view;
    ASSERT_TRUE(connection.Connect(ConnectMode::NewWorkbook, std::nullopt, u"/", view));
    office.Adopt(host->StartedProcesses());
    Tables tables;

    std::thread killer([&] {
        std::this_thread::sleep_for(300ms);
        office.Kill();
    });
    const auto start = std::chrono::steady_clock::now();
    std::string message;
    try {
        // The four pages of totals in turn.
        for (std::size_t k = 0; std::chrono::steady_clock::now() - start < 30s; k = (k + 1) % 4) {
            ExportPage(connection, tables.Source(kResultPages[k]), {});
        }
    } catch (const SpreadsheetError& e) {
        message = e.what();
        ExpectPlainTextThenDetail(e);
    }
    killer.join();
    EXPECT_FALSE(message.empty());
    std::cout << "error after the kill: " << message << "\n";

    const auto again = std::chrono::steady_clock::now();
    EXPECT_THROW(ExportPage(connection, tables.Source(ResultPage::ByLayer), {}), SpreadsheetError);
    EXPECT_LT(std::chrono::steady_clock::now() - again, 5s);
    connection.Release();
}

// An office a user started (with a window, without an acceptor) on a display
// of the test's own.
TEST(RunningOffice, AttachPlacesTheWindowAndExports) {
    test::TestDisplay display(1280, 1024);
    if (!display.Ok()) {
        GTEST_SKIP() << "Xvfb could not be started";
    }
    test::TestOffice office;
    const auto host = MakeLibreOfficeHost(office.Settings(false));
    {
        SpreadsheetConnection connection(*host);
        View view;
        EXPECT_FALSE(connection.Connect(ConnectMode::AttachRunning, std::nullopt, u"/", view));
        EXPECT_EQ(view.messages, (std::vector<std::u16string>{u"エクセルは起動していません|情報"}));
        EXPECT_FALSE(connection.HasApplication());
    }

    office.PrepareProfile();
    office.StartLikeAUser();
    const std::optional<DesktopWindow> window = office.WaitForCalcWindow(*host);
    ASSERT_TRUE(window) << "no Calc window appeared";
    std::cout << "Calc window title: " << WindowTitle(*window) << "\n";

    SpreadsheetConnection connection(*host);
    View view;
    ASSERT_TRUE(connection.Connect(ConnectMode::AttachRunning, std::nullopt, u"/", view));
    office.Adopt(host->StartedProcesses());
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.finished, 1);

    // No window manager here: the work area is the whole screen.
    const auto geometry = WindowGeometryOf(*host->FindMainWindow());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->x, 0);
    EXPECT_EQ(geometry->y, 0);
    EXPECT_EQ(geometry->width, 1280 - 502);
    EXPECT_EQ(geometry->height, 1024);

    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const auto docs = test::SpreadsheetDocuments(*bridge);
    ASSERT_EQ(docs.size(), 1u);
    test::Select(docs[0], 0, {u"B3"});
    Tables tables;
    ExportPage(connection, tables.Source(ResultPage::KindTotals), {});
    ExpectSheet(docs[0], 0, Expected(tables.Source(ResultPage::KindTotals), {3, 2}), 1, 1, 16, 4);
    connection.Release();

    // The helper that passed the accept request on has ended; it is not left
    // behind as a zombie of the tool.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (test::ZombieChildren() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(test::ZombieChildren(), 0);
}

// A property of a window as xprop prints it.
std::string PropertyOf(std::uint64_t window, const char* name) {
    std::string text;
    const std::string command = "xprop -id " + std::to_string(window) + " " + name;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char line[512] = "";
        while (std::fgets(line, sizeof line, out))
            text += line;
        ::pclose(out);
    }
    return text;
}

// Waits (at most timeout) until the window's property holds text.
bool WaitForProperty(std::uint64_t window, const char* name, const char* text,
                     std::chrono::milliseconds timeout) {
    for (auto end = std::chrono::steady_clock::now() + timeout;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
        if (PropertyOf(window, name).find(text) != std::string::npos)
            return true;
    }
    return false;
}

// The frame extents (left, right, top, bottom) openbox put around a window.
std::vector<long> FrameExtentsOf(std::uint64_t window) {
    const std::string command = "xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS";
    std::vector<long> extents;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char line[256] = "";
        if (std::fgets(line, sizeof line, out)) {
            const char* at = std::strchr(line, '=');
            for (char* p = at ? const_cast<char*>(at + 1) : nullptr; p && *p;) {
                char* end = nullptr;
                const long v = std::strtol(p, &end, 10);
                if (end == p)
                    break;
                extents.push_back(v);
                p = end;
                while (*p == ',' || *p == ' ')
                    ++p;
            }
        }
        ::pclose(out);
    }
    return extents;
}

// Under a window manager, a maximised Calc is restored and its frame, title
// bar included, put in the free part of the work area beside the tool (here
// the tool is at its default place at the left: the right part).
TEST(RunningOffice, AttachPlacesTheFrameBesideTheToolUnderAWindowManager) {
    test::TestDisplay display(1280, 1024);
    if (!display.Ok()) {
        GTEST_SKIP() << "Xvfb could not be started";
    }
    const pid_t openbox = SpawnProcess({"openbox", "--sm-disable"});
    test::TestOffice office;
    office.Adopt({openbox});
    const auto host = MakeLibreOfficeHost(office.Settings(false));
    office.PrepareProfile();
    office.StartLikeAUser();
    const std::optional<DesktopWindow> window = office.WaitForCalcWindow(*host);
    ASSERT_TRUE(window) << "no Calc window appeared";
    // Openbox has framed it; then it is maximised (a first start of Calc may
    // be maximised already).
    ASSERT_TRUE(WaitForProperty(*window, "_NET_FRAME_EXTENTS", " = ", 10s));
    std::system(("xdotool windowstate --add MAXIMIZED_VERT,MAXIMIZED_HORZ " +
                 std::to_string(*window) + " >/dev/null 2>&1")
                    .c_str());
    ASSERT_TRUE(WaitForProperty(*window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ", 10s));

    SpreadsheetConnection connection(*host);
    test::RecordingConnectionView view({50, 50, 502, 545});
    ASSERT_TRUE(connection.Connect(ConnectMode::AttachRunning, std::nullopt, u"/", view));
    office.Adopt(host->StartedProcesses());
    const std::vector<long> e = FrameExtentsOf(*window);
    ASSERT_EQ(e.size(), 4u) << "openbox put no frame around the window";
    EXPECT_GT(e[2], 0) << "no title bar";
    std::optional<WindowGeometry> g;
    const DesktopRect want{552, 0, 728, 1024};
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
        g = WindowGeometryOf(*window);
        if (g && g->x - e[0] == want.left && g->y - e[2] == want.top)
            break;
    }
    ASSERT_TRUE(g);
    EXPECT_FALSE(WaitForProperty(*window, "_NET_WM_STATE", "MAXIMIZED", 0ms)) << "still maximised";
    std::cout << "extents " << e[0] << " " << e[1] << " " << e[2] << " " << e[3] << "; client "
              << g->x << "," << g->y << " " << g->width << "x" << g->height << "\n";
    EXPECT_EQ(g->x - e[0], want.left);
    EXPECT_EQ(g->y - e[2], want.top);
    EXPECT_EQ(g->width + e[0] + e[1], want.width);
    EXPECT_EQ(g->height + e[2] + e[3], want.height);
    connection.Release();
}

// The frame of a window (client geometry plus openbox's extents), once it
// stands at want's top-left or after a few seconds.
DesktopRect FrameWhenAt(std::uint64_t window, const DesktopRect& want) {
    DesktopRect frame;
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms)) {
        const std::vector<long> e = FrameExtentsOf(window);
        const auto g = WindowGeometryOf(window);
        if (e.size() != 4 || !g)
            continue;
        frame = {static_cast<std::int32_t>(g->x - e[0]), static_cast<std::int32_t>(g->y - e[2]),
                 static_cast<std::int32_t>(g->width + e[0] + e[1]),
                 static_cast<std::int32_t>(g->height + e[2] + e[3])};
        if (frame.left == want.left && frame.top == want.top)
            break;
    }
    return frame;
}

std::ostream& operator<<(std::ostream& out, const DesktopRect& r) {
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

// "新規でEXCEL起動" and "ファイル選択をしてEXCEL起動" put the new or opened
// document's frame where attaching puts it: beside the tool (at the left
// here, so the right part of the work area), never over it. One office for
// both ways, started by the connection as the user's click starts it.
TEST(StartedOffice, NewAndOpenedWorkbooksAreFramedBesideTheTool) {
    test::TestDisplay display(1280, 1024);
    if (!display.Ok()) {
        GTEST_SKIP() << "Xvfb could not be started";
    }
    const pid_t openbox = SpawnProcess({"openbox", "--sm-disable"});
    test::TestOffice office;
    office.Adopt({openbox});
    const auto host = MakeLibreOfficeHost(office.Settings(false));
    const DesktopRect want{552, 0, 728, 1024};

    SpreadsheetConnection made(*host);
    test::RecordingConnectionView view({50, 50, 502, 545});
    ASSERT_TRUE(made.Connect(ConnectMode::NewWorkbook, std::nullopt, u"/", view));
    office.Adopt(host->StartedProcesses());
    const std::optional<DesktopWindow> newWindow = host->FindMainWindow();
    ASSERT_TRUE(newWindow) << "no Calc window";
    const std::string newTitle = WindowTitle(*newWindow);
    const DesktopRect newFrame = FrameWhenAt(*newWindow, want);
    std::cout << "new: \"" << newTitle << "\" frame " << newFrame << "\n";
    EXPECT_EQ(newFrame, want) << newTitle;

    // A workbook the office saved, opened the second way.
    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const std::string path = TempFile(office, "置き場所.xlsx");
    {
        const test::DocRef doc = test::NewDocument(*bridge);
        test::SaveAsXlsx(doc, path);
        test::CloseDocument(doc);
    }
    SpreadsheetConnection opened(*host);
    view.answer = FromOUString(OUString::fromUtf8(path.c_str()));
    ASSERT_TRUE(opened.Connect(ConnectMode::OpenFile, std::nullopt, u"/", view));
    const std::optional<DesktopWindow> openWindow = host->FindMainWindow();
    ASSERT_TRUE(openWindow) << "no Calc window";
    const std::string openTitle = WindowTitle(*openWindow);
    EXPECT_NE(openTitle.find("置き場所"), std::string::npos) << openTitle;
    const DesktopRect openFrame = FrameWhenAt(*openWindow, want);
    std::cout << "opened: \"" << openTitle << "\" frame " << openFrame << "\n";
    EXPECT_EQ(openFrame, want) << openTitle;
    made.Release();
    opened.Release();
}

} // namespace
} // namespace sa
