// "ブック(.xlsx)に保存" in the real window: the save dialog, the file it
// writes, the folder it remembers, and a save that cannot complete.

#include <sys/resource.h>

#include <csignal>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "qt_text.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

class BookWindowTest : public WindowTest {
protected:
    // Clicks the button and answers the save dialog with name (a cancel when
    // empty); also answers the dialog's question about replacing a file.
    bool SaveAs(QtForm1& form, const QString& name) {
        const auto shown = OnNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            startFolder = dialog->directory().absolutePath();
            filter = dialog->nameFilters().join(QStringLiteral(";;"));
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            replaceAsked = OnNextModal(
                [](QWidget* box) {
                    auto* b = qobject_cast<QMessageBox*>(box);
                    b->button(QMessageBox::Yes)->click();
                },
                1500, "QMessageBox");
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            nameBox->setText(name);
            static_cast<QDialog*>(dialog)->accept();
            if (afterDialog)
                afterDialog();
        });
        form.ButtonBook->click();
        return *shown;
    }
    QString startFolder, filter;
    std::shared_ptr<bool> replaceAsked;
    std::function<void()> afterDialog; // once the dialog has closed
};

TEST_F(BookWindowTest, SavesTheLastRunAndRemembersTheFolder) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    EXPECT_EQ(form->ButtonBook->text(), ToQ(u"ブック(.xlsx)に保存"));

    ASSERT_TRUE(SaveAs(*form, QString()));
    EXPECT_EQ(startFolder, QDir(FolderPath()).absolutePath());
    EXPECT_EQ(filter, ToQ(u"エクセルブック (*.xlsx)"));
    EXPECT_EQ(form->LabelM->text(), ToQ(kRunDone));

    QDir(FolderPath()).mkdir(ToQ(u"表"));
    const QString file = QDir(FolderPath()).filePath(ToQ(u"表/集計.xlsx"));
    ASSERT_TRUE(SaveAs(*form, file));
    EXPECT_EQ(ReadFile(file).substr(0, 2), "PK");
    EXPECT_EQ(form->LabelM->text(), ToQ(kBookSavedText) + file);

    ASSERT_TRUE(SaveAs(*form, QString()));
    EXPECT_EQ(startFolder, QFileInfo(file).absolutePath());
}

// The disk fills while saving (a file-size limit): the error report says
// which file and why, and the old file stays whole.
TEST_F(BookWindowTest, AFullDiskIsReportedAndTheOldFileKept) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    const QString file = QDir(FolderPath()).filePath(QStringLiteral("old.xlsx"));
    WriteFile(file, "the old workbook");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    tiny.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    QString told;
    std::shared_ptr<bool> shown;
    afterDialog = [&] {
        shown = OnNextModal(
            [&told](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                told = box->text();
                box->accept();
            },
            10000, "QMessageBox");
    };
    const bool dialog = SaveAs(*form, file);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(replaceAsked && *replaceAsked) << "the dialog asks before replacing a file";
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ(told, ToQ(BookNotSavedText(FromQ(file), "no space left")));
    EXPECT_EQ(ReadFile(file), "the old workbook");
    EXPECT_EQ(
        QDir(FolderPath()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("old")),
        QStringList{QStringLiteral("old.xlsx")});
}

} // namespace
} // namespace sa::test
