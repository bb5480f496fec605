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

// Each result page is its tab sheet, in the tabs' order, and shows the grid
// on it; page 1 shows labels. A place past the tabs is no page.
TEST(FormLayout, EachPageHasItsTabAndGrid) {
    const struct {
        ResultPage page;
        FormControl tabSheet;
        std::optional<FormControl> grid;
        std::int32_t tab;
        const char16_t* caption;
    } cases[] = {
        {ResultPage::KindTotals, FormControl::TabSheet1, std::nullopt, 0, u"Page(&1)"},
        {ResultPage::ByLayer, FormControl::TabSheet2, FormControl::SG1, 1, u"Page(&2)"},
        {ResultPage::ByGroup, FormControl::TabSheet3, FormControl::SG2, 2, u"Page(&3)"},
        {ResultPage::ByColour, FormControl::TabSheet4, FormControl::SG3, 3, u"Page(&4)"},
        {ResultPage::AreaSheet, FormControl::TabSheet5, FormControl::SG4, 4, u"求積表(&5)"},
    };
    ASSERT_EQ(std::size(cases), kResultPageCount);
    for (const auto& c : cases) {
        const std::int32_t number = PageNumber(c.page);
        EXPECT_EQ(TabSheetOf(c.page), c.tabSheet) << number;
        EXPECT_EQ(RowOf(c.tabSheet).page, c.page) << number;
        EXPECT_EQ(Text(RowOf(c.tabSheet).caption), c.caption) << number;
        EXPECT_EQ(GridControl(c.page), c.grid) << number;
        if (c.grid) {
            EXPECT_EQ(RowOf(*c.grid).parent, c.tabSheet) << number;
        }
        EXPECT_EQ(TabOf(c.page), c.tab) << number;
        EXPECT_EQ(PageOfTab(c.tab), c.page) << number;
    }
    EXPECT_EQ(PageOfTab(-1), std::nullopt);
    EXPECT_EQ(PageOfTab(static_cast<std::int32_t>(kResultPageCount)), std::nullopt);
    EXPECT_EQ(RowOf(FormControl::Panel8).page, std::nullopt) << "only tab sheets carry a page";
}

// Page 5 is the area sheet: its grid is built with the sheet's captions and
// its least widths fit the page so that only a long formula makes it scroll.
TEST(FormLayout, TheAreaSheetPageHoldsTheSheetsCaptions) {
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
    std::vector<Text> sheets;
    for (const ResultSheet& sheet : ResultSheets(AreaRunResult{}, WorkbookSource{}))
        sheets.push_back(sheet.name);
    ASSERT_EQ(tabs.size(), sheets.size());
    for (std::size_t k = 0; k < tabs.size(); ++k)
        EXPECT_EQ(std::erase(tabs[k], u'&'), 1u) << k;
    EXPECT_EQ(tabs, sheets);
}

} // namespace
} // namespace sa
