// The settings file under faults: a save that cannot complete keeps the file
// saved last time and says nothing; odd file contents read without a crash.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "child_process.h"
#include "dat_settings.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"

namespace sa::faults {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The values the fault tests try to save; FileIsAFolder also starts its read from them, to see
// whether a failed read alters them.
DatSettings Changed() {
    DatSettings s;
    s.Fmx = 300;
    s.Fmy = -20;
    s.connectMode = ConnectMode::AttachRunning;
    s.fileName = u"/home/u/集計.xlsx";
    s.roundingPolicy = 1;
    s.unit = 1;
    s.roundingMode = 0;
    s.decimals = 8;
    s.divisions = u"720";
    return s;
}

// The literal is split after the byte-order mark because a hex escape takes in every hex digit
// that follows: \xBF10 would be read as one escape.
const std::string kOld = "\xEF\xBB\xBF"
                         "10\r\n20\r\n1\r\n0\r\n0\r\n";

// Counts direct entries only, so a temporary file left beside the settings file raises the result
// from 1 to 2.
int EntriesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

// The folder of the settings file is read-only. Root writes into any folder
// whatever its mode, so as root the save runs in a child that has dropped to
// the user "nobody", for whom the mode applies.
TEST(SettingsSaveFault, ReadOnlyFolderKeepsTheOldFileSilently) {
    TempFolder dir("settings_ro");
    const fs::path folder = dir / "tool";
    fs::create_directory(folder);
    const fs::path file = folder / "solid-area.dat";
    WriteBytes(file, kOld);
    fs::permissions(dir.Path(), fs::perms::all);
    // Read and search for everyone, write for no one (0555): creating or renaming a file needs
    // write permission on the folder, not on the file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // The owner can still write the file itself (0644), so in an unprivileged run a save that
    // overwrote it in place would succeed and fail the checks below.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);

    // Codes 77 and 78 carry a reason to skip out of the child, as GTEST_SKIP has to run in the
    // parent; 0 means the save failed as wanted.
    const ChildResult r = RunInChild([&file, &folder] {
        if (!DropToNobody())
            return 77;
        if (::access(folder.c_str(), W_OK) == 0)
            return 78; // the mode does not stop writes here
        return WriteDatFile(PathToText(file), Changed()) ? 1 : 0;
    });
    if (r.code == 77)
        GTEST_SKIP() << "running as root and cannot drop to the user nobody, so a folder mode "
                        "cannot stop a save here; FolderIsAFile and FileIsAFolder still run";
    if (r.code == 78)
        GTEST_SKIP() << "this file system ignores folder permissions";
    EXPECT_TRUE(r.exited) << "crashed";
    EXPECT_EQ(r.code, 0) << "the save reported success";
    EXPECT_EQ(r.output, "") << "a failed save says nothing";
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(EntriesIn(folder), 1) << "no temporary file may be left behind";
}

// Where the settings folder should be there is a file: nothing can be created.
TEST(SettingsSaveFault, FolderIsAFile) {
    TempFolder dir("settings_notdir");
    WriteBytes(dir / "tool", "not a folder");
    const fs::path file = dir / "tool" / "solid-area.dat";
    // A regular file in the middle of a path stops root too, so this child keeps its privileges.
    const ChildResult r =
        RunInChild([&file] { return WriteDatFile(PathToText(file), Changed()) ? 1 : 0; });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(ReadBytes(dir / "tool"), "not a folder");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

// The settings path names a folder: it is not replaced, and reading it keeps
// the defaults.
TEST(SettingsSaveFault, FileIsAFolder) {
    TempFolder dir("settings_isdir");
    const fs::path file = dir / "solid-area.dat";
    fs::create_directory(file);
    WriteBytes(file / "inside", "x");
    // The three outcomes are added as separate bits, so one exit code tells them apart: 5 would
    // mean that the save reported success and the read changed the settings.
    const ChildResult r = RunInChild([&file] {
        DatSettings s = Changed();
        const bool read = ReadDatFile(PathToText(file), s);
        const bool kept = DatLines(s) == DatLines(Changed());
        return (WriteDatFile(PathToText(file), Changed()) ? 1 : 0) + (read ? 2 : 0) +
               (kept ? 0 : 4);
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0) << "1: save reported success, 2: read reported success, 4: changed";
    EXPECT_EQ(r.output, "");
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(ReadBytes(file / "inside"), "x");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

struct OddFile {
    const char* name;
    std::string bytes;
    std::vector<Text> expected; // DatLines after reading over the defaults
};

std::vector<Text> With(std::vector<Text> changes) {
    std::vector<Text> lines = DatLines(DatSettings{});
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (changes[i] != u"=")
            lines[i] = changes[i];
    return lines;
}

TEST(SettingsOddFile, ReadsWithoutACrash) {
    using namespace std::string_literals;
    const std::string hugeName(8u << 20, 'n');
    // Cases with embedded NULs need the s suffix, without which the text would end at the first
    // NUL. In the big-endian case \0001 is the octal escape \000 followed by the digit 1, giving
    // the bytes 00 31. In the case with an odd byte count the final 9 lacks its second byte, so
    // the third line is expected to keep its default.
    const OddFile cases[] = {
        {"empty file", "", With({})},
        {"only a byte-order mark", "\xEF\xBB\xBF", With({})},
        {"NUL bytes inside numbers and the name", "1\0\r\n2\r\n1\r\n0\r\n0\r\na\0b\r\n"s,
         With({u"50", u"2"})},
        {"numbers out of range and in other forms take the defaults",
         "1e999\r\n2147483648\r\n0\r\n0\r\n0\r\n\r\n$10\r\n0x1F\r\n-2147483648\r\n3."
         "5\r\n99999999999",
         With({})},
        {"UTF-16 with an odd byte count",
         "\xFF\xFE"
         "7\0\r\0\n\0"
         "8\0\r\0\n\0"
         "9"s,
         With({u"7", u"8"})},
        {"UTF-16 big-endian with a lone surrogate in the name",
         "\xFE\xFF\0001\0\r\0002\0\r\0000\0\r\0000\0\r\0001\0\r\xD8\x00"s,
         With({u"1", u"2", u"0", u"0", u"1"})},
        {"invalid UTF-8 after the mark", "\xEF\xBB\xBF\xC3\x28\r\n5\r\n\xED\xA0\x80\r\n",
         With({u"50", u"5"})},
        {"invalid code page 932", "1\r\n2\r\n0\r\n1\r\n0\r\n\x81\r\n",
         With({u"1", u"2", u"0", u"1", u"0"})},
        {"a name of 8 MB", "1\r\n1\r\n1\r\n0\r\n0\r\n" + hugeName + "\r\n", With({u"1", u"1"})},
        {"only line ends", "\r\r\n\n\r\n", With({})},
    };
    for (const OddFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("settings_odd");
        const fs::path file = dir / "solid-area.dat";
        WriteBytes(file, c.bytes);
        DatSettings s;
        // Reading must report success even for an empty or malformed file; s starts with the
        // defaults, which stay wherever a line gives no usable value.
        ASSERT_TRUE(ReadDatFile(PathToText(file), s));
        EXPECT_EQ(DatLines(s), c.expected);
    }
}

} // namespace
} // namespace sa::faults
