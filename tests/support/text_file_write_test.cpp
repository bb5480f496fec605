/*
 * Pins the text file writer to exact bytes, first for the encoder alone and then through files on
 * disk. Expected values are spelled as raw bytes, so a slip that encoder and reader shared would
 * still show. The files are then read back and compared with the lines that went in. Failure cases
 * check what is left in the folder as well as the result, with EntryCount revealing a stray file.
 * Each test that touches the disk has its own TempFolder.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

using Lines = std::vector<Text>;

Text T(const std::filesystem::path& p) {
    return PathToText(p);
}

// Counts direct children only: a folder counts as one entry whatever it holds.
std::size_t EntryCount(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

TEST(EncodeTextLines, EndsEveryLineWithCrLf) {
    const Lines lines{u"a\u3042", u"", u"\uFF5E"};
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // "\xBFa" would be read as one escape.
    EXPECT_EQ(EncodeTextLines(lines, true), "\xEF\xBB\xBF"
                                            "a\xE3\x81\x82\r\n\r\n\xEF\xBD\x9E\r\n");
    EXPECT_EQ(EncodeTextLines(lines, false), "a\x82\xA0\r\n\r\n\x81\x60\r\n");
    EXPECT_EQ(EncodeTextLines({}, true), "\xEF\xBB\xBF");
    EXPECT_EQ(EncodeTextLines({}, false), "");
}

TEST(WriteTextFileLines, WritesUtf8WithMarkAndCp932Exactly) {
    TempFolder dir;
    const Lines lines{u"1", u"\u56DB\u89D2\u5F62", u"\uFF71\uFF5E"};
    ASSERT_TRUE(WriteTextFileLines(T(dir / "u.dat"), lines, true));
    EXPECT_EQ(ReadBytes(dir / "u.dat"),
              "\xEF\xBB\xBF"
              "1\r\n\xE5\x9B\x9B\xE8\xA7\x92\xE5\xBD\xA2\r\n\xEF\xBD\xB1\xEF\xBD\x9E\r\n");
    ASSERT_TRUE(WriteTextFileLines(T(dir / "s.txt"), lines, false));
    EXPECT_EQ(ReadBytes(dir / "s.txt"), "1\r\n\x8E\x6C\x8A\x70\x8C\x60\r\n\xB1\x81\x60\r\n");
    // Just u.dat and s.txt: a helper file used while writing must be gone by now.
    EXPECT_EQ(EntryCount(dir.Path()), 2u);

    Lines back;
    ASSERT_TRUE(ReadTextFileLines(T(dir / "u.dat"), back));
    EXPECT_EQ(back, lines);
    // back still holds the first file's lines here, so equality also shows that reading replaces
    // the old content. No encoding is passed for either file.
    ASSERT_TRUE(ReadTextFileLines(T(dir / "s.txt"), back));
    EXPECT_EQ(back, lines);
}

TEST(WriteTextFileLines, FailsCleanlyWhereTheFileCannotBeWritten) {
    TempFolder dir;
    WriteBytes(dir / "plain", "keep");
    std::filesystem::create_directory(dir / "target_is_dir");
    // The parent is a regular file, the parent is missing, the target is a
    // folder: every one fails and leaves no temporary file.
    EXPECT_FALSE(WriteTextFileLines(T(dir / "plain" / "a.dat"), {u"x"}, true));
    EXPECT_FALSE(WriteTextFileLines(T(dir / "missing" / "a.dat"), {u"x"}, true));
    EXPECT_FALSE(WriteTextFileLines(T(dir / "target_is_dir"), {u"x"}, true));
    EXPECT_FALSE(WriteTextFileLines(u"", {u"x"}, true));
    // A NUL would cut the name to "plain" and overwrite that file.
    EXPECT_FALSE(WriteTextFileLines(T(dir / "plain") + Text(1, u'\0') + u"x", {u"x"}, true));
    EXPECT_EQ(ReadBytes(dir / "plain"), "keep");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "target_is_dir"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "target_is_dir"));
    // The two entries are "plain" and "target_is_dir"; a third would be a leftover of a failed
    // write.
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

} // namespace
} // namespace sa
