// The spreadsheet buttons of the window over an in-memory spreadsheet: the
// window's answers (file dialog, message box, finish step, status line) and
// the page it hands to the export.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "fake_spreadsheet.h"
#include "libreoffice_host.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

// Clicks the window's buttons with a FakeHost in place of a real spreadsheet, then checks both
// what the office recorded and what the window shows. ButtonExe connects in the mode the radio
// buttons choose, and only after that can Button4 export the page in front. A modal dialog keeps
// click() from returning, so each test that expects one registers its answer with OnNextModal
// before the click.
class SpreadsheetWindowTest : public WindowTest {
protected:
    // The raw pointer is taken before the move, because the form owns the host afterwards. Tests
    // must not use hostPtr once the form is gone.
    std::unique_ptr<QtForm1> ShowConnectedForm() {
        auto form = ShowForm();
        auto host = std::make_unique<FakeHost>(office);
        hostPtr = host.get();
        form->Form1.SetSpreadsheetHost(std::move(host));
        return form;
    }
    // Button4 is the opposite of the others: before a connection the mode can be chosen but
    // nothing exported, afterwards the reverse. Pass false for a connected window.
    static void ExpectModeControlsEnabled(QtForm1& form, bool enabled) {
        EXPECT_EQ(form.Button4->isEnabled(), !enabled);
        for (QWidget* w :
             std::initializer_list<QWidget*>{form.GroupBox1, form.RadioButton1, form.RadioButton2,
                                             form.RadioButton3, form.ButtonExe, form.LabelFName})
            EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    }

    // Tests change this after the host is built, for example the selection between two exports,
    // and read the results back from it.
    FakeOffice office;
    FakeHost* hostPtr = nullptr;
};

TEST_F(SpreadsheetWindowTest, NewWorkbookFinishesTheConnection) {
    auto form = ShowConnectedForm();
    form->ButtonExe->click();
    EXPECT_EQ(office.workbooksAdded, 1);
    EXPECT_TRUE(office.visible);
    ExpectModeControlsEnabled(*form, false);
}

TEST_F(SpreadsheetWindowTest, NoRunningSpreadsheetShowsTheInformationBox) {
    auto form = ShowConnectedForm();
    // Leaves the host no running spreadsheet to find, which is the case RadioButton3 depends on.
    hostPtr->window.reset();
    form->RadioButton3->setChecked(true);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler runs inside click(), so capturing the locals by reference is sound. The returned
    // flag tells whether it ran at all; without it, a box that never appeared could go unnoticed.
    const auto shown = OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->accept();
    });
    form->ButtonExe->click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(text, ToQ(u"エクセルは起動していません"));
    EXPECT_EQ(title, ToQ(u"情報"));
    EXPECT_EQ(icon, QMessageBox::Information);
    ExpectModeControlsEnabled(*form, true);
}

TEST_F(SpreadsheetWindowTest, ChosenFileIsKeptAndAFailureIsReported) {
    const QString book = FolderPath() + QStringLiteral("/集計.xlsx");
    WriteFile(book, "not really a workbook");
    // The fake refuses to open because of this flag, not because of what the file holds.
    office.failOpen = true;
    auto form = ShowConnectedForm();
    form->RadioButton2->setChecked(true);

    QString startFolder, filter, reported;
    // Stays null until the file dialog's handler has run, hence the check of the pointer before
    // its value below.
    std::shared_ptr<bool> boxShown;
    const auto dialogShown = OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        filter = dialog->nameFilters().join(QStringLiteral(";;"));
        // Registered before the dialog is accepted, since the failure box appears before click()
        // returns. Naming the class keeps the file dialog, still open here, from being taken for
        // it.
        boxShown = OnNextModal(
            [&](QWidget* box) {
                reported = qobject_cast<QMessageBox*>(box)->text();
                qobject_cast<QMessageBox*>(box)->accept();
            },
            5000, "QMessageBox");
        // What the user types into the file-name box (selectFile leaves a
        // focused box alone).
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        // Only the bare name is typed; the dialog completes it with its current folder, which
        // gives the full path expected in LabelFName.
        nameBox->setText(QFileInfo(book).fileName());
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
    form->ButtonExe->click();
    ASSERT_TRUE(*dialogShown);
    EXPECT_EQ(startFolder, QDir(FolderPath()).absolutePath());
    EXPECT_EQ(filter, QStringLiteral("fake books (*.fk)"));
    ASSERT_TRUE(boxShown && *boxShown);
    EXPECT_EQ(reported, QStringLiteral("fake: cannot open"));
    // The chosen path stays in the caption even though opening failed.
    EXPECT_EQ(form->LabelFName->text(), book);
    ExpectModeControlsEnabled(*form, true);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SpreadsheetWindowTest, CancelledDialogChangesNothing) {
    auto form = ShowConnectedForm();
    form->RadioButton2->setChecked(true);
    const auto shown = OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    form->ButtonExe->click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(form->LabelFName->text(), ToQ(u"ファイル名："));
    EXPECT_TRUE(office.opened.empty());
    ExpectModeControlsEnabled(*form, true);
}

TEST_F(SpreadsheetWindowTest, ExportWritesTheActivePage) {
    UseSampleSelection();
    auto form = ShowConnectedForm();
    ASSERT_TRUE(WaitForRun(*form));
    form->ButtonExe->click();
    ASSERT_TRUE(form->Button4->isEnabled());
    form->PageControl1->setCurrentIndex(1);
    // Row 1, column 1 becomes the top left cell. The grid's label column is split in two, label
    // and name, so grid cell (c, r) lands at row 1 + r, column 2 + c: Cells(1, 1) at (2, 3), and
    // the subtotal of grid row 17 at row 18.
    office.selection = {1, 1};
    // A marker, so that an empty status line afterwards proves the export cleared it.
    form->LabelM->setText(QStringLiteral("x"));
    form->Button4->click();
    EXPECT_EQ(office.Text(1, 2), u"名前");
    EXPECT_EQ(office.Text(1, 3), u"三角SLD");
    EXPECT_EQ(office.Text(2, 1), u"0-0");
    EXPECT_EQ(office.Text(2, 3), FromQ(form->SG1->Cells(1, 1)));
    EXPECT_EQ(office.Text(18, 1), u"0－計");
    EXPECT_EQ(form->LabelM->text(), QString()); // emptied at the end

    form->PageControl1->setCurrentIndex(0);
    office.selection = {3, 2};
    form->Button4->click();
    EXPECT_EQ(office.Text(3, 2), u"三角形ソリッド");
    // Page 1 writes the caption in two cells. Skipping the three characters of "面積：" leaves the
    // value with its unit, such as "0.000 [mm2]".
    const QString caption = form->LabelS[0]->text();
    EXPECT_EQ(office.Text(3, 3), FromQ(caption.mid(caption.indexOf(ToQ(u"面積：")) + 3)));
}

TEST_F(SpreadsheetWindowTest, ExportFailureIsReportedAndKeepsTheStatus) {
    auto form = ShowConnectedForm();
    ASSERT_TRUE(WaitForRun(*form));
    form->ButtonExe->click();
    // Set after connecting, so that only the export fails.
    office.selectionIsCells = false;
    QString reported;
    const auto shown = OnNextModal([&](QWidget* w) {
        reported = qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->accept();
    });
    form->Button4->click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(reported, QStringLiteral("fake: the selection is not a cell range"));
    // The line is emptied only when an export completes, so the sending text remains.
    EXPECT_EQ(form->LabelM->text(), ToQ(u"EXCELへデータ送信中です"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SpreadsheetWindowTest, CloseReleasesTheReferencesWithoutCallingTheSpreadsheet) {
    auto form = ShowConnectedForm();
    form->ButtonExe->click();
    // Counted after connecting, so an equal count later shows that closing made no call.
    const std::size_t calls = office.log.size();
    form->close();
    // close() only hides the form here; the connection object remains and can be inspected with
    // its references dropped.
    ASSERT_NE(form->Form1.Connection(), nullptr);
    EXPECT_FALSE(form->Form1.Connection()->HasApplication());
    EXPECT_EQ(form->Form1.Connection()->workbook, nullptr);
    EXPECT_EQ(office.log.size(), calls);
    EXPECT_EQ(office.workbooksClosed, 0);
}

// With LibreOffice the dialog offers its own format beside Excel's, and it
// opens where the workbook chosen last is, that file selected.
TEST_F(SpreadsheetWindowTest, FileDialogOffersCalcFilesAtTheLastWorkbook) {
    // A folder other than FolderPath(), so the start folder can only come from the caption.
    const QString books = FolderPath() + QStringLiteral("/表");
    ASSERT_TRUE(QDir().mkpath(books));
    const QString book = books + QStringLiteral("/集計.ods");
    WriteFile(book, "a workbook");
    // Uses the LibreOffice host instead of the fake, because the file filter comes from the host.
    auto form = ShowForm();
    OfficeSettings settings;
    settings.executable = "/bin/true"; // there, but never started: cancelled
    form->Form1.SetSpreadsheetHost(MakeLibreOfficeHost(settings));
    form->RadioButton2->setChecked(true);
    form->SetFileCaption(FromQ(book));

    QString startFolder, filter, selected;
    const auto shown = OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        filter = dialog->nameFilters().join(QStringLiteral(";;"));
        selected = dialog->selectedFiles().join(QStringLiteral(";"));
        dialog->reject();
    });
    form->ButtonExe->click();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(startFolder, QDir(books).absolutePath());
    EXPECT_EQ(selected, book);
    EXPECT_EQ(filter, ToQ(u"表計算ブック (*.ods *.xls *.xlsx)"));
}

// Qt's own texts are Japanese too: the file dialog's buttons and labels.
TEST_F(SpreadsheetWindowTest, FileDialogSpeaksJapanese) {
    auto form = ShowConnectedForm();
    form->RadioButton2->setChecked(true);
    QStringList texts;
    const auto shown = OnNextModal([&](QWidget* w) {
        // Texts are collected while the dialog is open, and hidden widgets are skipped because the
        // user never sees them.
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible())
                texts << b->text();
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        qobject_cast<QDialog*>(w)->reject();
    });
    form->ButtonExe->click();
    ASSERT_TRUE(*shown);
    EXPECT_TRUE(texts.contains(ToQ(u"キャンセル"))) << texts.join(u'|').toStdString();
    // contains() compares whole entries, so the forms with and without the mnemonic "&" are both
    // listed.
    for (const char* english : {"Cancel", "&Cancel", "Open", "&Open", "Look in:", "File &name:"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
}

TEST(QtFileFilter, TurnsTheFilterIntoQtsForm) {
    // Patterns already in the description are not repeated, and semicolons become spaces.
    EXPECT_EQ(QtFileFilter(u"エクセルブック (*.xls;*.xlsx)|*.xls;*.xlsx"),
              ToQ(u"エクセルブック (*.xls *.xlsx)"));
    // Descriptions and patterns alternate between the bars, so four parts give two filters joined
    // by ";;".
    EXPECT_EQ(QtFileFilter(u"Text|*.txt|All|*"), QStringLiteral("Text (*.txt);;All (*)"));
}

} // namespace
} // namespace sa::test
