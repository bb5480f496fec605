/*
 * Checks what WritePage puts into a sheet for each result page: which cells get text, the text
 * format and right alignment, where the table starts, and what stays when a call fails. Tables
 * builds the grids and names, Source points an ExportSource at them, and Export runs WritePage on
 * fakes that share one FakeOffice, whose cells and log the tests then read. ReferenceExport writes
 * the same tables one cell at a time as a yardstick, and SameCells compares the two results. The
 * selection and any planned failure have to be set on the office before the export starts.
 */
#include "page_export.h"

#include <span>

#include <gtest/gtest.h>

#include "fake_spreadsheet.h"
#include "result_grids.h"
#include "result_layout.h"
#include "spreadsheet_connection.h"
#include "text_number.h"

namespace sa {
namespace {

using test::FakeApplication;
using test::FakeOffice;
using test::FakeWorksheet;

struct Tables {
    ResultGrid byLayer = test::LayerGrid();
    ResultGrid byGroup = test::GroupGrid();
    ResultGrid byColour = test::ColourGrid();
    ResultGrid sheet = test::SheetGrid();
    std::vector<std::u16string> layerNames = test::LayerNames();
    std::vector<std::u16string> groupNames = test::GroupNames();

    // The source points into this object, so the tables must outlive it, and changes to a grid or
    // name list show through it. The captions are the source's own: a test can alter kindTotals
    // there without touching the tables.
    ExportSource Source(ResultPage page) const {
        ExportSource s;
        s.activePage = page;
        s.kindTotals = test::Captions();
        s.byLayer = &byLayer;
        s.byGroup = &byGroup;
        s.byColour = &byColour;
        s.sheet = &sheet;
        s.layerNames = &layerNames;
        s.groupNames = &groupNames;
        return s;
    }
};

// The application and the sheet share one office, so the selection read through one decides where
// the other writes. Exceptions pass through to the test.
void Export(FakeOffice& office, const ExportSource& source) {
    FakeApplication app(office);
    FakeWorksheet sheet(office);
    WritePage(app, sheet, source);
}

// The cell-by-cell export in its documented order, one call per property:
// the batched export must leave exactly the same sheet.
void ReferenceExport(FakeOffice& office, const ExportSource& s) {
    FakeWorksheet sheet(office);
    const int R = office.selection.row;
    const int C = office.selection.column;
    // Builds a cell address from row and column: row 3, column 2 gives B3.
    auto addr = [](int r, int c) { return ExcelColumnName(c) + IntToText(r); };
    if (s.activePage == ResultPage::KindTotals) {
        const char16_t* names[] = {u"三角形ソリッド", u"四角形ソリッド", u"全円ソリッド",
                                   u"扇形ソリッド",   u"弓形ソリッド",   u"円外側ソリッド",
                                   u"円環ソリッド"};
        // Thirteen rows get the text format although only seven are filled. At B3 this is B3:C15,
        // and rows 10 to 15 stay without text.
        sheet.SetRangeTextFormat(addr(R, C), addr(R + 12, C + 1));
        for (int i = 0; i <= 6; ++i) {
            sheet.SetCellRightAligned(R + i, C + 1);
        }
        for (int i = 0; i <= 6; ++i) {
            sheet.SetCellText(R + i, C, names[i]);
        }
        for (int k = 0; k <= 6; ++k) {
            const int pos = TextPos(u"面積：", s.kindTotals[static_cast<std::size_t>(k)]);
            // A caption without the marker leaves its cell's old text alone. Otherwise the value
            // starts behind the three characters of the marker, so a caption ending in 面積：0.500
            // [mm2] gives 0.500 [mm2].
            if (pos >= 0) {
                sheet.SetCellText(R + k, C + 1,
                                  TextFrom(s.kindTotals[static_cast<std::size_t>(k)], pos + 3));
            }
        }
        return;
    }
    // Any page other than layers and groups ends up with the colour grid here, so this function
    // must not be called for the area sheet.
    const ResultGrid& g = s.activePage == ResultPage::ByLayer   ? *s.byLayer
                          : s.activePage == ResultPage::ByGroup ? *s.byGroup
                                                                : *s.byColour;
    const int NC = g.ColCount();
    const int NR = g.RowCount();
    if (s.activePage == ResultPage::ByColour) {
        sheet.SetRangeTextFormat(addr(R, C), addr(R + NR - 1, C + NC - 1));
        for (int c = 0; c < NC; ++c) {
            for (int r = 0; r < NR; ++r) {
                // The heading row and the label column keep their alignment; only the values are
                // set to the right.
                if (c > 0 && r > 0) {
                    sheet.SetCellRightAligned(R + r, C + c);
                }
                sheet.SetCellText(R + r, C + c, g.Cell(c, r));
            }
        }
        return;
    }
    // The name column makes the table one wider than its grid: eight grid columns fill nine sheet
    // columns.
    sheet.SetRangeTextFormat(addr(R, C), addr(R + NR - 1, C + NC));
    // The corner cell at R, C gets the format but no text, so whatever it held before stays.
    sheet.SetCellText(R, C + 1, u"名前");
    for (int r = 1; r < NR; ++r) {
        const RowKey& key = g.Key(r);
        sheet.SetCellText(R + r, C, g.Cell(0, r));
        // Written for every row, so old text in the name column also disappears where the row has
        // no name.
        sheet.SetCellText(R + r, C + 1, u"");
        // Only a row that stands for a single layer has both parts of the key. The list holds
        // sixteen names per group, so layer 3-A is at 3 * 16 + 10 = 58. Names are taken as they
        // stand, with no trimming and no range check, so the lists compared here must be complete
        // and free of outer blanks.
        if (s.activePage == ResultPage::ByLayer && key.group >= 0 && key.layer >= 0) {
            sheet.SetCellText(
                R + r, C + 1,
                (*s.layerNames)[static_cast<std::size_t>(key.group * 16 + key.layer)]);
        } else if (s.activePage == ResultPage::ByGroup && key.group >= 0 && key.layer < 0) {
            sheet.SetCellText(R + r, C + 1, (*s.groupNames)[static_cast<std::size_t>(key.group)]);
        }
    }
    // Column 0 is already out as the label, and the others move one to the right to make room for
    // the names.
    for (int c = 1; c < NC; ++c) {
        for (int r = 0; r < NR; ++r) {
            if (r > 0) {
                sheet.SetCellRightAligned(R + r, C + 1 + c);
            }
            sheet.SetCellText(R + r, C + 1 + c, g.Cell(c, r));
        }
    }
}

bool SameCells(const FakeOffice& a, const FakeOffice& b) {
    // With equal sizes, finding each cell of a in b is enough to show that both hold the same
    // positions.
    if (a.cells.size() != b.cells.size()) {
        return false;
    }
    for (const auto& [pos, cell] : a.cells) {
        const test::FakeCell* other = b.Cell(pos.first, pos.second);
        // The text is optional, so a cell that was given an empty text differs from one that was
        // never written.
        if (other == nullptr || other->text != cell.text || other->textFormat != cell.textFormat ||
            other->rightAligned != cell.rightAligned) {
            ADD_FAILURE() << "cell " << pos.first << "," << pos.second << " differs";
            return false;
        }
    }
    return true;
}

// Every cell of rows/columns [r1, r2] x [c1, c2] has the text format, and no
// other cell has it.
void ExpectTextFormatExactly(const FakeOffice& office, int r1, int c1, int r2, int c2) {
    for (const auto& [pos, cell] : office.cells) {
        const bool inside =
            pos.first >= r1 && pos.first <= r2 && pos.second >= c1 && pos.second <= c2;
        EXPECT_EQ(cell.textFormat, inside) << pos.first << "," << pos.second;
    }
    // The loop above sees only cells that exist. A cell of the range that was never touched would
    // slip past it, so its presence is checked here.
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            ASSERT_NE(office.Cell(r, c), nullptr);
        }
    }
}

// Each test starts with fresh tables and an empty office whose selection is A1 unless the test
// moves it.
class PageExport : public ::testing::Test {
protected:
    Tables tables;
    FakeOffice office;
};

TEST_F(PageExport, LabelsAtB3) {
    office.selection = {3, 2};
    Export(office, tables.Source(ResultPage::KindTotals));
    ExpectTextFormatExactly(office, 3, 2, 15, 3);
    EXPECT_EQ(office.Text(3, 2), u"三角形ソリッド");
    EXPECT_EQ(office.Text(9, 2), u"円環ソリッド");
    EXPECT_EQ(office.Text(3, 3), u"0.500 [mm2]");
    EXPECT_EQ(office.Text(9, 3), u"6.500 [mm2]");
    for (int r = 3; r <= 9; ++r) {
        EXPECT_TRUE(office.Cell(r, 3)->rightAligned);
        EXPECT_FALSE(office.Cell(r, 2)->rightAligned);
    }
    for (int r = 10; r <= 15; ++r) {
        EXPECT_FALSE(office.Written(r, 2));
        EXPECT_FALSE(office.Written(r, 3));
        EXPECT_FALSE(office.Cell(r, 3)->rightAligned);
    }
    EXPECT_EQ(office.log.front(), "selection");
    // The format has to come before the texts: Excel turns text such as 1-2 into a date when it
    // enters a cell of general format, and a later text format does not bring the original back.
    EXPECT_EQ(office.log[1], "format B3:C15");
}

TEST_F(PageExport, CaptionWithoutAreaMarkerLeavesItsCell) {
    office.cells[{2, 2}].text = u"before";
    office.cells[{4, 2}].text = u"before";
    ExportSource source = tables.Source(ResultPage::KindTotals);
    source.kindTotals[1] = u"四角形ソリッド";
    // The word is there but the full-width colon is missing, so this does not count as the marker
    // either.
    source.kindTotals[3] = u"扇形ソリッド面積";
    Export(office, source);
    EXPECT_EQ(office.Text(1, 2), u"0.500 [mm2]");
    EXPECT_EQ(office.Text(2, 2), u"before");
    EXPECT_EQ(office.Text(3, 2), u"2.500 [mm2]");
    EXPECT_EQ(office.Text(4, 2), u"before");
    EXPECT_EQ(office.Text(5, 2), u"4.500 [mm2]");
    // Alignment does not depend on the caption: the skipped cell is still set to the right.
    EXPECT_TRUE(office.Cell(4, 2)->rightAligned);
}

TEST_F(PageExport, LayersAtA1) {
    Export(office, tables.Source(ResultPage::ByLayer));
    // One heading row, sixteen groups of eighteen rows (sixteen layers, a subtotal and an empty
    // row) and the total make 1 + 288 + 1 = 290. A layer is therefore on row group * 18 + layer +
    // 2, which puts 3-A on row 66.
    ExpectTextFormatExactly(office, 1, 1, 290, 9);
    EXPECT_FALSE(office.Written(1, 1));
    EXPECT_EQ(office.Text(1, 2), u"名前");
    EXPECT_EQ(office.Text(1, 3), u"三角SLD");
    EXPECT_EQ(office.Text(1, 9), u"円環SLD");
    EXPECT_FALSE(office.Cell(1, 3)->rightAligned);
    EXPECT_EQ(office.Text(2, 1), u"0-0");
    EXPECT_EQ(office.Text(2, 2), u"レイヤ0");
    EXPECT_EQ(office.Text(2, 3), u"1.100");
    EXPECT_TRUE(office.Cell(2, 3)->rightAligned);
    EXPECT_FALSE(office.Cell(2, 2)->rightAligned);
    // layer 3-A: group 3, layer 10
    EXPECT_EQ(office.Text(3 * 18 + 10 + 2, 1), u"3-A");
    EXPECT_EQ(office.Text(3 * 18 + 10 + 2, 2), u"レイヤ58");
    // a layer without a name
    EXPECT_TRUE(office.Written(7, 2));
    // The row still gets an empty text instead of being skipped, which is why Written is checked
    // along with the content.
    EXPECT_EQ(office.Text(7, 2), u"");
    EXPECT_EQ(office.Text(18, 1), u"0－計");
    EXPECT_TRUE(office.Written(18, 2));
    EXPECT_EQ(office.Text(18, 2), u"");
    EXPECT_EQ(office.Text(19, 1), u"");
    EXPECT_EQ(office.Text(19, 2), u"");
    EXPECT_EQ(office.Text(288, 1), u"F－計");
    EXPECT_EQ(office.Text(289, 1), u"");
    EXPECT_EQ(office.Text(290, 1), u"合計[mm2]");
    EXPECT_EQ(office.Text(290, 2), u"");
    EXPECT_EQ(office.Text(290, 9), u"289.700");
}

TEST_F(PageExport, GroupsAtA1) {
    Export(office, tables.Source(ResultPage::ByGroup));
    // Heading, sixteen groups and total make eighteen rows; group g is on row g + 2.
    ExpectTextFormatExactly(office, 1, 1, 18, 9);
    EXPECT_FALSE(office.Written(1, 1));
    EXPECT_EQ(office.Text(1, 2), u"名前");
    EXPECT_EQ(office.Text(2, 1), u"[0]");
    EXPECT_EQ(office.Text(2, 2), u"グループ0");
    EXPECT_EQ(office.Text(4, 2), u""); // group 2 has no name
    EXPECT_EQ(office.Text(17, 1), u"[F]");
    EXPECT_EQ(office.Text(17, 2), u"グループ15");
    EXPECT_EQ(office.Text(18, 1), u"合計[mm2]");
    EXPECT_EQ(office.Text(18, 2), u"");
    EXPECT_TRUE(office.Cell(18, 9)->rightAligned);
}

TEST_F(PageExport, ColoursAtA1) {
    Export(office, tables.Source(ResultPage::ByColour));
    // This page has no name column, so the table is only eight columns wide.
    ExpectTextFormatExactly(office, 1, 1, 268, 8);
    // Unlike on the layer and group pages, the corner is written here, with an empty text that
    // replaces old content.
    EXPECT_TRUE(office.Written(1, 1));
    EXPECT_EQ(office.Text(1, 1), u"");
    EXPECT_EQ(office.Text(1, 2), u"三角SLD");
    EXPECT_FALSE(office.Cell(1, 2)->rightAligned);
    EXPECT_EQ(office.Text(2, 1), u"線色1");
    EXPECT_FALSE(office.Cell(2, 1)->rightAligned);
    EXPECT_TRUE(office.Cell(2, 2)->rightAligned);
    EXPECT_EQ(office.Text(268, 1), u"合計[mm2]");
    EXPECT_EQ(office.Text(268, 8), u"267.700");
    EXPECT_EQ(office.Cell(1, 9), nullptr);
}

// Page 5, the area sheet: every row cell for cell, its captions included,
// all texts; only the areas right-aligned, as the other pages' values.
TEST_F(PageExport, AreaSheetAtB2) {
    office.selection = {2, 2};
    Export(office, tables.Source(ResultPage::AreaSheet));
    const ResultGrid& g = tables.sheet;
    // The four columns of the area sheet run from B to E, and its last row is RowCount() - 1 below
    // the first.
    ExpectTextFormatExactly(office, 2, 2, 2 + g.RowCount() - 1, 5);
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(office.Text(2 + r, 2 + c), g.Cell(c, r)) << r << "," << c;
            EXPECT_EQ(office.Cell(2 + r, 2 + c)->rightAligned, r > 0 && c == 3) << r << "," << c;
        }
    }
    EXPECT_EQ(office.Text(2, 2), u"記号");
    EXPECT_EQ(office.Text(5, 4), u"3.000 × 4.500");
    EXPECT_EQ(office.Cell(2 + g.RowCount(), 2), nullptr) << "nothing below the sheet";

    // The window always passes its sheet; without one nothing is written.
    FakeOffice none;
    ExportSource source = tables.Source(ResultPage::AreaSheet);
    source.sheet = nullptr;
    EXPECT_THROW(Export(none, source), SpreadsheetError);
    // Not even the text format was applied, so the missing sheet is noticed before the first
    // change to a cell.
    EXPECT_TRUE(none.cells.empty());
}

// The name column follows what each row stands for, not what its label
// reads: a relabelled layer row keeps its layer's name, a row of no single
// layer gets none however its label looks, and a key outside the name list
// gets none.
TEST_F(PageExport, NamesFollowTheRowKeysNotTheLabels) {
    tables.byLayer.SetCell(0, 1, u"x");                     // layer 0-0
    // The key 10, 11 leads to name 10 * 16 + 11 = 171, while the label still reads 0-1.
    tables.byLayer.SetKey(2, RowKey::Layer(10, 11));        // labelled 0-1
    tables.byLayer.SetCell(0, GroupSubtotalRow(0), u"1-2"); // a subtotal
    tables.byGroup.SetCell(0, 1, u"[c]");                   // group 0
    // Row 2 keeps its label [1] but now stands for group 12, so the name must be that of group 12.
    tables.byGroup.SetKey(2, RowKey::Group(12));
    // Leaves names 0 to 99: enough for layers 0-0 and 0-2, but not for number 171.
    tables.layerNames.resize(100);
    Export(office, tables.Source(ResultPage::ByLayer));
    EXPECT_EQ(office.Text(2, 1), u"x");
    EXPECT_EQ(office.Text(2, 2), u"レイヤ0");
    EXPECT_EQ(office.Text(3, 1), u"0-1");
    EXPECT_EQ(office.Text(3, 2), u"") << "layer A-B is outside the 100 names";
    EXPECT_EQ(office.Text(4, 2), u"レイヤ2");
    // Grid row 0 is on sheet row 1, so a grid row is found one further down in the sheet.
    EXPECT_EQ(office.Text(GroupSubtotalRow(0) + 1, 2), u"");
    FakeOffice groups;
    Export(groups, tables.Source(ResultPage::ByGroup));
    EXPECT_EQ(groups.Text(2, 2), u"グループ0");
    EXPECT_EQ(groups.Text(3, 1), u"[1]");
    EXPECT_EQ(groups.Text(3, 2), u"グループ12");
}

// A name written with a blank after its keyword ("lgn 1階") is kept so by
// the store; the sheet gets it without blanks at either end, so that look-ups
// by name find it. Blanks inside a name stay.
TEST_F(PageExport, NamesGoOutWithoutBlanksAroundThem) {
    tables.layerNames[0] = u" 1階";
    // The ideographic space and the tab count as blanks at the ends, while the plain one between
    // the two characters stays.
    tables.layerNames[1] = u"\u3000室 A\t";
    tables.layerNames[2] = u"   ";
    tables.groupNames[0] = u" 1階平面図 ";
    Export(office, tables.Source(ResultPage::ByLayer));
    EXPECT_EQ(office.Text(2, 2), u"1階");
    EXPECT_EQ(office.Text(3, 2), u"室 A");
    EXPECT_EQ(office.Text(4, 2), u"");
    FakeOffice groups;
    Export(groups, tables.Source(ResultPage::ByGroup));
    EXPECT_EQ(groups.Text(2, 2), u"1階平面図");
}

// The batched export leaves the sheet exactly as the cell-by-cell order
// would, on every page and away from A1.
TEST_F(PageExport, SameSheetAsCellByCell) {
    // The area sheet is ReferenceExport's to learn.
    for (const ResultPage page : std::span(kResultPages).first(4)) {
        // A1 and C5: the second start shows up any offset that is right only when row and column
        // are 1.
        for (const CellPos at : {CellPos{1, 1}, CellPos{5, 3}}) {
            FakeOffice batched;
            FakeOffice reference;
            batched.selection = reference.selection = at;
            // Cells the export must leave or overwrite.
            for (FakeOffice* o : {&batched, &reference}) {
                // The layer and group pages must keep this text in the corner, the other two must
                // overwrite it.
                o->cells[{at.row, at.column}].text = u"corner";
                // On the page of kinds this is in the formatted range but below the seven values,
                // so it must stay. On the others it lies inside the table and is replaced.
                o->cells[{at.row + 8, at.column + 1}].text = u"below";
            }
            ExportSource source = tables.Source(page);
            // Brings the skipped value cell into the comparison on the page of kinds.
            source.kindTotals[4] = u"no marker";
            Export(batched, source);
            ReferenceExport(reference, source);
            EXPECT_TRUE(SameCells(batched, reference)) << "page " << PageNumber(page);
        }
    }
}

TEST_F(PageExport, ColourRowsBeforeTheTotal) {
    // Two more colour rows go in ahead of the total, which moves from row 268 to 270; the new ones
    // take rows 268 and 269.
    tables.byColour = test::ColourGrid(2);
    Export(office, tables.Source(ResultPage::ByColour));
    ExpectTextFormatExactly(office, 1, 1, 270, 8);
    EXPECT_EQ(office.Text(268, 1), u"0000F0");
    EXPECT_EQ(office.Text(270, 1), u"合計[mm2]");
}

TEST_F(PageExport, FailureMidwayKeepsEarlierCells) {
    office.failAtCellCall = 300;
    EXPECT_THROW(Export(office, tables.Source(ResultPage::ByLayer)), SpreadsheetError);
    EXPECT_EQ(office.Text(1, 2), u"名前");
    EXPECT_EQ(office.Text(2, 1), u"0-0");
    EXPECT_FALSE(office.Written(290, 9));
    int written = 0;
    for (const auto& [pos, cell] : office.cells) {
        // Formatting alone also creates cells, so only those holding a text are counted.
        written += cell.text.has_value() ? 1 : 0;
    }
    // Every call before the failing one took effect.
    EXPECT_EQ(written, 300);
}

TEST_F(PageExport, SelectionThatIsNotCellsWritesNothing) {
    office.selectionIsCells = false;
    EXPECT_THROW(Export(office, tables.Source(ResultPage::ByColour)), SpreadsheetError);
    // The selection is checked before any cell is formatted, so the sheet gains no entries at all.
    EXPECT_TRUE(office.cells.empty());
}

TEST_F(PageExport, TheSheetOfTheSelectionTakesTheTable) {
    FakeOffice selected;
    office.selectionSheet = &selected;
    // The start row 5 takes the headings, so the first group is on row 6 and its label in column
    // 3.
    office.selection = {5, 3};
    Export(office, tables.Source(ResultPage::ByGroup));
    EXPECT_EQ(selected.Text(6, 3), u"[0]");
    EXPECT_EQ(selected.Text(5, 4), u"名前");
    // Entries in the office's own sheet would be tolerated as long as they are blank; none may
    // carry text, format or alignment.
    for (const auto& [pos, cell] : office.cells) {
        EXPECT_FALSE(cell.text.has_value() || cell.textFormat || cell.rightAligned)
            << pos.first << "," << pos.second;
    }
}

TEST_F(PageExport, ShowsStatusAroundTheExport) {
    test::FakeHost host(office);
    SpreadsheetConnection connection(host);
    std::vector<std::u16string> status;
    auto record = [&](const std::u16string& s) { status.push_back(s); };

    // The connection has neither application nor worksheet yet, so the export returns without a
    // status text and without asking the office for anything.
    ExportPage(connection, tables.Source(ResultPage::KindTotals), record);
    EXPECT_TRUE(status.empty());
    EXPECT_TRUE(office.log.empty());

    connection.application = std::make_unique<FakeApplication>(office);
    connection.worksheet = std::make_unique<FakeWorksheet>(office);
    ExportPage(connection, tables.Source(ResultPage::KindTotals), record);
    // The empty text at the end clears the status once the table is written.
    EXPECT_EQ(status, (std::vector<std::u16string>{kExportStatusText, u""}));

    status.clear();
    // The call count runs on from the export before, so the point of failure is set relative to
    // it.
    office.failAtCellCall = office.cellCalls + 3;
    EXPECT_THROW(ExportPage(connection, tables.Source(ResultPage::ByGroup), record),
                 SpreadsheetError);
    // When the export throws, no empty text follows and the status is left standing.
    EXPECT_EQ(status, (std::vector<std::u16string>{kExportStatusText}));
}

} // namespace
} // namespace sa
