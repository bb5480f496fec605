// WidestText against measuring every text: the same width for grids of
// numbers and labels in several installed fonts and sizes, whether the font
// lets the digits stand for one another or not.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "qt_text.h"
#include "widest_text.h"

namespace sa {
namespace {

std::vector<Text> NumberTexts(std::mt19937_64& rng) {
    std::vector<Text> texts;
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 3000; ++i) {
        char buf[64];
        const double v = (unit(rng) < 0.2 ? -1 : 1) * std::pow(10.0, 9 * unit(rng) - 1);
        std::snprintf(buf, sizeof buf, i % 3 == 0 ? "%.3f" : i % 3 == 1 ? "%.0f" : "%.8f", v);
        texts.push_back(FromQ(QString::fromLatin1(buf)));
    }
    // Digits of every width at one shape: which of them is widest depends on
    // the font.
    for (char16_t d = u'0'; d <= u'9'; ++d)
        texts.push_back(Text(7, d) + u"." + Text(3, d));
    texts.push_back(u"0.000");
    texts.push_back(u"1,234,567.000");
    texts.push_back(u"");
    return texts;
}

const std::vector<Text> kLabels = {u"合計[mm2]",     u"F－計", u"SXF256", u"[0]",    u"[F]",
                                   u"RGB(255,0,17)", u"1-2",   u"10",     u"Ａ１２", u"7/11"};

int Measured(const QFont& font, const std::vector<Text>& texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const Text& t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(ToQ(t)));
    return widest;
}

TEST(WidestText, SameAsMeasuringEveryText) {
    std::mt19937_64 rng(28);
    const std::vector<Text> numbers = NumberTexts(rng);
    std::vector<Text> mixed = numbers;
    mixed.insert(mixed.end(), kLabels.begin(), kLabels.end());
    std::vector<QFont> fonts = {QApplication::font()};
    for (const char* family :
         {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Noto Sans CJK JP", "Nimbus Roman"})
        for (qreal points : {8.0, 9.0, 11.5, 14.0}) {
            QFont f{QString::fromLatin1(family)};
            f.setPointSizeF(points);
            fonts.push_back(f);
        }
    for (const QFont& font : fonts)
        for (const std::vector<Text>* texts :
             {&std::as_const(numbers), &std::as_const(mixed), &kLabels}) {
            WidestText widest(font);
            for (const Text& t : *texts)
                widest.Add(t);
            EXPECT_EQ(widest.Widest(), Measured(font, *texts))
                << font.family().toStdString() << ' ' << font.pointSizeF();
        }
}

// In a font whose digits are alike (monospaced ones are), thousands of
// numbers come to a few shapes.
TEST(WidestText, NumbersComeToFewShapes) {
    std::mt19937_64 rng(21);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSize(9);
    WidestText widest(mono);
    for (const Text& t : NumberTexts(rng))
        widest.Add(t);
    EXPECT_LT(widest.Shaped(), 100);
}

TEST(WidestText, NothingIsZeroWide) {
    WidestText widest(QApplication::font());
    EXPECT_EQ(widest.Widest(), 0);
    widest.Add(u"");
    EXPECT_EQ(widest.Widest(), 0);
}

} // namespace
} // namespace sa
