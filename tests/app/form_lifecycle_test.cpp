// Start-up with and without a settings file, the ways of closing, Enter and
// Esc, and the settings file written only after OK.

#include <sys/resource.h>

#include <csignal>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "qt_text.h"
#include "tjgdata.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using LifecycleTest = WindowTest;

// The byte order mark that the saved settings file begins with. As a string of its own, its last
// escape cannot swallow a digit that follows, as "\xBF2" would.
const std::string kBom = "\xEF\xBB\xBF";

TEST_F(LifecycleTest, FirstStartWithoutSettingsUsesTheDefaults) {
    auto form = ShowForm();
    EXPECT_EQ(form->pos(), QPoint(50, 50));
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
    EXPECT_EQ(form->LabelFName->text(), ToQ(u"ファイル名："));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(form->ComboBox4->currentIndex(), 3);
    // A form that has only been constructed shows 12 here; 3600 proves that ShowForm has applied
    // the default settings.
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3600"));
    EXPECT_EQ(form->LabelM->text(), QString());
    EXPECT_EQ(ToQ(form->Form1.DatFile), DatPath());
    EXPECT_EQ(ToQ(form->Form1.ExeDir), FolderPath() + QLatin1Char('/'));
    ASSERT_NE(form->Form1.JG, nullptr);
    form->Form1.FinishLoading();        // read while the timer runs
    EXPECT_EQ(form->Form1.JG->EntN, 0); // no JWC_TEMP.TXT beside the "executable"
    EXPECT_TRUE(form->Timer1->isActive());
    // The first automatic run comes no earlier than half a second after the start, which the test
    // of closing before the first tick relies on.
    EXPECT_EQ(form->Timer1->interval(), 500);
}

TEST_F(LifecycleTest, SettingsFileSetsEveryControl) {
    const QString book = FolderPath() + QStringLiteral("/帳票.xlsx");
    WriteFile(book, "x");
    // The lines are, in order: left, top, the three radio buttons as 0 or 1, the workbook, the
    // indices of ComboBox1 to ComboBox4, and the segment count. Every value but the zeros differs
    // from its default, so a field read from the wrong line shows up.
    WriteDat({u"123", u"45", u"0", u"1", u"0", FromQ(book), u"1", u"1", u"0", u"8", u"77"});
    auto form = ShowForm();
    EXPECT_EQ(form->pos(), QPoint(123, 45));
    EXPECT_FALSE(form->RadioButton1->isChecked());
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_FALSE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->LabelFName->text(), book);
    EXPECT_EQ(form->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 1);
    EXPECT_EQ(form->ComboBox3->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox4->currentIndex(), 8);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("77"));
}

// What a user saw once: random bytes as the settings file. Every control
// takes its default, one way is chosen, and no garbage becomes the file name.
TEST_F(LifecycleTest, ABrokenSettingsFileGivesEveryControlItsDefault) {
    std::string garbage(3000, '\0');
    // A fixed seed makes the same garbage on every run, so a failure can be repeated. The byte is
    // taken from bit 16 upwards because the lowest bits of such a generator repeat after a few
    // steps; the unsigned overflow is well defined.
    unsigned state = 18;
    for (char& b : garbage) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 16);
    }
    WriteFile(DatPath(), garbage);
    auto form = ShowForm();
    EXPECT_EQ(form->pos(), QPoint(50, 50));
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
    EXPECT_FALSE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->LabelFName->text(), ToQ(u"ファイル名："));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(form->ComboBox4->currentIndex(), 3);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3600"));
}

TEST_F(LifecycleTest, NoRadioButtonAndIndicesOutsideTheListsGiveTheDefaults) {
    // All three radio buttons are 0, and -1 and 5 lie outside the two-item lists of ComboBox1 and
    // ComboBox2. Position 0,0 is valid and must be kept, not replaced by 50,50.
    WriteDat({u"0", u"0", u"0", u"0", u"0", u"ファイル名：", u"-1", u"5", u"2", u"3", u"12"});
    auto form = ShowForm();
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_TRUE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
    EXPECT_FALSE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);
    // The group stays exclusive for the user.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
    // Both clicks land near the left end, on the round mark, because a radio button may ignore
    // clicks on the empty space beside its text.
    QTest::mouseClick(form->RadioButton3, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
    EXPECT_TRUE(form->RadioButton3->isChecked());
    form->Button1->click();
    // The file receives what the controls hold, so the rejected -1 and 5 are saved as 0 and 0, and
    // the third radio button as 1. The last two lines are the window's width and height.
    EXPECT_EQ(ReadFile(DatPath()), kBom + "0\r\n0\r\n0\r\n0\r\n1\r\n"
                                          "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"
                                          "\xE5\x90\x8D\xEF\xBC\x9A\r\n0\r\n0\r\n2\r\n3\r\n12\r\n"
                                          "500\r\n513\r\n");
}

TEST_F(LifecycleTest, FiveLineFileKeepsTheRestAtTheDefaults) {
    // The file ends after the radio buttons, so each later field must fall back on its own without
    // discarding the five that were read.
    WriteDat({u"300", u"200", u"0", u"0", u"1"});
    auto form = ShowForm();
    EXPECT_EQ(form->pos(), QPoint(300, 200));
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->ComboBox3->currentIndex(), 2);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3600"));
}

TEST_F(LifecycleTest, SegmentCountsTheEditCannotHoldGiveTheDefault) {
    // One value for each way to fail: not a number, below the minimum of 8, and seven digits where
    // the edit box takes six.
    for (const char16_t* count : {u"abc", u"7", u"1234567"}) {
        WriteDat({u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", count});
        auto form = ShowForm();
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("3600")) << ToQ(count).toStdString();
    }
}

TEST_F(LifecycleTest, OkSavesTheMovedPositionAndTheChoices) {
    auto form = ShowForm();
    form->move(210, 160);
    form->ComboBox2->setCurrentIndex(1);
    form->RadioButton3->setChecked(true);
    form->Edit1->setText(QStringLiteral("24"));
    form->Button1->click();
    EXPECT_FALSE(form->isVisible());
    // OK does more than hide the window: the loaded drawing data has been released by the time
    // click() returns.
    EXPECT_EQ(form->Form1.JG, nullptr);
    // Traced through the changes above: 210 and 160 from the move, 0 0 1 for the third radio
    // button, 0 1 2 3 for the combo boxes with only the second one changed, then 24 segments and
    // the unchanged window size.
    EXPECT_EQ(ReadFile(DatPath()), kBom + "210\r\n160\r\n0\r\n0\r\n1\r\n"
                                          "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"
                                          "\xE5\x90\x8D\xEF\xBC\x9A\r\n0\r\n1\r\n2\r\n3\r\n24\r\n"
                                          "500\r\n513\r\n");
    // The next start uses the new position.
    auto again = ShowForm();
    EXPECT_EQ(again->pos(), QPoint(210, 160));
    EXPECT_TRUE(again->RadioButton3->isChecked());
}

TEST_F(LifecycleTest, TitleBarCloseSavesNothing) {
    WriteDat({u"70", u"80"});
    // The content is kept byte for byte, since even rewriting the same values would add the
    // missing lines to this two-line file.
    const std::string before = ReadFile(DatPath());
    auto form = ShowForm();
    form->move(400, 300);
    form->ComboBox4->setCurrentIndex(0);
    form->close(); // what the close box, Alt+F4 and the system menu do
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(ReadFile(DatPath()), before);
    auto again = ShowForm();
    EXPECT_EQ(again->pos(), QPoint(70, 80));
}

TEST_F(LifecycleTest, TitleBarCloseWithoutSettingsFileCreatesNone) {
    auto form = ShowForm();
    form->close();
    // ReadFile reports an absent file with this text, which tells it apart from an empty one.
    EXPECT_EQ(ReadFile(DatPath()), "<missing>");
}

TEST_F(LifecycleTest, CloseBeforeTheFirstTickMeansNoRun) {
    UseSampleSelection();
    auto form = ShowForm();
    form->close();
    // Waits longer than the timer's 500 ms, so a tick that survived the closing would have fired
    // by now. The sample selection would then have put a value behind the label's bare caption.
    QTest::qWait(700);
    EXPECT_EQ(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積："));
}

TEST_F(LifecycleTest, EnterInAComboBoxTheEditBoxOrTheMemoPressesOk) {
    for (int target = 0; target < 3; ++target) {
        // Each pass closes its window through OK and so needs a new form. Deleting the file first
        // makes its existence afterwards proof that this very pass saved it.
        QFile::remove(DatPath());
        auto form = ShowForm();
        // Keyboard focus takes effect only in the active window, so this comes before setFocus().
        form->activateWindow();
        QWidget* const targets[] = {form->ComboBox3, form->Edit1, form->Memo1};
        QWidget* focus = targets[target];
        focus->setFocus();
        form->ComboBox3->setCurrentIndex(1);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible()) << target;
        EXPECT_TRUE(form->Form1.OKflag) << target;
        EXPECT_NE(ReadFile(DatPath()), "<missing>") << target;
    }
}

TEST_F(LifecycleTest, EnterOnAnotherButtonPressesThatButton) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    // The first run has already written the finished text. Clearing it means that the text found
    // below can only come from the run started by Enter, which must finish within the key press
    // because nothing waits for it.
    form->LabelM->clear();
    QTest::keyClick(form->Button3, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->LabelM->text(), ToQ(kRunDone)); // ran again
}

TEST_F(LifecycleTest, EscDoesNotCloseTheWindow) {
    auto form = ShowForm();
    // The key goes once to a child control and once to the form itself, as either might handle it.
    QTest::keyClick(form->ComboBox1, Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ReadFile(DatPath()), "<missing>");
}

// The save cannot complete (the file size limit strikes while the new content
// is written): the settings saved last time stay, the user is told, and the
// window closes.
// The settings file's name is taken by a folder: "ＯＫ" says so in Japanese,
// then closes.
TEST_F(LifecycleTest, OkTellsWhyTheSettingsCouldNotBeSavedThenCloses) {
    // A folder at the file's path makes the save fail whatever rights the test runs with.
    ASSERT_TRUE(QDir(FolderPath()).mkdir(QStringLiteral("solid-area.dat")));
    auto form = ShowForm();
    QString told;
    // The handler has to be set before the click: the message box runs its own event loop, so
    // click() returns only after something has closed the box.
    const auto shown = OnNextModal([&told](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->accept();
    });
    form->Button1->click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(
        told,
        ToQ(u"設定を保存できませんでした。今回の選択と画面の位置は次回に引き継がれません。\n") +
            DatPath() + ToQ(u"\n理由：同じ名前のフォルダがあります"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LifecycleTest, FailedSaveKeepsThePreviousSettingsFile) {
    WriteDat({u"70", u"80", u"0", u"1", u"0"});
    const std::string before = ReadFile(DatPath());
    auto form = ShowForm();
    form->move(5, 6);
    // Exceeding the file size limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so it can be raised again later. Ten bytes cover the byte
    // order mark and the lines for 5 and 6, nine bytes in all, and so the write breaks off early
    // in the content.
    tiny.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    QString told;
    const auto shown = OnNextModal([&told](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->accept();
    });
    form->Button1->click();
    // The limit holds for the whole process, so it is lifted before anything else gets written,
    // including the output of failed checks.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(told.startsWith(ToQ(u"設定を保存できませんでした。"))) << told.toStdString();
    EXPECT_TRUE(told.contains(DatPath())) << told.toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ReadFile(DatPath()), before);
    // A partly written second file left behind in the folder would appear as an extra entry.
    EXPECT_EQ(QDir(FolderPath()).entryList(QDir::Files),
              QStringList{QStringLiteral("solid-area.dat")});
}

} // namespace
} // namespace sa::test
