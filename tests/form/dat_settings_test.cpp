// The settings file without a window: the line rules, the file format and the
// save that never loses the previous file.

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dat_settings.h"
#include "files.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

// Gives a test its own directory under the system's temporary one and deletes it with its contents
// when the object goes. The process id keeps test runs going on at the same time apart, and the
// counter keeps folders within one process apart.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("dat_settings_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal instead of throwing
        // filesystem_error, which would end the program from a destructor. The code is ignored, so
        // a failed clean-up does not fail the test.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path File(const char* name) const { return path_ / name; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

Text T(const fs::path& p) {
    return PathToText(p);
}

// Binary mode keeps CR LF from being turned into LF on Windows, so line ends can be compared byte
// for byte. A file that does not open gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A dot in a folder name is no extension: in /opt/v1.2/tool the name has none, so .dat is
// appended. Of several extensions only the last is replaced, a.b.exe giving a.b.dat.
TEST(DatPath, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(DatPathFor(u"/opt/tool/solid-area"), u"/opt/tool/solid-area.dat");
    EXPECT_EQ(DatPathFor(u"/opt/tool/x.exe"), u"/opt/tool/x.dat");
    EXPECT_EQ(DatPathFor(u"/opt/tool/a.b.exe"), u"/opt/tool/a.b.dat");
    EXPECT_EQ(DatPathFor(u"/opt/v1.2/tool"), u"/opt/v1.2/tool.dat");
}

TEST(DatLines, DefaultsAreTheFirstStartValues) {
    // The line order is the file format: Fmx, Fmy, three radio flags, the file name, four combo
    // indices, the divisions.
    const std::vector<Text> expected = {u"50", u"50", u"1", u"0", u"0",   u"ファイル名：",
                                        u"0",  u"0",  u"2", u"3", u"3600"};
    EXPECT_EQ(DatLines(DatSettings{}), expected);
}

struct LinesCase {
    const char* name;
    std::vector<Text> lines;
    DatSettings expected;
};

// Starts from the defaults, so a case names only the fields its lines change. The parameter is a
// plain function pointer, so the lambdas passed in cannot capture.
DatSettings With(void (*change)(DatSettings&)) {
    DatSettings s;
    change(s);
    return s;
}

TEST(ApplyDatLines, FollowsTheLineRules) {
    const LinesCase cases[] = {
        {"empty file keeps every default", {}, DatSettings{}},
        {"five lines set position and radios only",
         {u"120", u"-30", u"0", u"1", u"0"},
         With([](DatSettings& s) {
             s.Fmx = 120;
             s.Fmy = -30;
             s.radio = {false, true, false};
         })},
        {"all radio lines false leave none checked",
         {u"50", u"50", u"0", u"0", u"0"},
         With([](DatSettings& s) {
             s.radio = {false, false, false};
         })},
        {"the last true radio line wins",
         {u"50", u"50", u"1", u"1", u"1"},
         With([](DatSettings& s) {
             // Each true line takes the check from the button before it, so three true lines end
             // with the third alone.
             s.radio = {false, false, true};
         })},
        {"a false line after a true one unchecks only its own button",
         {u"50", u"50", u"0", u"TRUE", u"0"},
         With([](DatSettings& s) {
             s.radio = {false, true, false};
         })},
        {"flag spelling ○", {u"50", u"50", u"0", u"0", u"○"}, With([](DatSettings& s) {
             s.radio = {false, false, true};
         })},
        {"flag spelling on in lower case",
         {u"50", u"50", u"0", u"on", u"0"},
         With([](DatSettings& s) {
             s.radio = {false, true, false};
         })},
        {"combo indices are kept as read, -1 and out of range included",
         {u"1", u"2", u"1", u"0", u"0", u"/home/u/book.xlsx", u"-1", u"5", u"0", u"8", u"12"},
         With([](DatSettings& s) {
             s.Fmx = 1;
             s.Fmy = 2;
             s.fileName = u"/home/u/book.xlsx";
             s.combo = {-1, 5, 0, 8};
             s.divisions = u"12";
         })},
        {"bad numbers read as 0, line 11 normalised",
         {u"x", u"", u"1", u"0", u"0", u"ファイル名：", u"a", u"0", u"2", u"3", u"abc"},
         With([](DatSettings& s) {
             // A line that is present but unreadable overwrites the default with 0; only an absent
             // line keeps it. Fmx thus goes from 50 to 0, and the divisions from 3600 to "0".
             s.Fmx = 0;
             s.Fmy = 0;
             s.combo = {0, 0, 2, 3};
             s.divisions = u"0";
         })},
        {"line 11 with spaces and zeros",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"  0042"},
         With([](DatSettings& s) { s.divisions = u"42"; })},
        {"lines after the eleventh are ignored",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100", u"999",
          u"junk"},
         With([](DatSettings& s) { s.divisions = u"100"; })},
    };
    for (const LinesCase& c : cases) {
        DatSettings s;
        ApplyDatLines(c.lines, s);
        // Both sides are compared as their eleven lines, so a mismatch prints the lines that would
        // be saved.
        EXPECT_EQ(DatLines(s), DatLines(c.expected)) << c.name;
    }
}

TEST(DatFile, SaveWritesUtf8WithMarkAndCrLfAndLoadsBack) {
    TempFolder dir;
    const fs::path file = dir.File("solid-area.dat");
    DatSettings s;
    s.Fmx = -12;
    s.Fmy = 345;
    s.radio = {false, false, false};
    s.fileName = u"/home/ユーザー/集計 表.xlsx";
    s.combo = {1, -1, 0, 8};
    s.divisions = u"1234567";
    ASSERT_TRUE(WriteDatFile(T(file), s));
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF-12\r\n345\r\n0\r\n0\r\n0\r\n"
                               "/home/\xE3\x83\xA6\xE3\x83\xBC\xE3\x82\xB6\xE3\x83\xBC/"
                               "\xE9\x9B\x86\xE8\xA8\x88 \xE8\xA1\xA8.xlsx\r\n"
                               "1\r\n-1\r\n0\r\n8\r\n1234567\r\n");
    // Every setting saved above differs from its default, so one that the load skipped would show
    // up in the comparison.
    DatSettings back;
    ASSERT_TRUE(ReadDatFile(T(file), back));
    EXPECT_EQ(DatLines(back), DatLines(s));
}

TEST(DatFile, FileWithoutMarkIsReadInCodePage932) {
    TempFolder dir;
    const fs::path file = dir.File("solid-area.dat");
    // Line 6 "集計.xls" in code page 932, LF line ends, no last line end.
    WriteBytes(file, "70\n80\n0\n0\n1\n\x8f\x57\x8c\x76.xls\n1\n1\n0\n2\n500");
    DatSettings s;
    ASSERT_TRUE(ReadDatFile(T(file), s));
    EXPECT_EQ(s.fileName, u"集計.xls");
    EXPECT_EQ(s.radio, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(s.divisions, u"500");
}

TEST(DatFile, MissingOrUnreadableFileKeepsTheDefaults) {
    TempFolder dir;
    DatSettings s;
    EXPECT_FALSE(ReadDatFile(T(dir.File("none.dat")), s));
    // A directory exists under the name but has no content to read, which is a different failure
    // from a missing file.
    fs::create_directory(dir.File("folder.dat"));
    EXPECT_FALSE(ReadDatFile(T(dir.File("folder.dat")), s));
    EXPECT_EQ(DatLines(s), DatLines(DatSettings{}));
}

#ifndef _WIN32
// A save that cannot complete (here: the file size limit strikes while the
// new content is written) leaves the previous file exactly as it was. The
// limit is a POSIX one.
TEST(DatFile, FailedSaveKeepsThePreviousFile) {
    TempFolder dir;
    const fs::path file = dir.File("solid-area.dat");
    // The literal is split because a hex escape takes all hex digits that follow: "\xBF1" would be
    // read as one escape.
    const std::string old = "\xEF\xBB\xBF"
                            "1\r\n2\r\n";
    WriteBytes(file, old);

    // Going over the size limit raises SIGXFSZ, which by default kills the process. Once ignored,
    // the write itself fails and the code under test can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    // The mark and the first line "50" take 7 bytes, so the write fails in the second line. Only
    // the soft limit is lowered, since an unprivileged process could not raise a lowered hard
    // limit again.
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = WriteDatFile(T(file), DatSettings{});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), old);
    // The folder held just the old file, so a second entry could only come from the failed save.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file may be left behind";
}
#endif

} // namespace
} // namespace sa
