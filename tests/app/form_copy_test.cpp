// Ctrl+C in the window: the active page goes to the clipboard as
// tab-separated text, the grid's selected cells or the whole page.

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "page_copy.h"
#include "qt_text.h"
#include "string_grid.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using CopyTest = WindowTest;

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

TEST_F(CopyTest, CtrlCCopiesTheSelectedCellsOrTheWholePage) {
    UseSampleSelection();
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));

    // Page 1, the focus on the tabs: the kinds' labels and values.
    QGuiApplication::clipboard()->clear();
    form->PageControl1->setFocus();
    QTest::keyClick(form->PageControl1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), ToQ(KindTotalsCopyText(form->Form1.LastRun.kindTotals)));
    EXPECT_TRUE(Clipboard().startsWith(ToQ(u"三角形ソリッド面積\t3750000.000 [mm2]\n")))
        << Clipboard().toStdString();

    // Page 3 with nothing selected: the whole page, headings and labels too.
    form->PageControl1->setCurrentIndex(2);
    form->SG2->setFocus();
    QTest::keyClick(form->SG2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), ToQ(GridCopyText(form->SG2->Grid(), std::nullopt)));
    EXPECT_TRUE(Clipboard().startsWith(ToQ(u"\t三角SLD\t"))) << Clipboard().toStdString();
    // The layer groups as the page shows them, by their names.
    EXPECT_TRUE(Clipboard().contains(ToQ(u"\n[0] 1階平面図\t"))) << Clipboard().toStdString();

    // Cells selected with the mouse: only those, a TAB between them.
    const QRect first = form->SG2->visualRect(form->SG2->model()->index(0, 0));
    const QRect last = form->SG2->visualRect(form->SG2->model()->index(1, 1));
    QTest::mouseClick(form->SG2->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(form->SG2->viewport(), Qt::LeftButton, Qt::ShiftModifier, last.center());
    QTest::keyClick(form->SG2, Qt::Key_C, Qt::ControlModifier);
    const ResultGrid& groups = form->Form1.LastRun.byGroup;
    EXPECT_EQ(Clipboard(), ToQ(groups.Cell(1, 1) + u"\t" + groups.Cell(2, 1) + u"\n" +
                               groups.Cell(1, 2) + u"\t" + groups.Cell(2, 2) + u"\n"));

    // Page 5: the area sheet, its captions first.
    form->PageControl1->setCurrentIndex(4);
    form->SG4->setFocus();
    QTest::keyClick(form->SG4, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), ToQ(GridCopyText(form->Form1.LastSheet, std::nullopt)));
    EXPECT_TRUE(Clipboard().startsWith(ToQ(u"記号\t室名\t算式\t面積[mm2]\n")))
        << Clipboard().toStdString();

    // The memo keeps its own copy of the text selected in it.
    form->PageControl1->setCurrentIndex(0);
    form->Memo1->setFocus();
    form->Memo1->selectAll();
    QTest::keyClick(form->Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Clipboard().startsWith(ToQ(u"ソリッド図形"))) << Clipboard().toStdString();
}

} // namespace
} // namespace sa::test
