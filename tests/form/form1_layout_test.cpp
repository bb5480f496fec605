// The window's description as both views read it: a parent can hold its
// children, a page belongs to the page control, a list's choice is one of its
// items, a grid under a band starts where the band ends.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "area_sheet.h"
#include "form1_layout.h"
#include "result_sheets.h"
#include "text_number.h"

namespace sa {
namespace {

bool HoldsChildren(FormControl parent) {
    if (parent == FormControl::Form1)
        return true;
    switch (RowOf(parent).kind) {
    case ControlKind::Panel:
    case ControlKind::PageControl:
    case ControlKind::TabSheet:
    case ControlKind::GroupBox:
        return true;
    default:
        return false;
    }
}

TEST(FormLayout, EveryRowFitsItsParentAndKind) {
    for (const FormRow& row : FormRows()) {
        SCOPED_TRACE(
            std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
        EXPECT_EQ(&RowOf(row.control), &row);
        EXPECT_TRUE(HoldsChildren(row.parent));
        const bool isPage = row.kind == ControlKind::TabSheet;
        const bool onPageControl =
            row.parent != FormControl::Form1 && RowOf(row.parent).kind == ControlKind::PageControl;
        EXPECT_EQ(isPage, onPageControl);
        EXPECT_EQ(isPage, row.placing == Placing::FillsPage);
        if (row.kind == ControlKind::ComboBox) {
            EXPECT_GE(row.selected, 0);
            EXPECT_LT(row.selected, static_cast<std::int32_t>(row.items.size()));
        }
        if (row.placing == Placing::BelowBand) {
            bool bandAbove = false;
            for (const FormRow& other : FormRows())
                bandAbove =
                    bandAbove || (other.parent == row.parent && other.placing == Placing::TopBand &&
                                  other.rect.height == row.rect.top);
            EXPECT_TRUE(bandAbove);
        }
        if (row.placing == Placing::TextSized) {
            EXPECT_EQ(row.kind, ControlKind::Label);
        }
        if (row.kind == ControlKind::StringGrid) {
            EXPECT_GT(row.columns, 0);
            EXPECT_GT(row.rows, 0);
            EXPECT_TRUE(row.columnWidths.empty() ||
                        row.columnWidths.size() == static_cast<std::size_t>(row.columns));
            EXPECT_TRUE(row.items.empty() ||
                        row.items.size() == static_cast<std::size_t>(row.columns));
        }
    }
}

// The views and the tests find a control by its name: each is the kind's
// name (as the window's designer gives it) and is given once.
TEST(FormLayout, EachNameStartsWithItsKindAndIsGivenOnce) {
    const std::pair<ControlKind, std::u16string_view> prefixes[] = {
        {ControlKind::Panel, u"Panel"},
        {ControlKind::PageControl, u"PageControl"},
        {ControlKind::TabSheet, u"TabSheet"},
        {ControlKind::Label, u"Label"},
        {ControlKind::Memo, u"Memo"},
        {ControlKind::StringGrid, u"SG"},
        {ControlKind::ComboBox, u"ComboBox"},
        {ControlKind::Edit, u"Edit"},
        {ControlKind::Button, u"Button"},
        {ControlKind::GroupBox, u"GroupBox"},
        {ControlKind::RadioButton, u"RadioButton"},
    };
    std::set<Text> names;
    for (const FormRow& row : FormRows()) {
        const Text name = row.name;
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const auto prefix = std::find_if(std::begin(prefixes), std::end(prefixes),
                                         [&](const auto& p) { return p.first == row.kind; });
        ASSERT_NE(prefix, std::end(prefixes));
        EXPECT_TRUE(name.starts_with(prefix->second));
        EXPECT_GT(name.size(), prefix->second.size());
        EXPECT_TRUE(names.insert(name).second) << "given twice";
    }
}

TEST(FormLayout, EachListIsTheControlOfItsNumber) {
    const std::pair<FormCombo, const char16_t*> lists[] = {
        {FormCombo::ComboBox1, u"ComboBox1"},
        {FormCombo::ComboBox2, u"ComboBox2"},
        {FormCombo::ComboBox3, u"ComboBox3"},
        {FormCombo::ComboBox4, u"ComboBox4"},
    };
    for (const auto& [box, name] : lists)
        EXPECT_EQ(Text(RowOf(ControlOf(box)).name), Text(name));
}

// Page 5 is the area sheet: its grid is built with the sheet's captions,
// the grid's number in the view is its page's, and its least widths fit
// the page so that only a long formula makes it scroll.
TEST(FormLayout, TheAreaSheetPageHoldsTheSheetsCaptions) {
    std::vector<FormControl> pages;
    for (const FormRow& row : FormRows())
        if (row.kind == ControlKind::TabSheet)
            pages.push_back(row.control);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(kPageCount));
    EXPECT_EQ(pages[kSheetPage], FormControl::TabSheet5);
    EXPECT_EQ(Text(RowOf(FormControl::TabSheet5).caption), u"求積表(&5)");
    EXPECT_EQ(Text(RowOf(FormControl::Panel8).caption), u"求積表");

    const FormRow& grid = RowOf(FormControl::SG4);
    EXPECT_EQ(grid.parent, FormControl::TabSheet5);
    // A run's sheet adds the unit to 面積.
    const ResultGrid captions = AreaSheetGrid(AreaSheet{});
    ASSERT_EQ(grid.columns, captions.ColCount());
    ASSERT_EQ(grid.rows, captions.RowCount());
    for (std::int32_t c = 0; c < grid.columns; ++c)
        EXPECT_TRUE(captions.Cell(c, 0).starts_with(grid.items[static_cast<std::size_t>(c)])) << c;
    EXPECT_EQ(Text(grid.items[3]), u"面積");

    std::int32_t widths = 0;
    for (std::int32_t w : grid.columnWidths)
        widths += w;
    const std::int32_t pageWidth = RowOf(FormControl::PageControl1).rect.width - 2;
    EXPECT_LE(widths, pageWidth - 20) << "room for the vertical scroll bar";
    EXPECT_EQ(*std::max_element(grid.columnWidths.begin(), grid.columnWidths.end()),
              grid.columnWidths[2])
        << "the formula column is the widest";
}

// The formula column takes the room the others leave, never more than its
// widest formula needs nor less than its least width.
TEST(FormLayout, TheFormulaColumnGivesWayToKeepTheAreasInView) {
    const struct {
        std::int32_t fitted, others, room, width;
    } cases[] = {
        {150, 250, 470, 160}, // short formulas: the least width
        {300, 250, 600, 300}, // room enough: as wide as the widest
        {300, 250, 450, 200}, // gives way to the room left
        {400, 250, 400, 160}, // never below its least: the grid scrolls
        {100, 250, 300, 160},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetFormulaWidth(c.fitted, c.others, c.room), c.width)
            << c.fitted << " " << c.others << " " << c.room;
}

} // namespace
} // namespace sa

namespace sa {
namespace {

// The workbook's sheets are named as the pages' tabs, one sheet per page.
TEST(FormLayout, WorkbookSheetsFollowThePagesTabs) {
    std::vector<Text> tabs;
    for (const FormRow& row : FormRows())
        if (row.kind == ControlKind::TabSheet)
            tabs.push_back(row.caption);
    EXPECT_EQ(tabs, std::vector<Text>(std::begin(kWorkbookPageTabs), std::end(kWorkbookPageTabs)));
}

} // namespace
} // namespace sa
