/*
 * Runs SpreadsheetConnection::Connect in its modes (new workbook, open file, attach to a running
 * application) against a fake office that logs each step as a short string and a fake view that
 * records what the user would see. The retry tests assign the connection's application and
 * workbook beforehand, as an attempt that stopped half way would leave them, then clear the log so
 * that it holds just the steps of the retry. Logs are mostly compared whole, so a changed order
 * fails as surely as a missing step. The last test checks SpreadsheetFrameBesideTool alone, as
 * rectangle arithmetic.
 */
#include "spreadsheet_connection.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "codepage.h"
#include "fake_spreadsheet.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

using test::FakeHost;
using test::FakeOffice;

// Stands in for the tool's window: the dialog returns at once with a prepared answer, and what
// Connect passes in is kept for the test to compare.
class FakeView : public ConnectionView {
public:
    std::optional<std::u16string> ChooseWorkbookFile(const std::u16string& folder,
                                                     const std::u16string& fileName,
                                                     const std::u16string& filter) override {
        dialogFilter = filter;
        dialogFolder = folder;
        dialogFile = fileName;
        ++dialogs;
        return answer;
    }
    void ShowChosenWorkbook(const std::u16string& path) override { shown = path; }
    void ShowInformation(const std::u16string& text, const std::u16string& title) override {
        messages.push_back(text + u"|" + title);
    }
    // Left, top, width, height. These numbers come back in the logs as "700,40 506x545", so
    // changing them means changing the expected "place" entries too.
    DesktopRect ToolWindowFrame() override { return {700, 40, 506, 545}; }
    void SetConnected(bool connected) override {
        EXPECT_TRUE(connected) << "only the window drops a connection";
        ++finished;
    }

    // Left empty, the dialog counts as cancelled and Connect returns false in OpenFile mode.
    std::optional<std::u16string> answer;
    std::u16string dialogFilter, dialogFolder, dialogFile, shown;
    std::vector<std::u16string> messages;
    int dialogs = 0;
    // A count and not a flag, so that expecting 1 also catches a connection reported twice.
    int finished = 0;
};

class Connection : public ::testing::Test {
protected:
    // The fixed folder plays the program's own folder, which the dialog tests expect back when the
    // last path gives no usable one.
    bool Connect(ConnectMode mode, const std::optional<std::u16string>& chosen = std::nullopt) {
        return connection.Connect(mode, chosen, u"/opt/tool/", view);
    }

    // The order of these members matters: the host refers to the office and the connection to the
    // host, so each must be built before, and destroyed after, the one that uses it.
    FakeOffice office;
    FakeHost host{office};
    SpreadsheetConnection connection{host};
    FakeView view;
};

TEST_F(Connection, NewWorkbook) {
    EXPECT_TRUE(Connect(ConnectMode::NewWorkbook));
    // Its window goes beside the tool, as when attaching.
    EXPECT_EQ(office.log, (std::vector<std::string>{"create app", "add", "first sheet", "visible",
                                                    "place 9 700,40 506x545"}));
    EXPECT_TRUE(office.visible);
    EXPECT_TRUE(connection.application && connection.workbook && connection.worksheet);
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, NewWorkbookRetryKeepsTheApplicationAndAddsNothing) {
    // Failed at "visible": everything was assigned.
    connection.application = host.CreateApplication();
    connection.workbook = connection.application->AddWorkbook();
    connection.worksheet = connection.workbook->FirstWorksheet();
    office.log.clear();
    EXPECT_TRUE(Connect(ConnectMode::NewWorkbook));
    EXPECT_EQ(office.log, (std::vector<std::string>{"place 9 700,40 506x545"}));
    // Clearing the log does not reset this counter: the 1 is the workbook added in the setup
    // above, and a second one from the retry would make it 2.
    EXPECT_EQ(office.workbooksAdded, 1);
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, NewWorkbookRetryAddsTheWorkbookAFailedAttemptLeftOut) {
    // Failed before a workbook was held (at "add", or an open in mode 2):
    // finishing without one would enable an export that writes nowhere.
    connection.application = host.CreateApplication();
    office.log.clear();
    EXPECT_TRUE(Connect(ConnectMode::NewWorkbook));
    EXPECT_EQ(office.log, (std::vector<std::string>{"add", "first sheet", "visible",
                                                    "place 9 700,40 506x545"}));
    EXPECT_TRUE(connection.workbook && connection.worksheet);
    EXPECT_EQ(view.finished, 1);
}

// A connection of its own, apart from the fixture's, per mode.
void RetryOverADeadApplication(ConnectMode mode, const std::vector<std::string>& log) {
    FakeOffice office;
    FakeHost host{office};
    SpreadsheetConnection connection{host};
    FakeView view;
    // Needed in OpenFile mode, where an empty answer would end the attempt as a cancel before
    // anything is opened.
    view.answer = u"/data/book.xlsx";
    connection.application = host.CreateApplication();
    connection.workbook = connection.application->AddWorkbook();
    // Switched off only after both references are taken, so the connection still holds an
    // application and a workbook that are gone.
    office.applicationAlive = false;
    office.log.clear();
    EXPECT_TRUE(connection.Connect(mode, std::nullopt, u"/", view));
    EXPECT_EQ(office.log, log);
    EXPECT_TRUE(connection.workbook && connection.worksheet);
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, RetryWithAnApplicationThatWentAwayStartsANewOne) {
    struct Case {
        ConnectMode mode;
        std::vector<std::string> log;
    } cases[] = {
        {ConnectMode::NewWorkbook,
         {"create app", "add", "first sheet", "visible", "place 9 700,40 506x545"}},
        // No "close" of the dead application's workbook.
        {ConnectMode::OpenFile,
         {"create app", "open", "first sheet", "visible", "activate sheet",
          "place 9 700,40 506x545"}},
    };
    for (const Case& c : cases) {
        // The expectations sit in the shared helper, so without the trace a failure would not tell
        // which mode it came from.
        SCOPED_TRACE(static_cast<int>(c.mode));
        RetryOverADeadApplication(c.mode, c.log);
    }
}

TEST_F(Connection, OpenFileDialogStartsInExeDirWithoutAPath) {
    EXPECT_FALSE(Connect(ConnectMode::OpenFile));
    EXPECT_EQ(view.dialogFolder, u"/opt/tool/");
    EXPECT_EQ(view.dialogFile, u"");
    // Cancelled: nothing changes.
    EXPECT_TRUE(office.log.empty());
    EXPECT_EQ(view.shown, u"");
    EXPECT_FALSE(connection.HasApplication());
    EXPECT_EQ(view.finished, 0);
}

TEST_F(Connection, OpenFileDialogStartsAtTheLastPath) {
    const test::TempFolder temp("sa_books");
    // In code page 932 the second byte of this character is 0x5C, the backslash, so splitting the
    // path on bytes of that encoding would cut the folder name in two.
    std::filesystem::create_directory(temp / "表");
    const std::u16string books = PathToText(temp / "表");
    struct Case {
        std::u16string chosen;
        std::u16string folder;
        std::u16string file;
    };
    const Case cases[] = {
        {books + u"/集計.xlsx", books + u"/", u"集計.xlsx"},
        // A folder that is not there (any more), or none at all: the
        // program's folder.
        {books + u"/消えた/集計.xlsx", u"/opt/tool/", u""},
        {u"集計.xlsx", u"/opt/tool/", u""},
#ifdef _WIN32
        // The dialog gives Windows paths with backslashes.
        {books + u"\\集計.xlsx", books + u"\\", u"集計.xlsx"},
#else
        // A backslash is part of a file name here.
        {books + u"/a\\b.xlsx", books + u"/", u"a\\b.xlsx"},
#endif
    };
    for (const Case& c : cases) {
        // The view has no answer here, so each call ends as a cancel and leaves the connection as
        // it was for the next case.
        Connect(ConnectMode::OpenFile, c.chosen);
        EXPECT_EQ(view.dialogFolder, c.folder) << EncodeUtf8(c.chosen);
        EXPECT_EQ(view.dialogFile, c.file) << EncodeUtf8(c.chosen);
        EXPECT_EQ(view.dialogFilter, u"fake books (*.fk)|*.fk");
    }
}

TEST_F(Connection, OpenFileWithoutTheApplicationSaysSoBeforeTheDialog) {
    office.installed = false;
    // With a file ready to be chosen, the exception and the zero dialog count cannot be put down
    // to a cancelled dialog.
    view.answer = u"/data/book.xlsx";
    EXPECT_THROW(Connect(ConnectMode::OpenFile), SpreadsheetError);
    EXPECT_EQ(view.dialogs, 0);
    EXPECT_TRUE(office.log.empty());
}

TEST_F(Connection, AWorkbookWindowThatCannotBeFoundIsNotPlaced) {
    // A missing window is no error: the connection still finishes, and only the "place" step drops
    // out of the log.
    host.workbookWindow.reset();
    EXPECT_TRUE(Connect(ConnectMode::NewWorkbook));
    EXPECT_EQ(office.log,
              (std::vector<std::string>{"create app", "add", "first sheet", "visible"}));
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, OpenFile) {
    view.answer = u"/data/book.xlsx";
    EXPECT_TRUE(Connect(ConnectMode::OpenFile));
    EXPECT_EQ(view.shown, u"/data/book.xlsx");
    EXPECT_EQ(office.opened, (std::vector<std::u16string>{u"/data/book.xlsx"}));
    EXPECT_EQ(office.log, (std::vector<std::string>{"create app", "open", "first sheet", "visible",
                                                    "activate sheet", "place 9 700,40 506x545"}));
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, OpenFileAfterAFailedAttemptClosesThatWorkbookOnce) {
    connection.application = host.CreateApplication();
    connection.workbook = connection.application->AddWorkbook();
    office.log.clear();
    office.failOpen = true;
    view.answer = u"/data/book.xlsx";
    EXPECT_THROW(Connect(ConnectMode::OpenFile), SpreadsheetError);
    // The workbook left over is closed before the new one is opened, so when the open fails
    // neither is held, but the application stays for the next try.
    EXPECT_EQ(office.log, (std::vector<std::string>{"raise Fake Calc", "close", "open"}));
    EXPECT_EQ(view.finished, 0);
    EXPECT_TRUE(connection.HasApplication());

    // The closed workbook is not closed a second time on the next try.
    office.log.clear();
    office.failOpen = false;
    EXPECT_TRUE(Connect(ConnectMode::OpenFile));
    // Counted over both attempts, since clearing the log leaves it alone: the 1 is the close made
    // by the failed attempt.
    EXPECT_EQ(office.workbooksClosed, 1);
    EXPECT_EQ(office.log.front(), "open");
}

TEST_F(Connection, AttachWithoutARunningSpreadsheetShowsTheMessageOnly) {
    host.window.reset();
    EXPECT_FALSE(Connect(ConnectMode::AttachRunning));
    EXPECT_EQ(view.messages, (std::vector<std::u16string>{u"エクセルは起動していません|情報"}));
    EXPECT_TRUE(office.log.empty());
    EXPECT_FALSE(connection.HasApplication());
    EXPECT_EQ(view.finished, 0);
}

TEST_F(Connection, AttachPlacesTheWindowAndTakesTheActiveWorkbook) {
    EXPECT_TRUE(Connect(ConnectMode::AttachRunning));
    // The number after "place" tells windows apart. Attaching places window 7 before it takes the
    // application, while the other modes place window 9 as their last step.
    EXPECT_EQ(office.log, (std::vector<std::string>{"place 7 700,40 506x545", "running app",
                                                    "first sheet", "visible", "activate sheet"}));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.finished, 1);
}

TEST_F(Connection, AttachFailureKeepsWhatWasAssignedAndDoesNotFinish) {
    // The failure comes after the application is assigned, which leaves the half-filled state
    // checked below.
    office.activeWorkbook = false;
    EXPECT_THROW(Connect(ConnectMode::AttachRunning), SpreadsheetError);
    EXPECT_TRUE(connection.HasApplication());
    EXPECT_FALSE(connection.workbook);
    EXPECT_EQ(view.finished, 0);
}

TEST_F(Connection, ReleaseDropsEveryReference) {
    Connect(ConnectMode::NewWorkbook);
    connection.Release();
    EXPECT_FALSE(connection.application || connection.workbook || connection.worksheet);
    // Letting go of the references does not close the workbook, so it stays open in the
    // spreadsheet.
    EXPECT_EQ(office.workbooksClosed, 0);
}

// The spreadsheet's frame beside the tool's: the left part when the tool is
// at the right, else the side with more room; the whole work area when the
// tool leaves no usable side.
TEST(SpreadsheetFrameBesideTool, TakesTheFreeSideOfTheWorkArea) {
    // Rectangles are left, top, width, height. A tool at 50 with width 502 ends at 552, leaving 50
    // on its left and 1280 - 552 = 728 on its right, so the spreadsheet gets {552, 0, 728, 1000}.
    const DesktopRect area{0, 0, 1280, 1000};
    // In the equal case both sides have 389 (1280 - 389 - 502), and the left wins. In the last
    // case the sides have 150 and 130, both too narrow, so the frame covers the whole area and the
    // tool overlaps it.
    const struct {
        const char* name;
        DesktopRect tool;
        DesktopRect place;
    } cases[] = {
        {"tool at the right edge", {778, 60, 502, 545}, {0, 0, 778, 1000}},
        {"tool at the default place, left", {50, 50, 502, 545}, {552, 0, 728, 1000}},
        {"tool in the middle, more room left", {700, 50, 502, 545}, {0, 0, 700, 1000}},
        {"equal room: the left side", {389, 50, 502, 545}, {0, 0, 389, 1000}},
        {"tool partly off the right", {1000, 50, 502, 545}, {0, 0, 1000, 1000}},
        {"tool off the screen", {3000, 50, 502, 545}, {0, 0, 1280, 1000}},
        {"tool off to the left", {-600, 50, 502, 545}, {0, 0, 1280, 1000}},
        {"no side wide enough", {150, 50, 1000, 545}, {0, 0, 1280, 1000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetFrameBesideTool(area, c.tool), c.place) << c.name;
    // A work area that does not start at 0, 0 (a task bar at the left and top).
    EXPECT_EQ(SpreadsheetFrameBesideTool({60, 30, 1220, 970}, {778, 60, 502, 545}),
              (DesktopRect{60, 30, 718, 970}));
}

} // namespace
} // namespace sa
