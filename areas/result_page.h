#pragma once
// The pages of a run's result, in the order the window's tabs show them. The
// user counts them from 1 (the tabs' captions, the --page options, the
// workbook's sheet names); that number is read and written only where the
// user sees it, everything else speaks of the page itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sa {

enum class ResultPage {
    KindTotals, // each kind's total, as captions
    ByLayer,    // per layer group and layer
    ByGroup,    // per layer group
    ByColour,   // per line colour
    AreaSheet,  // the area sheet (求積表): a row per solid
};

// Every page, in order.
inline constexpr std::array kResultPages = {ResultPage::KindTotals, ResultPage::ByLayer,
                                            ResultPage::ByGroup, ResultPage::ByColour,
                                            ResultPage::AreaSheet};
inline constexpr std::size_t kResultPageCount = kResultPages.size();

constexpr bool PagesInOrder() {
    for (std::size_t i = 0; i < kResultPageCount; ++i)
        if (static_cast<std::size_t>(kResultPages[i]) != i)
            return false;
    return true;
}
// A page's number is its place in the list.
static_assert(PagesInOrder());

// The page's caption: its tab's text, whose "&" marks the accelerator (the
// workbook's sheet names leave it out).
constexpr const char16_t* PageCaption(ResultPage page) {
    switch (page) {
    case ResultPage::KindTotals:
        return u"Page(&1)";
    case ResultPage::ByLayer:
        return u"Page(&2)";
    case ResultPage::ByGroup:
        return u"Page(&3)";
    case ResultPage::ByColour:
        return u"Page(&4)";
    case ResultPage::AreaSheet:
        return u"求積表(&5)";
    }
    return u"";
}

// The user's number of a page, 1 for the first.
constexpr std::int32_t PageNumber(ResultPage page) {
    return static_cast<std::int32_t>(page) + 1;
}

// The page the user numbers so; none for a number that is no page's.
constexpr std::optional<ResultPage> PageOfNumber(std::int32_t number) {
    for (const ResultPage page : kResultPages)
        if (PageNumber(page) == number)
            return page;
    return std::nullopt;
}

} // namespace sa
