// WidestColumns against measuring every cell in its font: the same widths
// for a grid split over threads, in fonts whose digits stand for one another
// and fonts where they do not, with digits beside letters, kana and signs.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "qt_text.h"
#include "widest_columns.h"

namespace sa {
namespace {

// Checks WidestColumns against a plain reference. Measured lays out one cell after another with
// QFontMetrics and keeps the largest advance of each column, while SheetLikeGrid builds repeatable
// grids of captions, numbers and mixed texts. The first test compares the two for each pairing of
// a row count with a font set; the second covers a grid that has columns but no rows.
std::vector<std::int32_t> Measured(const ResultGrid& cells, const GridFonts& fonts) {
    const QFontMetrics labels(fonts.labels), captions(fonts.captions), values(fonts.values);
    std::vector<std::int32_t> widest(static_cast<std::size_t>(cells.ColCount()), 0);
    for (std::int32_t c = 0; c < cells.ColCount(); ++c)
        for (std::int32_t r = 0; r < cells.RowCount(); ++r) {
            // Column 0 uses the label font even in row 0, so the caption font applies only to row
            // 0 from column 1 on.
            const QFontMetrics& m = c == 0 ? labels : (r == 0 ? captions : values);
            widest[static_cast<std::size_t>(c)] = std::max(
                widest[static_cast<std::size_t>(c)], m.horizontalAdvance(ToQ(cells.Cell(c, r))));
        }
    return widest;
}

ResultGrid SheetLikeGrid(std::int32_t rows, unsigned seed) {
    std::mt19937 rng(seed);
    auto number = [&rng](int digits) {
        // Zero digits give an empty text, so in column 1 a word can stand alone; leading zeros are
        // possible too.
        Text t;
        for (int i = 0; i < digits; ++i)
            t += static_cast<char16_t>(u'0' + rng() % 10);
        return t;
    };
    const char16_t* words[] = {u"室名",         u"洋室 ", u"ホール", u"W",
                               u"※楕円扇形 a=", u"f",     u"(",      u"°"};
    ResultGrid grid(4, rows);
    grid.SetCell(0, 0, u"記号");
    grid.SetCell(1, 0, u"室名");
    grid.SetCell(2, 0, u"算式");
    grid.SetCell(3, 0, u"面積[㎡]");
    for (std::int32_t r = 1; r < rows; ++r) {
        grid.SetCell(0, r, number(1 + static_cast<int>(rng() % 6)));
        grid.SetCell(1, r, words[rng() % 8] + number(static_cast<int>(rng() % 4)));
        grid.SetCell(2, r,
                     number(1 + static_cast<int>(rng() % 5)) + u" × " + words[rng() % 8] +
                         number(1 + static_cast<int>(rng() % 5)) + u"." + number(3));
        grid.SetCell(3, r, number(1 + static_cast<int>(rng() % 7)) + u"." + number(2));
    }
    return grid;
}

TEST(WidestColumns, SameAsMeasuringEveryCell) {
    std::vector<GridFonts> fonts = {
        {QApplication::font(), QApplication::font(), QApplication::font()}};
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Noto Sans CJK JP", "Nimbus Roman"}) {
        QFont f{QString::fromLatin1(family)};
        f.setPointSizeF(9.5);
        QFont bold = f;
        bold.setBold(true);
        // The bold font stands only in the first place, so measuring a column in the wrong one of
        // the three fonts can change its width.
        fonts.push_back({bold, f, f});
    }
    // Small grids measured on one thread, large ones split.
    for (const std::int32_t rows : {1, 2, 40, 130001})
        for (const GridFonts& f : fonts) {
            // The row count doubles as the seed, so every font set is tried on the same texts.
            const ResultGrid grid = SheetLikeGrid(rows, static_cast<unsigned>(rows));
            EXPECT_EQ(WidestColumns(grid, f), Measured(grid, f))
                << f.values.family().toStdString() << ", " << rows << " rows";
        }
}

TEST(WidestColumns, EmptyGridIsNothingWide) {
    // Three columns without rows must still give three entries, each 0, not an empty list.
    EXPECT_EQ(WidestColumns(ResultGrid(3, 0),
                            {QApplication::font(), QApplication::font(), QApplication::font()}),
              (std::vector<std::int32_t>{0, 0, 0}));
}

} // namespace
} // namespace sa
