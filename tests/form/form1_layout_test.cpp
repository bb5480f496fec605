// The window's description as both views read it: a parent can hold its
// children, a page belongs to the page control, a list's choice is one of its
// items, a grid under a band starts where the band ends.

#include <string>
#include <utility>

#include <gtest/gtest.h>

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
