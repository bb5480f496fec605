/*
 * Checks deleting files, cutting a path into folder and name, and turning bytes into lines of
 * text. The decoding rules are tested on byte strings handed straight to SplitTextLines;
 * ReadTextFileLines then gets a few real files in a temporary folder, to show that it passes on
 * the lines and the encoding and how it fails. Results are often preset to wrong values, so a call
 * that forgot to set them would be noticed.
 */
#include <gtest/gtest.h>

#include "codepage.h"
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

TEST(DeleteFileQuiet, DeletesFilesAndReportsFailuresWithoutThrowing) {
    TempFolder dir;
    WriteBytes(dir / "a.txt", "x");
    std::filesystem::create_directory(dir / "sub");
    EXPECT_TRUE(DeleteFileQuiet(T(dir / "a.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.txt"));
    // Deleting a file that is already gone counts as a failure, not as done.
    EXPECT_FALSE(DeleteFileQuiet(T(dir / "a.txt")));
    EXPECT_FALSE(DeleteFileQuiet(T(dir / "missing" / "a.txt")));
    // The folder is empty, so a plain remove of the path would delete it; the function must refuse
    // it because it is a folder.
    EXPECT_FALSE(DeleteFileQuiet(T(dir / "sub")));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
    EXPECT_FALSE(DeleteFileQuiet(u""));
    // A NUL would cut the name short and delete another file.
    WriteBytes(dir / "b", "x");
    EXPECT_FALSE(DeleteFileQuiet(T(dir / "b") + Text(1, u'\0') + u".txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b"));
}

TEST(SplitPath, CutsAfterTheLastFolderSeparatorOfThisSystem) {
    struct Case {
        Text path;
        Text folder;
        Text name;
    };
    const Case cases[] = {
        {u"/opt/tool/solid-area", u"/opt/tool/", u"solid-area"},
        {u"/home/u/選択 範囲/JWC_TEMP.TXT", u"/home/u/選択 範囲/", u"JWC_TEMP.TXT"},
        {u"/opt/v1.2/tool", u"/opt/v1.2/", u"tool"},
        {u"JWC_TEMP.TXT", u"", u"JWC_TEMP.TXT"},
        {u"/book.xlsx", u"/", u"book.xlsx"},
        {u"/opt/tool/", u"/opt/tool/", u""},
        {u"", u"", u""},
#ifdef _WIN32
        {u"C:\\jww\\ソリッド\\plan.xlsx", u"C:\\jww\\ソリッド\\", u"plan.xlsx"},
        {u"C:\\jww/sub\\a.txt", u"C:\\jww/sub\\", u"a.txt"},
        {u"C:/jww\\sub/a.txt", u"C:/jww\\sub/", u"a.txt"},
#else
        // A backslash is part of a name on Linux.
        {u"/home/u/a\\b.txt", u"/home/u/", u"a\\b.txt"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EncodeUtf8(c.path));
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.name, c.name);
        // The folder keeps its last separator, so the two parts joined give the path back even
        // when one is empty: /opt/tool/ splits into /opt/tool/ and an empty name.
        EXPECT_EQ(parts.folder + parts.name, c.path);
    }
}

// The bytes are a std::string because some cases hold NULs; those give their length, since a plain
// literal would end at the first NUL.
struct SplitCase {
    const char* name;
    std::string bytes;
    Lines expected;
    TextEncoding encoding;
};

// CR LF is one line end, and so is a CR or LF on its own: a CR CR LF b gives a, an empty line and
// b. An end at the very end of the text opens no further line, so a CR gives just a. Bytes that
// cannot be decoded become U+FFFD, as does the odd last byte of a UTF-16 text.
TEST(SplitTextLines, DecodesByMarkAndSplitsAtEveryLineEnd) {
    using enum TextEncoding;
    const SplitCase cases[] = {
        {"empty", "", {}, Cp932},
        {"crlf", "a\r\nb\r\n", {u"a", u"b"}, Cp932},
        {"no final end", "a\r\nb", {u"a", u"b"}, Cp932},
        {"lf and lone cr", "a\nb\rc\r\nd", {u"a", u"b", u"c", u"d"}, Cp932},
        {"empty lines", "\r\n\r\n", {u"", u""}, Cp932},
        {"cr cr lf", "a\r\r\nb", {u"a", u"", u"b"}, Cp932},
        {"lf cr", "a\n\rb", {u"a", u"", u"b"}, Cp932},
        {"lone cr at the end", "a\r", {u"a"}, Cp932},
        {"cp932", "\x82\xA0\x8A\xBF\r\n\xB1\x81\x60", {u"\u3042\u6F22", u"\uFF71\uFF5E"}, Cp932},
        {"cp932 invalid", "a\xA0\n", {u"a\uFFFD"}, Cp932},
        {"nul kept", std::string("a\0b\r\n\0", 6), {Text(u"a\0b", 3), Text(1, u'\0')}, Cp932},
        {"utf-8 mark", "\xEF\xBB\xBF\xE3\x81\x82\r\nx", {u"\u3042", u"x"}, Utf8},
        {"utf-8 mark only", "\xEF\xBB\xBF", {}, Utf8},
        {"utf-8 invalid",
         "\xEF\xBB\xBF"
         "a\xFF\r\n\xE3\x81",
         {u"a\uFFFD", u"\uFFFD"},
         Utf8},
        {"utf-16le",
         std::string("\xFF\xFE"
                     "a\0\r\0\n\0B0",
                     10),
         {u"a", u"\u3042"},
         Utf16LE},
        {"utf-16be", std::string("\xFE\xFF\0a\0\r\0\n0B", 10), {u"a", u"\u3042"}, Utf16BE},
        {"utf-16le odd",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         {u"a\uFFFD"},
         Utf16LE},
        {"utf-16be odd", std::string("\xFE\xFF\0a\0", 5), {u"a\uFFFD"}, Utf16BE},
        {"utf-16le mark only", "\xFF\xFE", {}, Utf16LE},
        {"utf-16le surrogates",
         std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
         {u"\U0001F600"},
         Utf16LE},
        // Without a mark a UTF-8 text is read as code page 932.
        {"utf-8 without mark", "\xE3\x81\x82", {DecodeCp932("\xE3\x81\x82")}, Cp932},
    };
    for (const auto& c : cases) {
        // Preset to an encoding other than the expected one, so the check below passes only if the
        // call has set it.
        TextEncoding used = TextEncoding::Utf16BE;
        if (c.encoding == TextEncoding::Utf16BE) {
            used = TextEncoding::Cp932;
        }
        EXPECT_EQ(SplitTextLines(c.bytes, &used), c.expected) << c.name;
        EXPECT_EQ(used, c.encoding) << c.name;
    }
}

TEST(SplitTextLines, HandlesAHugeLine) {
    // One line of 30 million characters would break a fixed line buffer or a split that recursed
    // for each character. The short line after it shows that splitting goes on correctly.
    std::string bytes(30'000'000, 'x');
    bytes += "\r\nend";
    const Lines lines = SplitTextLines(bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 30'000'000u);
    EXPECT_EQ(lines[1], u"end");
}

TEST(ReadTextFileLines, ReadsFilesAndFailsOnMissingOrFolders) {
    TempFolder dir;
    WriteBytes(dir / "a.txt", "\xEF\xBB\xBFone\r\n\xE4\xBA\x8C\r\n");
    Lines lines{u"stale"};
    TextEncoding used = TextEncoding::Cp932;
    ASSERT_TRUE(ReadTextFileLines(T(dir / "a.txt"), lines, &used));
    // The mark is not part of the text: the first line is one, without a U+FEFF in front.
    EXPECT_EQ(lines, (Lines{u"one", u"\u4E8C"}));
    EXPECT_EQ(used, TextEncoding::Utf8);

    WriteBytes(dir / "empty.txt", "");
    // An empty file is a success with no lines, so only the return value tells it from a failed
    // read, which empties the lines too.
    ASSERT_TRUE(ReadTextFileLines(T(dir / "empty.txt"), lines));
    EXPECT_TRUE(lines.empty());

    // Filled again because the read of the empty file has just cleared it; otherwise the check for
    // empty lines would prove nothing.
    lines = {u"stale"};
    EXPECT_FALSE(ReadTextFileLines(T(dir / "missing.txt"), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(ReadTextFileLines(T(dir.Path()), lines));
    EXPECT_FALSE(ReadTextFileLines(u"", lines));
}

} // namespace
} // namespace sa
