// The grids' text widths by shape equal the system's own measure of each
// text, in the window's font and in others.

#include <windows.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form1_layout.h"
#include "gdi_text_widths.h"

namespace sa::test {
namespace {

// The reference measure. It uses whatever font is selected into dc, so the caller must select one
// first. The cast holds because wchar_t is 16 bits wide on Windows.
std::int32_t SystemWidth(HDC dc, const Text& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.c_str()),
                          static_cast<int>(text.size()), &size);
    return static_cast<std::int32_t>(size.cx);
}

// Texts as the grids hold them: numbers, formulas, labels and names, with
// digits in every place.
std::vector<Text> GridLikeTexts() {
    std::vector<Text> texts = {
        u"",       u"0",           u"1",     u"11111",      u"合計[mm2]",           u"F－計",
        u"SXF256", u"2.500×3.640", u"1.111", u"-9,876.543", u"※弓形 r=2.000 θ=90°", u"7-1 室"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated. Plain
    // remainders are used because the standard library's distributions may differ between
    // implementations.
    std::mt19937 rng(7);
    const std::u16string alphabet = u"0123456789.,-×÷()=+ r θ°㎡室A";
    for (int i = 0; i < 3000; ++i) {
        Text t;
        // Lengths run from 0 to 13, so empty texts come up too.
        const int n = static_cast<int>(rng() % 14);
        for (int k = 0; k < n; ++k)
            t += alphabet[rng() % alphabet.size()];
        texts.push_back(t);
    }
    return texts;
}

TEST(GdiTextWidths, EqualTheSystemsMeasureOfEachText) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const std::vector<Text> texts = GridLikeTexts();
    for (const auto& [family, pixels] :
         std::vector<std::pair<std::u16string, int>>{{kFormFontFamily, kFormFontPixels},
                                                     {u"Courier New", 15},
                                                     {u"Times New Roman", 17},
                                                     {u"MS Gothic", 12}}) {
        // A negative height asks for the character height, not the cell height. Windows
        // substitutes another font for a missing family, so a handle does not prove that the named
        // one is in use; both measures still see the same font.
        const HFONT font =
            CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        reinterpret_cast<const wchar_t*>(family.c_str()));
        ASSERT_NE(font, nullptr);
        const HGDIOBJ old = SelectObject(dc, font);
        // Built after the font is selected and anew for each font, so no width carries over. One
        // object then measures all the texts in turn.
        GdiTextWidths widths(dc);
        for (const Text& t : texts)
            ASSERT_EQ(widths.Width(t), SystemWidth(dc, t))
                << std::string(family.begin(), family.end()) << " text of " << t.size();
        // The font must leave the device context before it is deleted.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

} // namespace
} // namespace sa::test
