// The user's page numbers, the tabs' captions and the pages they stand for.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "result_page.h"

namespace sa {
namespace {

// Each row ties a page to the user's number and the caption, and both directions of the lookup are
// tried, so a page renumbered on one side only is caught.
TEST(ResultPage, TheUsersNumberAndCaptionOfEachPage) {
    const struct {
        ResultPage page;
        std::int32_t number;
        const char16_t* caption;
    } cases[] = {
        {ResultPage::KindTotals, 1, u"Page(&1)"},  {ResultPage::ByLayer, 2, u"Page(&2)"},
        {ResultPage::ByGroup, 3, u"Page(&3)"},     {ResultPage::ByColour, 4, u"Page(&4)"},
        {ResultPage::AreaSheet, 5, u"求積表(&5)"},
    };
    // Has to stop the test on a mismatch, since the loop below uses k for both arrays.
    ASSERT_EQ(std::size(cases), kResultPageCount);
    for (std::size_t k = 0; k < kResultPageCount; ++k) {
        const auto& c = cases[k];
        EXPECT_EQ(kResultPages[k], c.page) << c.number << ": the pages in the tabs' order";
        EXPECT_EQ(PageNumber(c.page), c.number);
        EXPECT_EQ(PageOfNumber(c.number), c.page) << c.number;
        EXPECT_EQ(std::u16string(PageCaption(c.page)), c.caption) << c.number;
    }
}

// 0 and 6 lie just outside the valid 1 to 5, and the two extremes would expose a lookup that does
// arithmetic on the number before checking its range.
TEST(ResultPage, ANumberOfNoPageIsNone) {
    for (const std::int32_t number : {0, -1, 6, 10, INT32_MIN, INT32_MAX})
        EXPECT_EQ(PageOfNumber(number), std::nullopt) << number;
}

} // namespace
} // namespace sa
