// The spreadsheet buttons of the window against a real, headless LibreOffice
// that the test starts (private profile and pipe) and stops: "新規でEXCEL起動"
// from the window, then page 2 and the area sheet (page 5) exported at the
// cells selected in Calc.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "calc_probe.h"
#include "libreoffice_host.h"
#include "qt_text.h"
#include "string_grid.h"
#include "test_office.h"
#include "uno_bridge.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using OfficeWindowTest = WindowTest;

TEST_F(OfficeWindowTest, NewWorkbookThenPagesTwoAndFiveAtTheSelectedCells) {
    UseSampleSelection();
    TestOffice office; // outlives the window, which only drops its references
    auto form = ShowForm();
    ASSERT_TRUE(WaitForRun(*form));
    auto host = MakeLibreOfficeHost(office.Settings());
    LibreOfficeHost* started = host.get();
    form->Form1.SetSpreadsheetHost(std::move(host));

    QString error;
    OnNextModal(
        [&](QWidget* w) {
            error = qobject_cast<QMessageBox*>(w)->text();
            w->close();
        },
        120000, "QMessageBox");
    form->ButtonExe->click();
    office.Adopt(started->StartedProcesses());
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(form->Button4->isEnabled());
    ASSERT_FALSE(form->ButtonExe->isEnabled());

    const auto bridge = TryConnect(office.Pipe());
    ASSERT_TRUE(bridge);
    const auto docs = SpreadsheetDocuments(*bridge);
    ASSERT_EQ(docs.size(), 1u);
    Select(docs[0], 0, {u"B2"});
    form->PageControl1->setCurrentIndex(1);
    form->Button4->click();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(form->LabelM->text(), QString());

    const TStringGrid& sg1 = *form->SG1;
    const auto cells = ReadCells(docs[0], 0, 2, 2, 2 + 289, 2 + 8);
    EXPECT_TRUE(cells.at({2, 2}).isEmpty);
    EXPECT_EQ(cells.at({2, 3}).text, u"名前");
    EXPECT_EQ(cells.at({3, 2}).text, u"0-0");
    EXPECT_EQ(cells.at({19, 2}).text, u"0－計");
    int mismatches = 0;
    for (int r = 0; r < sg1.RowCount(); ++r) {
        for (int c = 1; c < sg1.ColCount(); ++c) {
            const ProbedCell& cell = cells.at({2 + r, 3 + c});
            const std::u16string want = FromQ(sg1.Cells(c, r));
            const bool ok = cell.text == want && cell.format == u"@" &&
                            (want.empty() || cell.isText) && cell.rightAligned == (r > 0);
            if (!ok && ++mismatches <= 5)
                ADD_FAILURE() << "grid cell " << c << "," << r;
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Page 5, the area sheet, beside it: every row as the grid shows it, the
    // areas right-aligned texts as the other pages' values.
    Select(docs[0], 0, {u"L2"});
    form->PageControl1->setCurrentWidget(form->TabSheet5);
    form->Button4->click();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const TStringGrid& sg4 = *form->SG4;
    ASSERT_GT(sg4.RowCount(), 1);
    const auto sheet = ReadCells(docs[0], 0, 2, 12, 2 + sg4.RowCount(), 12 + 4);
    EXPECT_EQ(sheet.at({2, 12}).text, u"記号");
    EXPECT_EQ(sheet.at({3, 13}).text, FromQ(sg4.Cells(1, 1)));
    mismatches = 0;
    for (int r = 0; r < sg4.RowCount(); ++r) {
        for (int c = 0; c < 4; ++c) {
            const ProbedCell& cell = sheet.at({2 + r, 12 + c});
            const std::u16string want = FromQ(sg4.Cells(c, r));
            const bool ok = cell.text == want && cell.format == u"@" &&
                            (want.empty() || cell.isText) && cell.rightAligned == (r > 0 && c == 3);
            if (!ok && ++mismatches <= 5)
                ADD_FAILURE() << "sheet cell " << c << "," << r << ": "
                              << std::string(cell.text.begin(), cell.text.end());
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(sheet.at({2 + sg4.RowCount(), 12}).isEmpty) << "nothing below the sheet";

    form->close(); // drops the references; the office keeps its document
    EXPECT_EQ(SpreadsheetDocuments(*bridge).size(), 1u);
}

} // namespace
} // namespace sa::test
