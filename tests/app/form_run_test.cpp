// The area run from the window: the start-up timer, "再計算", the results on
// the pages and the segment-count box.

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "escape_key.h"
#include "qt_text.h"
#include "string_grid.h"
#include "tjgdata.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using RunTest = WindowTest;

TEST_F(RunTest, TheTimerStartsTheFirstRunOnce) {
    UseSampleSelection();
    auto form = ShowForm();
    EXPECT_EQ(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積："));
    QTest::qWait(250);
    EXPECT_EQ(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積：")) << "ran before the tick";
    ASSERT_TRUE(WaitForRun(*form));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->LabelS[0]->text().endsWith(QStringLiteral(" [mm2]")));
    EXPECT_GT(form->Form1.JG->EntN, 0);
    // Once only: a later change of the status line stays.
    form->LabelM->setText(QStringLiteral("x"));
    QTest::qWait(700);
    EXPECT_EQ(form->LabelM->text(), QStringLiteral("x"));
}

TEST_F(RunTest, WithoutAnXServerEscNeverReadsAsDown) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(EscapePressed());
}

TEST_F(RunTest, EmptySelectionShowsZeros) {
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    EXPECT_EQ(form->LabelS[0]->text(), ToQ(u"三角形ソリッド面積：0.000 [mm2]"));
    EXPECT_EQ(form->SG2->Cells(1, 17), QStringLiteral("0.000"));
}

TEST_F(RunTest, RecalculatingTwiceGivesTheSameCells) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    const auto sg1 = GridTexts(*form->SG1);
    const auto sg2 = GridTexts(*form->SG2);
    const auto sg3 = GridTexts(*form->SG3);
    QStringList labels;
    for (QLabel* l : form->LabelS)
        labels << l->text();

    form->PageControl1->setCurrentIndex(3);
    form->LabelM->clear();
    form->Button3->click();
    EXPECT_EQ(form->LabelM->text(), ToQ(kRunDone));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(GridTexts(*form->SG1), sg1);
    EXPECT_EQ(GridTexts(*form->SG2), sg2);
    EXPECT_EQ(GridTexts(*form->SG3), sg3);
    QStringList again;
    for (QLabel* l : form->LabelS)
        again << l->text();
    EXPECT_EQ(again, labels);
}

TEST_F(RunTest, TablesAreLaidOutAndColumnsFitAgainAtEachRun) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    TStringGrid& sg1 = *form->SG1;
    EXPECT_EQ(sg1.RowCount(), 290);
    EXPECT_EQ(sg1.Cells(0, 0), QString());
    EXPECT_EQ(sg1.Cells(1, 0), ToQ(u"三角SLD"));
    EXPECT_EQ(sg1.Cells(7, 0), ToQ(u"円環SLD"));
    // The file's names after the labels of the layers and layer groups.
    EXPECT_EQ(sg1.Cells(0, 1), ToQ(u"0-0 室"));
    EXPECT_EQ(sg1.Cells(0, 2), ToQ(u"0-1 設備"));
    EXPECT_EQ(sg1.Cells(0, 4), QStringLiteral("0-3"));
    EXPECT_EQ(form->SG2->Cells(0, 1), ToQ(u"[0] 1階平面図"));
    EXPECT_EQ(form->SG2->Cells(0, 3), ToQ(u"[2] 外構"));
    EXPECT_EQ(sg1.Cells(0, 17), ToQ(u"0－計"));
    EXPECT_EQ(sg1.Cells(0, 289), ToQ(u"合計[mm2]"));
    EXPECT_EQ(form->SG2->Cells(0, 16), QStringLiteral("[F]"));
    EXPECT_EQ(form->SG3->Cells(0, 11), QStringLiteral("SXF1"));
    EXPECT_GE(form->SG3->RowCount(), 268);
    EXPECT_EQ(form->SG3->Cells(0, form->SG3->RowCount() - 1), ToQ(u"合計[mm2]"));
    // The fixed row and column are the view's headers: they show the texts.
    EXPECT_EQ(sg1.model()->headerData(0, Qt::Horizontal).toString(), ToQ(u"三角SLD"));
    EXPECT_EQ(sg1.model()->headerData(16, Qt::Vertical).toString(), ToQ(u"0－計"));
    EXPECT_EQ(sg1.model()->data(sg1.model()->index(0, 0)).toString(), sg1.Cells(1, 1));

    // The label column fits its longest label in the font in use, with room
    // for the header's margins ("合計[mm2]" was cut at a fixed 48 pixels).
    for (TStringGrid* g : {form->SG1, form->SG2, form->SG3}) {
        const QFontMetrics metrics(g->verticalHeader()->font());
        int widest = 0;
        for (int r = 1; r < g->RowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(g->Cells(0, r)));
        EXPECT_GE(g->ColWidth(0), widest + 8) << g->objectName().toStdString();
        EXPECT_LE(g->ColWidth(0), widest + 40) << g->objectName().toStdString();
    }
    // A column widened by hand fits its texts again at the next run.
    sg1.SetColWidth(2, 150);
    form->ComboBox2->setCurrentIndex(1);
    form->Button3->click();
    EXPECT_EQ(sg1.ColWidth(2), 92);
    EXPECT_EQ(sg1.ColWidth(3), 92);
    EXPECT_EQ(sg1.Cells(0, 289), ToQ(u"合計[㎡]"));
    EXPECT_TRUE(form->LabelS[1]->text().endsWith(ToQ(u" [㎡]")));
}

// Page 5 shows the run's area sheet: a row per sheet row, 記号 in the fixed
// column, each column as wide as its widest text and never below its least
// width, so that a formula is shown whole.
TEST_F(RunTest, TheAreaSheetPageShowsTheRunsSheet) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    TStringGrid& sg4 = *form->SG4;
    const ResultGrid& sheet = form->Form1.LastSheet;
    EXPECT_GT(sheet.RowCount(), 1);
    ASSERT_EQ(sg4.RowCount(), sheet.RowCount());
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(sg4.Cells(c, r), ToQ(sheet.Cell(c, r))) << r << " " << c;
    EXPECT_EQ(sg4.CornerText(), ToQ(u"記号"));

    form->PageControl1->setCurrentWidget(form->TabSheet5);
    QApplication::processEvents();
    EXPECT_TRUE(sg4.isVisible());
    const QFontMetrics metrics(sg4.font());
    for (int c = 1; c < 4; ++c) {
        int widest = 0;
        for (int r = 0; r < sg4.RowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(sg4.Cells(c, r)));
        if (c != kSheetFormulaColumn) {
            EXPECT_GE(sg4.ColWidth(c), widest + 8) << c;
        }
        EXPECT_GE(sg4.ColWidth(c), kSheetColumnWidths[static_cast<std::size_t>(c)]) << c;
    }
    EXPECT_GE(sg4.ColWidth(0), kSheetColumnWidths[0]);
    // The sample's elliptical rings have formulas longer than the page: the
    // formula column gives way so that the areas stay in view.
    const QHeaderView* top = sg4.horizontalHeader();
    EXPECT_LE(top->sectionViewportPosition(2) + top->sectionSize(2), sg4.viewport()->width());
    EXPECT_GT(sg4.ColWidth(kSheetFormulaColumn), kSheetColumnWidths[kSheetFormulaColumn]);
    // A run starts on page 1 again.
    form->Button3->click();
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(sg4.RowCount(), form->Form1.LastSheet.RowCount());
}

// At 8 decimals nothing is cut: page 1's values end left of Memo1, every
// grid column is as wide as its widest text.
TEST_F(RunTest, LongValuesAreShownWhole) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    const int memoBefore = form->Memo1->width();
    form->ComboBox4->setCurrentIndex(8);
    form->Button3->click();
    QApplication::processEvents();
    for (QLabel* label : form->LabelS)
        EXPECT_TRUE(
            label->text().contains(QRegularExpression(QStringLiteral("\\.\\d{8} \\[mm2\\]$"))))
            << label->text().toStdString();
    for (QLabel* label : form->LabelS) {
        EXPECT_EQ(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right() + 1 + kMemo1Gap, form->Memo1->x())
            << label->text().toStdString();
    }
    for (TStringGrid* g : {form->SG1, form->SG2, form->SG3}) {
        const QFontMetrics metrics(g->font());
        for (int c = 1; c < g->ColCount(); ++c) {
            int widest = 0;
            for (int r = 1; r < g->RowCount(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(g->Cells(c, r)));
            EXPECT_GE(g->ColWidth(c), widest + 8) << g->objectName().toStdString() << " " << c;
        }
    }
    // Back at 3 decimals the memo has its width again.
    form->ComboBox4->setCurrentIndex(3);
    form->Button3->click();
    QApplication::processEvents();
    EXPECT_EQ(form->Memo1->width(), memoBefore);
    EXPECT_EQ(memoBefore, kMemo1Width);
}

// A long workbook path keeps its file name; the whole path is the tooltip
// and what the window keeps.
TEST_F(RunTest, ALongWorkbookPathKeepsItsFileName) {
    auto form = ShowForm();
    const Text path = u"/home/利用者/ドキュメント/見積もり/二〇二六年/第三四半期/集計表.xlsx";
    form->SetFileCaption(path);
    const QString shown = form->LabelFName->text();
    EXPECT_TRUE(shown.endsWith(ToQ(u"/集計表.xlsx"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(ToQ(u"…"))) << shown.toStdString();
    EXPECT_LE(form->LabelFName->geometry().right(), form->GroupBox1->width() - 8);
    EXPECT_EQ(form->LabelFName->toolTip(), ToQ(path));
    EXPECT_EQ(form->FileCaption(), path);
    form->SetFileCaption(u"/a/b.xlsx");
    EXPECT_EQ(form->LabelFName->text(), QStringLiteral("/a/b.xlsx"));
    EXPECT_EQ(form->LabelFName->toolTip(), QString());
}

// A status text with a long path keeps its words and the file's name and
// loses the middle of the folder; the whole text is the tooltip. The line is
// as tall as its font needs.
TEST_F(RunTest, ALongPathInTheStatusLineLosesItsMiddle) {
    auto form = ShowForm();
    const Text words = u"選択図形のファイルがありません：";
    const Text path = u"/home/利用者/ドキュメント/図面/二〇二六年/第三四半期/solid-area/"
                      u"solid-area-selection-1234567.txt";
    form->SetStatus(StatusText(words, path));
    const QString shown = form->LabelM->text();
    EXPECT_TRUE(shown.startsWith(ToQ(words))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(ToQ(u"/solid-area-selection-1234567.txt"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(ToQ(u"…"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(form->LabelM->font()).horizontalAdvance(shown), form->LabelM->width());
    EXPECT_EQ(form->LabelM->toolTip(), ToQ(words + path));
    EXPECT_GE(form->LabelM->height(), QFontMetrics(form->LabelM->font()).height());

    form->SetStatus(u"面積集計を実行しました");
    EXPECT_EQ(form->LabelM->text(), ToQ(u"面積集計を実行しました"));
    EXPECT_EQ(form->LabelM->toolTip(), QString());
}

TEST_F(RunTest, SegmentCountBoxTakesSixTypedCharacters) {
    auto form = ShowForm();
    form->Edit1->clear();
    QTest::keyClicks(form->Edit1, QStringLiteral("1234567"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("123456"));
    // Anything can be typed; the run corrects it.
    form->Edit1->clear();
    QTest::keyClicks(form->Edit1, QStringLiteral("abc"));
    form->Button3->click();
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("8"));
}

TEST_F(RunTest, LongerProgramTextCanBeShortenedButNotLengthened) {
    auto form = ShowForm();
    form->Form1.SetEdit1Text(u"1234567");
    form->Edit1->setFocus();
    form->Edit1->end(false);
    QTest::keyClick(form->Edit1, Qt::Key_8);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("1234567"));
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    QTest::keyClick(form->Edit1, Qt::Key_9);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("123459"));
    QTest::keyClick(form->Edit1, Qt::Key_9);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("123459"));
}

} // namespace
} // namespace sa::test
