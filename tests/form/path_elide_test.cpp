// A long workbook path shortened for its label: the file name stays, the
// folder's middle gives way. Widths here count characters (one pixel each).

#include <algorithm>

#include <gtest/gtest.h>

#include "path_elide.h"

namespace sa {
namespace {

std::int32_t Chars(const Text& t) {
    return static_cast<std::int32_t>(t.size());
}

TEST(ElidePathMiddle, KeepsTheFileNameAndElidesTheFolder) {
#ifdef _WIN32
    const Text sep = u"\\";
#else
    const Text sep = u"/";
#endif
    const Text path = sep + u"home" + sep + u"user" + sep + u"documents" + sep + u"集計表.xlsx";
    const struct {
        std::int32_t width;
        Text shown;
    } cases[] = {
        {100, path},         // fits
        {Chars(path), path}, // just fits
        {Chars(path) - 1, sep + u"home" + sep + u"use…documents" + sep + u"集計表.xlsx"},
        {20, sep + u"home…ments" + sep + u"集計表.xlsx"},
        {Chars(u"…" + sep + u"集計表.xlsx"), u"…" + sep + u"集計表.xlsx"},
        // The name alone does not fit: the middle of the whole path goes.
        {6, sep + u"ho…sx"},
    };
    for (const auto& c : cases) {
        const Text shown = ElidePathMiddle(path, c.width, Chars);
        EXPECT_EQ(shown, c.shown) << c.width;
        EXPECT_LE(Chars(shown), std::max(c.width, 1));
    }
}

// With no folder before the name (none at all, or the root alone) there is
// no folder to elide: the middle of the whole path goes.
TEST(ElidePathMiddle, WithoutAFolderElidesTheWholePath) {
    const struct {
        Text path, shown;
    } cases[] = {
        {u"集計表の控え.xlsx", u"集計表の…xlsx"},
        {u"/集計表の控え.xlsx", u"/集計表…xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElidePathMiddle(c.path, 9, Chars), c.shown);
}

TEST(ElidePathMiddle, NeverSplitsASurrogatePair) {
    const Text path = u"/𠮷𠮷𠮷𠮷𠮷𠮷/a.xlsx";
    for (std::int32_t width = 8; width < Chars(path); ++width) {
        const Text shown = ElidePathMiddle(path, width, Chars);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool high = shown[i] >= 0xD800 && shown[i] <= 0xDBFF;
            const bool low = shown[i] >= 0xDC00 && shown[i] <= 0xDFFF;
            if (high) {
                EXPECT_TRUE(i + 1 < shown.size() && shown[i + 1] >= 0xDC00 &&
                            shown[i + 1] <= 0xDFFF);
            }
            if (low) {
                EXPECT_TRUE(i > 0 && shown[i - 1] >= 0xD800 && shown[i - 1] <= 0xDBFF);
            }
        }
        EXPECT_TRUE(shown.ends_with(u"/a.xlsx")) << width;
    }
}

} // namespace
} // namespace sa
