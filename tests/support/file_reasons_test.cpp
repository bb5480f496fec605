// Why the file functions fail, in the same plain words on Linux and Windows,
// and names with Japanese folders on both.

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Gives a path the Text form that the file functions take, so the cases can be built with the path
// operators.
Text T(const std::filesystem::path& p) {
    return PathToText(p);
}

// One path that must fail and the exact reason expected for it; name only labels the message when
// a check fails.
struct ReasonCase {
    const char* name;
    Text file;
    std::string why;
};

// The paths lie in the caller's temporary folder, so the list is built anew for it. The last case
// is the name a.txt followed by a NUL and an x: the caller creates a.txt first, so a name cut at
// the NUL would open a real file and the case would fail.
std::vector<ReasonCase> ReadCases(const TempFolder& dir) {
    return {
        {"missing file", T(dir / "missing.txt"), reason::kNoSuchFile},
        {"missing folder", T(dir / "missing" / "a.txt"), reason::kNoSuchFile},
        {"a folder", T(dir.Path()), reason::kIsAFolder},
        {"empty name", u"", reason::kBadName},
        {"NUL in the name", T(dir / "a.txt") + Text(1, u'\0') + u"x", reason::kBadName},
    };
}

TEST(FileReasons, ReadingSaysWhyItFailed) {
    TempFolder dir;
    WriteBytes(dir / "a.txt", "x");
    for (const ReasonCase& c : ReadCases(dir)) {
        // The stale values show that a failed read writes its own reason and empties the lines,
        // instead of leaving what the caller had in them.
        std::string why = "stale";
        std::vector<Text> lines{u"stale"};
        EXPECT_FALSE(ReadTextFileLines(c.file, lines, nullptr, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_TRUE(lines.empty()) << c.name;

        why = "stale";
        std::FILE* f = OpenFileForReading(c.file, &why);
        EXPECT_EQ(f, nullptr) << c.name;
        if (f != nullptr) {
            std::fclose(f);
        }
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST(FileReasons, WritingSaysWhyItFailed) {
    TempFolder dir;
    WriteBytes(dir / "plain", "keep");
    std::filesystem::create_directory(dir / "folder");
    const ReasonCase cases[] = {
        {"target is a folder", T(dir / "folder"), reason::kIsAFolder},
        {"missing folder", T(dir / "missing" / "a.dat"), reason::kNoSuchFile},
        {"empty name", u"", reason::kBadName},
    };
    for (const ReasonCase& c : cases) {
        std::string why = "stale";
        EXPECT_FALSE(WriteTextFileLines(c.file, {u"x"}, true, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
    // A file where a folder should be: the system's words differ, but some
    // are given.
    std::string why;
    EXPECT_FALSE(WriteTextFileLines(T(dir / "plain" / "a.dat"), {u"x"}, true, &why));
    EXPECT_FALSE(why.empty());
    // The failed write must leave the file that stood in the folder's place as it was.
    EXPECT_EQ(ReadBytes(dir / "plain"), "keep");
}

TEST(FileReasons, SuccessLeavesWhyAlone) {
    TempFolder dir;
    std::string why = "untouched";
    // The write comes first because both reads need its file. The reason starts with a text, not
    // empty, so a call that cleared it on success would show too.
    ASSERT_TRUE(WriteTextFileLines(T(dir / "a.dat"), {u"x"}, false, &why));
    std::vector<Text> lines;
    ASSERT_TRUE(ReadTextFileLines(T(dir / "a.dat"), lines, nullptr, &why));
    std::FILE* f = OpenFileForReading(T(dir / "a.dat"), &why);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(why, "untouched");
}

TEST(Files, JapaneseFolderAndFileNamesWork) {
    TempFolder dir;
    // ソリッド面積 / 選択範囲.txt: characters of code page 932, and a
    // folder name holding 0x5C as a trail byte in it (表 is 0x95 0x5C).
    const Text folder = T(dir.Path()) + u"/\u30BD\u30EA\u30C3\u30C9\u9762\u7A4D\u8868";
    const Text file = folder + u"/\u9078\u629E\u7BC4\u56F2.txt";
    // The folder must exist before the write, which creates none: a missing folder is a failure in
    // WritingSaysWhyItFailed.
    std::filesystem::create_directory(TextToPath(folder));
    ASSERT_TRUE(WriteTextFileLines(file, {u"lyn \u58C1", u"x"}, false));
    EXPECT_TRUE(FileExistsText(file));
    EXPECT_FALSE(FileExistsText(folder));
    std::vector<Text> lines;
    ASSERT_TRUE(ReadTextFileLines(file, lines));
    EXPECT_EQ(lines, (std::vector<Text>{u"lyn \u58C1", u"x"}));
    std::FILE* f = OpenFileForReading(file);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(PathToText(TextToPath(file)), file);
    EXPECT_TRUE(DeleteFileQuiet(file));
    EXPECT_FALSE(FileExistsText(file));
}

TEST(Files, ExecutablePathNamesThisProgram) {
    const Text path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(FileExistsText(path));
    // The stem leaves out the extension, so one comparison serves both support_tests and
    // support_tests.exe.
    EXPECT_EQ(TextToPath(path).stem(), "support_tests");
}

} // namespace
} // namespace sa
