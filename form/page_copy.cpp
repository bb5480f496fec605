/*
 * Both functions build the clipboard text by appending to one string, and end every line, the last
 * included, with a line feed.
 */
#include "page_copy.h"

#include <algorithm>

namespace sa {

Text KindTotalsCopyText(const std::array<Text, 7>& captions) {
    constexpr char16_t kLabelEnd = u'：';
    Text text;
    for (const Text& caption : captions) {
        const std::size_t end = caption.find(kLabelEnd);
        // Only the first colon splits a caption. One without a colon still gets its tab, so that
        // every line has two columns.
        if (end == Text::npos)
            text += caption + u"\t";
        else
            text += caption.substr(0, end) + u"\t" + caption.substr(end + 1);
        text += u"\n";
    }
    return text;
}

Text GridCopyText(const ResultGrid& grid, const std::optional<CellRange>& range) {
    const std::int32_t lastCol = grid.ColCount() - 1;
    const std::int32_t lastRow = grid.RowCount() - 1;
    CellRange cells{0, 0, lastCol, lastRow};
    // The corners may come in either order: min and max sort them before the clamp. With 4
    // columns, left 5 and right 2 copy columns 2 to 3.
    if (range)
        cells = {std::clamp(std::min(range->left, range->right), 0, lastCol),
                 std::clamp(std::min(range->top, range->bottom), 0, lastRow),
                 std::clamp(std::max(range->left, range->right), 0, lastCol),
                 std::clamp(std::max(range->top, range->bottom), 0, lastRow)};
    Text text;
    for (std::int32_t r = cells.top; r <= cells.bottom; ++r) {
        for (std::int32_t c = cells.left; c <= cells.right; ++c) {
            if (c > cells.left)
                text.push_back(u'\t');
            text += grid.Cell(c, r);
        }
        text.push_back(u'\n');
    }
    return text;
}

} // namespace sa
