// The report's pages handed on in pieces: the same text as a whole, cut at
// line ends only, and no piece more once one was refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report_pages.h"
#include "result_layout.h"

namespace sa {
namespace {

// A run's result with a colour table of `colours` solid colours, some cells
// holding text beyond ASCII, so that its pages run to many pieces.
AreaRunResult ResultWithColours(std::int32_t colours) {
    AreaRunResult r;
    const Text unit = UnitText(AreaUnit::SquareMetres);
    for (std::size_t k = 0; k < r.kindTotals.size(); ++k)
        r.kindTotals[k] = Text(KindCaption(static_cast<std::int32_t>(k + 1))) + u"0.000 " + unit;
    PrepareLayerTable(r.byLayer, unit);
    PrepareGroupTable(r.byGroup, unit);
    PrepareColourTable(r.byColour);
    for (std::int32_t c = 0; c < colours; ++c)
        AppendSolidColourRow(r.byColour, c * 7919);
    CloseColourTable(r.byColour, unit);
    for (std::int32_t row = 1; row < r.byColour.RowCount(); ++row)
        r.byColour.SetCell(1 + row % 7, row, row % 3 == 0 ? u"12345.678" : u"面積");
    return r;
}

std::vector<std::string> Pieces(const AreaRunResult& r, const ResultPage* page) {
    std::vector<std::string> pieces;
    const TextPieces keep = [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    };
    EXPECT_TRUE(page ? WritePage(r, *page, keep) : WriteAllPages(r, keep));
    return pieces;
}

TEST(WriteAllPages, PiecesOfWholeLinesMakeTheWholeText) {
    for (const std::int32_t colours : {0, 1, 20000}) {
        const AreaRunResult r = ResultWithColours(colours);
        const std::vector<std::string> pieces = Pieces(r, nullptr);
        std::string joined;
        for (const std::string& piece : pieces) {
            ASSERT_FALSE(piece.empty());
            EXPECT_EQ(piece.back(), '\n');
            joined += piece;
        }
        EXPECT_EQ(joined, ReportAllPages(r)) << colours;
        if (colours == 20000) {
            EXPECT_GT(pieces.size(), 4u); // the table does not go in one piece
        }
        for (const ResultPage page : {ResultPage::KindTotals, ResultPage::ByLayer,
                                      ResultPage::ByGroup, ResultPage::ByColour}) {
            std::string one;
            for (const std::string& piece : Pieces(r, &page))
                one += piece;
            EXPECT_EQ(one, ReportPage(r, page));
        }
    }
}

TEST(WriteAllPages, StopsAtThePieceThatWasRefused) {
    const AreaRunResult r = ResultWithColours(20000);
    int calls = 0;
    EXPECT_FALSE(WriteAllPages(r, [&calls](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_FALSE(WritePage(r, ResultPage::ByColour, [&calls](std::string_view) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

TEST(ReportPages, KnownTextOfASmallResult) {
    // The text the pieces must make, seen once as a whole: captions, TABs,
    // LF line ends and one empty line between the pages.
    const std::string all = ReportAllPages(ResultWithColours(1));
    EXPECT_EQ(all.substr(0, all.find('\n') + 1), "三角形ソリッド面積：0.000 [㎡]\n");
    EXPECT_NE(all.find("\n\n\t三角SLD\t四角SLD\t全円SLD\t扇形SLD\t弓形SLD\t円外SLD\t円環SLD\n"),
              std::string::npos);
    EXPECT_EQ(all.substr(all.rfind("\n", all.size() - 2) + 1), "合計[㎡]\t\t\t面積\t\t\t\t\n");
}

} // namespace
} // namespace sa
