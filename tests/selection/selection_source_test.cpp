// The window's arguments: where its selection comes from, and which files
// are the batch files' own copies.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "selection_source.h"

namespace sa::test {
namespace {

// Runs argument lists through SelectionSourceFromArguments and file names through IsOwnCopyName.
// The first test is a table: no argument or one plain file is accepted, --own-copy needs exactly
// one non-empty name after it, and anything else gives an error with an empty file and ownCopy
// false.
TEST(SelectionArguments, NoneOneFileOrTheOwnCopy) {
    struct Case {
        std::vector<Text> args;
        Text file;
        bool ownCopy;
        bool error;
    };
    const Case cases[] = {
        {{}, u"", false, false},
        {{u"sel.txt"}, u"sel.txt", false, false},
        {{u"/tmp/選択 範囲/JWC_TEMP.TXT"}, u"/tmp/選択 範囲/JWC_TEMP.TXT", false, false},
        {{u"--own-copy", u"solid-area-selection-1.txt"},
         u"solid-area-selection-1.txt",
         true,
         false},
        {{u"--own-copy"}, u"", false, true},
        {{u"--own-copy", u""}, u"", false, true},
        {{u"--frobnicate"}, u"", false, true},
        {{u"a.txt", u"b.txt"}, u"", false, true},
        {{u"--own-copy", u"a.txt", u"b.txt"}, u"", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args.size()));
        const SelectionSource s = SelectionSourceFromArguments(c.args);
        EXPECT_EQ(s.file, c.file);
        EXPECT_EQ(s.ownCopy, c.ownCopy);
        // Only the presence of a message is compared, so its wording can change freely.
        EXPECT_EQ(!s.argumentError.empty(), c.error);
    }
}

TEST(SelectionArguments, OnlyTheBatchFilesCopyNamesAreOwnCopies) {
    EXPECT_TRUE(IsOwnCopyName(u"solid-area-selection-123.txt"));
    // The extension matches in either case.
    EXPECT_TRUE(IsOwnCopyName(u"/home/u/jw/solid-area-selection-9.TXT"));
#ifdef _WIN32
    EXPECT_TRUE(IsOwnCopyName(u"C:\\jww\\ソリッド\\SOLID-AREA-SELECTION-1.txt"));
#endif
    EXPECT_FALSE(IsOwnCopyName(u"JWC_TEMP.TXT"));
    EXPECT_FALSE(IsOwnCopyName(u"/home/u/plan.jww"));
    // The last path component decides; a folder with a matching name does not count.
    EXPECT_FALSE(IsOwnCopyName(u"/home/u/solid-area-selection-1.txt/x.jww"));
    // The name must end with the extension, not just contain it.
    EXPECT_FALSE(IsOwnCopyName(u"solid-area-selection-1.txt.bak"));
}

} // namespace
} // namespace sa::test
