#include "page_copy.h"

#include <optional>

#include <gtest/gtest.h>

#include "result_layout.h"

namespace sa {
namespace {

// Three columns, four rows: headings in row 0, labels in column 0.
ResultGrid SmallGrid() {
    ResultGrid g(3, 4);
    const char16_t* texts[4][3] = {{u"", u"三角SLD", u"四角SLD"},
                                   {u"[0]", u"1.000", u""},
                                   {u"[1]", u"", u"2.500"},
                                   {u"合計[mm2]", u"1.000", u"2.500"}};
    for (std::int32_t r = 0; r < 4; ++r)
        for (std::int32_t c = 0; c < 3; ++c)
            g.SetCell(c, r, texts[r][c]);
    return g;
}

TEST(GridCopyText, SelectedCellsOrTheWholeGrid) {
    const struct {
        std::optional<CellRange> range;
        const char16_t* text;
    } cases[] = {
        // Nothing selected: every cell, the empty corner, headings and labels.
        {std::nullopt,
         u"\t三角SLD\t四角SLD\n[0]\t1.000\t\n[1]\t\t2.500\n合計[mm2]\t1.000\t2.500\n"},
        {CellRange{1, 1, 1, 1}, u"1.000\n"},
        {CellRange{1, 1, 2, 2}, u"1.000\t\n\t2.500\n"},
        // Dragged up and to the left: the same cells.
        {CellRange{2, 2, 1, 1}, u"1.000\t\n\t2.500\n"},
        {CellRange{2, 3, 2, 3}, u"2.500\n"},
        // A range over the edge keeps to the grid.
        {CellRange{1, 2, 9, 99}, u"\t2.500\n1.000\t2.500\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridCopyText(SmallGrid(), c.range), c.text);
}

TEST(KindTotalsCopyText, LabelAndValuePerKind) {
    std::array<Text, 7> captions;
    for (std::size_t k = 0; k < 7; ++k)
        captions[k] = Text(kKindCaptions[k]) + u"1.000 [mm2]";
    captions[6] = u"円環ソリッド面積：";
    EXPECT_EQ(KindTotalsCopyText(captions),
              u"三角形ソリッド面積\t1.000 [mm2]\n四角形ソリッド面積\t1.000 [mm2]\n"
              u"全円ソリッド面積\t1.000 [mm2]\n扇形ソリッド面積\t1.000 [mm2]\n"
              u"弓形ソリッド面積\t1.000 [mm2]\n円外側ソリッド面積\t1.000 [mm2]\n"
              u"円環ソリッド面積\t\n");
}

} // namespace
} // namespace sa
