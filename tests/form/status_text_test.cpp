#include "status_text.h"

#include <gtest/gtest.h>

namespace sa {
namespace {

// Every character one pixel wide: widths are character counts.
std::int32_t Count(const Text& t) {
    return static_cast<std::int32_t>(t.size());
}

TEST(FitStatusText, ShortensThePathsMiddleOnly) {
    const StatusText missing{u"ファイルがありません：",
                             u"/home/user/drawings/solid-area-selection-1.txt"};
    const struct {
        StatusText status;
        std::int32_t width;
        const char16_t* shown;
    } cases[] = {
        // Room enough: the whole text.
        {missing, 100, u"ファイルがありません：/home/user/drawings/solid-area-selection-1.txt"},
        // The words stay, the file's name stays, the folder gives way.
        {missing, 11 + 36, u"ファイルがありません：/hom…ings/solid-area-selection-1.txt"},
        {missing, 11 + 30, u"ファイルがありません：/…s/solid-area-selection-1.txt"},
        // Words alone are never shortened here (the label clips them).
        {StatusText(u"面積集計を実行しました"), 5, u"面積集計を実行しました"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitStatusText(c.status, c.width, Count), c.shown) << c.width;
    EXPECT_EQ(missing.Whole(),
              u"ファイルがありません：/home/user/drawings/solid-area-selection-1.txt");
}

} // namespace
} // namespace sa
