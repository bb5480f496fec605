// The file functions' POSIX side: UTF-8 names, symbolic links, modes and
// the reasons only POSIX files give (pipes, permissions as a normal user).

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

Text T(const std::filesystem::path& p) {
    return PathToText(p);
}

// Counts the names in a folder, links included and subfolders not entered, so a test can tell
// whether a write left a further file beside its target.
std::size_t EntryCount(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

// The native form of a POSIX path is its bytes, so the expected text is spelled out byte by byte:
// U+30BD, for one, becomes E3 82 BD.
TEST(Paths, CarryJapaneseNamesAsUtf8) {
    const Text name = u"/tmp/\u30BD\u30EA\u30C3\u30C9.dat";
    EXPECT_EQ(TextToPath(name).native(),
              "/tmp/\xE3\x82\xBD\xE3\x83\xAA\xE3\x83\x83\xE3\x83\x89.dat");
    EXPECT_EQ(PathToText(TextToPath(name)), name);
}

// A link is judged by what it leads to: link reaches a.txt and counts, dirlink reaches a folder
// and dangling reaches nothing, so neither of those does.
TEST(FileExistsText, TrueOnlyForRegularFilesFollowingLinks) {
    TempFolder dir;
    WriteBytes(dir / "a.txt", "x");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(dir / "a.txt", dir / "link");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    std::filesystem::create_symlink(dir / "sub", dir / "dirlink");
    WriteBytes(dir / "\u6F22\u5B57.txt", "x");

    EXPECT_TRUE(FileExistsText(T(dir / "a.txt")));
    EXPECT_TRUE(FileExistsText(T(dir / "link")));
    EXPECT_TRUE(FileExistsText(u"" + T(dir.Path()) + u"/\u6F22\u5B57.txt"));
    EXPECT_FALSE(FileExistsText(T(dir / "sub")));
    EXPECT_FALSE(FileExistsText(T(dir / "dirlink")));
    EXPECT_FALSE(FileExistsText(T(dir / "dangling")));
    EXPECT_FALSE(FileExistsText(T(dir / "missing")));
    EXPECT_FALSE(FileExistsText(u""));
    // A call that stopped at the NUL would find the existing a.txt and answer true.
    EXPECT_FALSE(FileExistsText(T(dir / "a.txt") + Text(1, u'\0') + u"x"));
}

TEST(WriteTextFileLines, ReplacesAnExistingFileKeepingItsMode) {
    TempFolder dir;
    // The old contents are longer than the new, so bytes left behind by overwriting without
    // cutting the file would show in the comparison.
    WriteBytes(dir / "a.dat", "old contents that are longer");
    ::chmod((dir / "a.dat").c_str(), 0640);
    ASSERT_TRUE(WriteTextFileLines(T(dir / "a.dat"), {u"new"}, true));
    // The third argument true puts the UTF-8 mark EF BB BF in front; the line ends in CR LF on
    // Linux as well.
    EXPECT_EQ(ReadBytes(dir / "a.dat"), "\xEF\xBB\xBFnew\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a.dat").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permission bits with set-user,
    // set-group and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(WriteTextFileLines, GivesANewFileTheModeOfAPlainCreate) {
    TempFolder dir;
    // A plain create asks for 0666, and a umask of 027 takes away group write and all rights of
    // others, which leaves 0640. The umask belongs to the whole process, so it is put back before
    // an ASSERT can leave the test.
    const mode_t old = ::umask(027);
    const bool ok = WriteTextFileLines(T(dir / "new.dat"), {u"x"}, false);
    ::umask(old);
    ASSERT_TRUE(ok);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteTextFileLines, WritesThroughASymbolicLink) {
    TempFolder dir;
    WriteBytes(dir / "real.dat", "old");
    std::filesystem::create_symlink(dir / "real.dat", dir / "link.dat");
    ASSERT_TRUE(WriteTextFileLines(T(dir / "link.dat"), {u"new"}, false));
    // Replacing the name that was given would turn link.dat into a plain file and leave the old
    // bytes in real.dat. The count of two below is the link and its target, with nothing else left
    // over.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
    EXPECT_EQ(ReadBytes(dir / "real.dat"), "new\r\n");
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

TEST(WriteTextFileLines, ReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempFolder dir;
    std::filesystem::create_directory(dir / "ro");
    // The file has to be made while the folder still takes new entries. Only the folder's mode
    // changes afterwards, so it is the folder that makes the write fail, not the file.
    WriteBytes(dir / "ro" / "a.dat", "old");
    ::chmod((dir / "ro").c_str(), 0555);
    EXPECT_FALSE(WriteTextFileLines(T(dir / "ro" / "a.dat"), {u"new"}, true));
    ::chmod((dir / "ro").c_str(), 0755);
    // Write permission is back on the folder by now, as its entry could not be removed without it.
    // The old bytes and a count of one show that the refused write changed and added nothing.
    EXPECT_EQ(ReadBytes(dir / "ro" / "a.dat"), "old");
    EXPECT_EQ(EntryCount(dir / "ro"), 1u);
}

TEST(FileReasons, SpecialFilesAndLinksSayWhy) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::string why;
    };
    const Case cases[] = {
        // Opening a pipe without a writer must not wait for one.
        {"pipe without a writer", dir / "fifo", reason::kNotARegularFile},
        {"device", "/dev/null", reason::kNotARegularFile},
        {"dangling link", dir / "dangling", reason::kNoSuchFile},
        {"link loop", dir / "loop", "too many levels of symbolic links"},
    };
    // Each case must give both a null file and its own reason; a file opened by mistake is closed
    // so that the loop can go on.
    for (const Case& c : cases) {
        std::string why;
        std::FILE* f = OpenFileForReading(T(c.file), &why);
        EXPECT_EQ(f, nullptr) << c.name;
        if (f != nullptr) {
            std::fclose(f);
        }
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST(FileReasons, PermissionDeniedForAFileWithoutReadPermission) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempFolder dir;
    WriteBytes(dir / "secret", "x");
    ::chmod((dir / "secret").c_str(), 0);
    std::string why;
    std::vector<Text> lines;
    EXPECT_FALSE(ReadTextFileLines(T(dir / "secret"), lines, nullptr, &why));
    EXPECT_EQ(why, reason::kPermissionDenied);
    // Cleared so that the second check cannot pass on the reason left by the first call.
    why.clear();
    EXPECT_EQ(OpenFileForReading(T(dir / "secret"), &why), nullptr);
    EXPECT_EQ(why, reason::kPermissionDenied);
}

} // namespace
} // namespace sa
