// The window's spreadsheet buttons when the office fails under them: killed
// between "実行" and "現在PageをEXCELへ" (then connected again), killed in the
// middle of an export, and gone (or never started) at the first "実行" and
// then retried. Each test starts its own headless LibreOffice (private
// profile and pipe) and kills it by process id.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "calc_probe.h"
#include "libreoffice_host.h"
#include "page_export.h"
#include "qt_text.h"
#include "string_grid.h"
#include "test_office.h"
#include "uno_bridge.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

// What the standard error report showed during one click.
struct Report {
    bool shown = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qint64 clickMs = 0; // the whole click, the box's own time included
    std::string logged; // what the tool wrote to the standard error stream
};

// Clicks button; a message box shown meanwhile is read and closed from a
// timer inside the box's own event loop.
Report ClickCatchingReport(QPushButton* button) {
    Report report;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&report] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || report.shown)
            return;
        report.shown = true;
        report.text = box->text();
        report.icon = box->icon();
        box->close();
    });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    testing::internal::CaptureStderr();
    button->click();
    report.logged = testing::internal::GetCapturedStderr();
    report.clickMs = clock.elapsed();
    return report;
}

// The real office's objects, with two places where the test can step in:
// right after an application has been made, and right after the first block
// of cells of an export has gone out.
struct Trips {
    std::function<void()> afterCreate;
    std::function<void()> afterFirstBlock;
};

// What the user reads when the office has gone away: the office's words,
// then the way out.
QString LostText() {
    return QString::fromUtf8(kCalcConnectionLostText) + QLatin1Char('\n') + ToQ(kReconnectText);
}

void Fire(std::function<void()>& trip) {
    if (trip) {
        const std::function<void()> once = std::exchange(trip, nullptr);
        once();
    }
}

class TripWorksheet final : public Worksheet {
public:
    TripWorksheet(std::unique_ptr<Worksheet> real, Trips& trips)
        : real_(std::move(real)), trips_(trips) {}
    void SetRangeTextFormat(const std::u16string& first, const std::u16string& last) override {
        real_->SetRangeTextFormat(first, last);
    }
    void SetCellRightAligned(std::int32_t row, std::int32_t column) override {
        real_->SetCellRightAligned(row, column);
    }
    void SetCellText(std::int32_t row, std::int32_t column, const std::u16string& text) override {
        real_->SetCellText(row, column, text);
    }
    void Activate() override { real_->Activate(); }
    void SetRangeRightAligned(CellPos first, CellPos last) override {
        real_->SetRangeRightAligned(first, last);
    }
    void SetBlockTexts(CellPos topLeft, std::int32_t rows, std::int32_t columns,
                       const std::vector<std::u16string>& texts) override {
        real_->SetBlockTexts(topLeft, rows, columns, texts);
        Fire(trips_.afterFirstBlock);
    }

private:
    std::unique_ptr<Worksheet> real_;
    Trips& trips_;
};

class TripWorkbook final : public Workbook {
public:
    TripWorkbook(std::unique_ptr<Workbook> real, Trips& trips)
        : real_(std::move(real)), trips_(trips) {}
    std::unique_ptr<Worksheet> FirstWorksheet() override {
        return std::make_unique<TripWorksheet>(real_->FirstWorksheet(), trips_);
    }
    void Close() override { real_->Close(); }
    void Activate() override { real_->Activate(); }

private:
    std::unique_ptr<Workbook> real_;
    Trips& trips_;
};

class TripApplication final : public Application {
public:
    TripApplication(std::unique_ptr<Application> real, Trips& trips)
        : real_(std::move(real)), trips_(trips) {}
    std::unique_ptr<Workbook> AddWorkbook() override { return Wrap(real_->AddWorkbook()); }
    std::unique_ptr<Workbook> OpenWorkbook(const std::u16string& path) override {
        return Wrap(real_->OpenWorkbook(path));
    }
    void SetVisible(bool visible) override { real_->SetVisible(visible); }
    std::u16string Caption() override { return real_->Caption(); }
    std::unique_ptr<Workbook> ActiveWorkbook() override { return Wrap(real_->ActiveWorkbook()); }
    CellPos SelectionFirstCell() override { return real_->SelectionFirstCell(); }
    bool Alive() override { return real_->Alive(); }

private:
    std::unique_ptr<Workbook> Wrap(std::unique_ptr<Workbook> book) {
        return std::make_unique<TripWorkbook>(std::move(book), trips_);
    }
    std::unique_ptr<Application> real_;
    Trips& trips_;
};

class TripHost final : public SpreadsheetHost {
public:
    TripHost(std::unique_ptr<LibreOfficeHost> real, Trips& trips)
        : real_(std::move(real)), trips_(trips) {}
    std::string ConnectionLostText() const override { return real_->ConnectionLostText(); }
    std::u16string WorkbookFilter() const override { return real_->WorkbookFilter(); }
    void EnsureInstalled() override { real_->EnsureInstalled(); }
    std::unique_ptr<Application> CreateApplication() override {
        auto app = std::make_unique<TripApplication>(real_->CreateApplication(), trips_);
        Fire(trips_.afterCreate);
        return app;
    }
    std::unique_ptr<Application> RunningApplication() override {
        return std::make_unique<TripApplication>(real_->RunningApplication(), trips_);
    }
    std::optional<DesktopWindow> FindMainWindow() override { return real_->FindMainWindow(); }
    std::optional<DesktopWindow> WorkbookWindow(Application& application) override {
        return real_->WorkbookWindow(application);
    }
    void PlaceInWorkArea(DesktopWindow window, const DesktopRect& toolFrame) override {
        real_->PlaceInWorkArea(window, toolFrame);
    }
    void RaiseWindowTitled(const std::u16string& title) override {
        real_->RaiseWindowTitled(title);
    }
    std::vector<int> StartedProcesses() const { return real_->StartedProcesses(); }

private:
    std::unique_ptr<LibreOfficeHost> real_;
    Trips& trips_;
};

class OfficeFaultTest : public WindowTest {
protected:
    // A shown window whose area run has finished, "新規でEXCEL起動" chosen,
    // talking to office through hooks the test can set.
    std::unique_ptr<QtForm1> ShowFormOn(TestOffice& office, OfficeSettings settings) {
        UseSampleSelection();
        auto form = ShowForm();
        EXPECT_TRUE(WaitForRun(*form));
        auto host = std::make_unique<TripHost>(MakeLibreOfficeHost(std::move(settings)), trips);
        host_ = host.get();
        form->Form1.SetSpreadsheetHost(std::move(host));
        form->RadioButton1->setChecked(true);
        office_ = &office;
        return form;
    }

    // The offices started so far become the test office's, to be killed.
    void AdoptStarted() { office_->Adopt(host_->StartedProcesses()); }

    void KillOffice() {
        AdoptStarted();
        office_->Kill();
    }

    // The connection failed or was never made: the export stays disabled and
    // the mode controls stay enabled for a retry.
    static void ExpectNotConnected(const QtForm1& form) {
        EXPECT_FALSE(form.Button4->isEnabled());
        EXPECT_TRUE(form.ButtonExe->isEnabled());
        EXPECT_TRUE(form.GroupBox1->isEnabled());
        EXPECT_TRUE(form.RadioButton1->isEnabled());
        EXPECT_TRUE(form.LabelFName->isEnabled());
    }

    // An error report: a critical box with plain Japanese only, the
    // office's technical detail (starting with detail) on the standard
    // error stream instead, the window still open.
    static void ExpectErrorReport(const Report& report, const QtForm1& form, const QString& text,
                                  const std::string& detail) {
        EXPECT_TRUE(report.shown);
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_EQ(report.text, text);
        EXPECT_TRUE(report.logged.starts_with("solid-area: " + detail)) << report.logged;
        EXPECT_TRUE(form.isVisible());
    }

    // The office went away under the window: the user reads so in plain
    // words, the references are dropped, the status line is empty and the
    // choice of connection is open again, while the pages stay as they were.
    void ExpectConnectionDropped(const Report& report, QtForm1& form,
                                 const std::vector<QString>& sg1Before) {
        ExpectErrorReport(report, form, LostText(), "LibreOffice: com.sun.star.");
        EXPECT_EQ(form.LabelM->text(), QString());
        EXPECT_FALSE(form.Form1.Connection()->HasApplication());
        ExpectNotConnected(form);
        form.Button3->click();
        EXPECT_TRUE(WaitForRun(form));
        EXPECT_EQ(GridTexts(*form.SG1), sg1Before);
    }

    Trips trips;

private:
    TripHost* host_ = nullptr;
    TestOffice* office_ = nullptr;
};

TEST_F(OfficeFaultTest, OfficeKilledBetweenConnectingAndExportingThenConnectedAgain) {
    TestOffice office; // outlives the window, which only drops its references
    auto form = ShowFormOn(office, office.Settings());
    const std::vector<QString> sg1 = GridTexts(*form->SG1);

    const Report connect = ClickCatchingReport(form->ButtonExe);
    AdoptStarted();
    ASSERT_FALSE(connect.shown) << connect.text.toStdString();
    ASSERT_TRUE(form->Button4->isEnabled());

    KillOffice();
    form->PageControl1->setCurrentIndex(1);
    const Report report = ClickCatchingReport(form->Button4);
    std::cout << "error after the kill: " << report.text.toStdString() << "\n";
    ExpectConnectionDropped(report, *form, sg1);

    // "実行" again starts a new office with one workbook; the export lands.
    const Report again = ClickCatchingReport(form->ButtonExe);
    AdoptStarted();
    ASSERT_FALSE(again.shown) << again.text.toStdString();
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_FALSE(form->ButtonExe->isEnabled());
    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const auto docs = SpreadsheetDocuments(*bridge);
    ASSERT_EQ(docs.size(), 1u);
    Select(docs[0], 0, {u"C4"});
    form->PageControl1->setCurrentIndex(2);
    const Report exported = ClickCatchingReport(form->Button4);
    EXPECT_FALSE(exported.shown) << exported.text.toStdString();
    EXPECT_EQ(form->LabelM->text(), QString());
    const auto cells = ReadCells(docs[0], 0, 4, 3, 5, 4);
    EXPECT_EQ(cells.at({4, 4}).text, u"名前");
    EXPECT_EQ(cells.at({5, 3}).text, u"[0]");
}

TEST_F(OfficeFaultTest, OfficeKilledDuringAnExport) {
    TestOffice office;
    auto form = ShowFormOn(office, office.Settings());
    const std::vector<QString> sg1 = GridTexts(*form->SG1);

    const Report connect = ClickCatchingReport(form->ButtonExe);
    AdoptStarted();
    ASSERT_FALSE(connect.shown) << connect.text.toStdString();
    ASSERT_TRUE(form->Button4->isEnabled());

    // Page 2 (SG1), the largest table, killed once its first block of cells
    // has been written: the export is then half done.
    bool killed = false;
    trips.afterFirstBlock = [&] {
        EXPECT_EQ(form->LabelM->text(), ToQ(kExportStatusText));
        KillOffice();
        killed = true;
    };
    form->PageControl1->setCurrentIndex(1);
    const Report report = ClickCatchingReport(form->Button4);
    ASSERT_TRUE(killed);
    std::cout << "error after the kill: " << report.text.toStdString() << "\n";
    ExpectConnectionDropped(report, *form, sg1);
}

TEST_F(OfficeFaultTest, RetryAfterTheOfficeProgramWasMissing) {
    TestOffice office;
    OfficeSettings settings = office.Settings();
    const std::filesystem::path program = office.Folder() / "soffice.bin";
    settings.executable = program.string(); // not there yet
    auto form = ShowFormOn(office, settings);

    const Report failed = ClickCatchingReport(form->ButtonExe);
    ExpectErrorReport(failed, *form, QString::fromUtf8(kCalcNotInstalledText),
                      "no program " + program.string());
    std::cout << "error without the program: " << failed.text.toStdString() << "\n";
    ExpectNotConnected(*form);

    // The user puts the program in place and presses "実行" again.
    std::filesystem::create_symlink(OfficeBinary(), program);
    const Report retry = ClickCatchingReport(form->ButtonExe);
    AdoptStarted();
    ASSERT_FALSE(retry.shown) << retry.text.toStdString();
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_FALSE(form->ButtonExe->isEnabled());
    EXPECT_FALSE(form->GroupBox1->isEnabled());

    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const auto docs = SpreadsheetDocuments(*bridge);
    ASSERT_EQ(docs.size(), 1u);
    Select(docs[0], 0, {u"A1"});
    form->PageControl1->setCurrentIndex(0);
    const Report exported = ClickCatchingReport(form->Button4);
    EXPECT_FALSE(exported.shown) << exported.text.toStdString();
    EXPECT_EQ(form->LabelM->text(), QString());
    EXPECT_EQ(ReadCells(docs[0], 0, 1, 1, 1, 1).at({1, 1}).text, u"三角形ソリッド");
}

// The office ends right after it was started, before the new workbook: the
// click fails holding an application that has gone away. The retry drops it
// and starts a new office with one new workbook.
TEST_F(OfficeFaultTest, RetryAfterTheOfficeEndedDuringTheFirstConnection) {
    TestOffice office;
    auto form = ShowFormOn(office, office.Settings());
    trips.afterCreate = [&] { KillOffice(); };

    const Report failed = ClickCatchingReport(form->ButtonExe);
    ExpectErrorReport(failed, *form, LostText(), "LibreOffice: com.sun.star.");
    std::cout << "error at the first connection: " << failed.text.toStdString() << "\n";
    ExpectNotConnected(*form);

    const Report retry = ClickCatchingReport(form->ButtonExe);
    AdoptStarted();
    ASSERT_FALSE(retry.shown) << retry.text.toStdString();
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_FALSE(form->ButtonExe->isEnabled());

    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const auto docs = SpreadsheetDocuments(*bridge);
    ASSERT_EQ(docs.size(), 1u);
    Select(docs[0], 0, {u"B3"});
    form->PageControl1->setCurrentIndex(2);
    const Report exported = ClickCatchingReport(form->Button4);
    EXPECT_FALSE(exported.shown) << exported.text.toStdString();
    EXPECT_EQ(form->LabelM->text(), QString());
    EXPECT_EQ(ReadCells(docs[0], 0, 3, 3, 3, 3).at({3, 3}).text, u"名前");
}

} // namespace
} // namespace sa::test
