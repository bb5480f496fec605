// The settings file without a window: the line rules, the file format and the
// save that never loses the previous file.

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "choice_lists.h"
#include "dat_settings.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "text_number.h"

namespace sa {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

Text T(const fs::path& p) {
    return PathToText(p);
}

// The extension starts at the last dot of the file name: a.b.exe loses only .exe. The dot in the
// folder v1.2 does not count, and the leading dot of .solid starts no extension, so .dat is
// appended there.
TEST(DatPath, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(DatPathFor(u"/opt/tool/solid-area"), u"/opt/tool/solid-area.dat");
    EXPECT_EQ(DatPathFor(u"/opt/tool/x.exe"), u"/opt/tool/x.dat");
    EXPECT_EQ(DatPathFor(u"/opt/tool/a.b.exe"), u"/opt/tool/a.b.dat");
    EXPECT_EQ(DatPathFor(u"/opt/v1.2/tool"), u"/opt/v1.2/tool.dat");
    EXPECT_EQ(DatPathFor(u"/opt/tool/.solid"), u"/opt/tool/.solid.dat");
}

// Fixes the line order of the file: position, three radio flags, workbook, rounding policy, unit,
// rounding mode, decimals, segment count, width and height. The cases below state only what
// differs from these values, so a changed default shifts many of them.
TEST(DatLines, DefaultsAreTheFirstStartValues) {
    const std::vector<Text> expected = {u"50", u"50", u"1", u"0",    u"0",   u"ファイル名：", u"0",
                                        u"0",  u"2",  u"3", u"3600", u"500", u"513"};
    EXPECT_EQ(DatLines(DatSettings{}), expected);
}

struct LinesCase {
    const char* name;
    std::vector<Text> lines;
    DatSettings expected;
};

// Starts from the defaults, so a case names only the fields it expects to change. The parameter is
// a plain function pointer, so the lambdas passed in cannot capture anything.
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
             s.connectMode = ConnectMode::OpenFile;
         })},
        {"all radio lines false: the first way is chosen",
         {u"50", u"50", u"0", u"0", u"0"},
         DatSettings{}},
        {"radio lines that are no flag take the buttons' defaults",
         {u"50", u"50", u"", u"yes", u"\u00D7"},
         DatSettings{}},
        {"a false spelling after a true default", {u"50", u"50", u"off"}, DatSettings{}},
        {"the last true radio line wins",
         {u"50", u"50", u"1", u"1", u"1"},
         With([](DatSettings& s) { s.connectMode = ConnectMode::AttachRunning; })},
        {"a false line after a true one unchecks only its own button",
         {u"50", u"50", u"0", u"TRUE", u"0"},
         With([](DatSettings& s) { s.connectMode = ConnectMode::OpenFile; })},
        {"flag spelling ○", {u"50", u"50", u"0", u"0", u"○"}, With([](DatSettings& s) {
             s.connectMode = ConnectMode::AttachRunning;
         })},
        {"flag spelling on in lower case",
         {u"50", u"50", u"0", u"on", u"0"},
         With([](DatSettings& s) { s.connectMode = ConnectMode::OpenFile; })},
        {"indices inside the lists are taken, the last of each list included",
         {u"1", u"2", u"1", u"0", u"0", u"ファイル名：", u"1", u"1", u"0", u"8", u"12"},
         With([](DatSettings& s) {
             // Index 8 is the last entry of the decimals list and 1 the last of the units; the
             // next case shows 9 and 2 refused.
             s.Fmx = 1;
             s.Fmy = 2;
             s.roundingPolicy = 1;
             s.unit = 1;
             s.roundingMode = 0;
             s.decimals = 8;
             s.divisions = u"12";
         })},
        {"indices outside their lists take the defaults; a missing workbook means none",
         {u"1", u"2", u"1", u"0", u"0", u"/home/u/book.xlsx", u"-1", u"2", u"3", u"9", u"12"},
         With([](DatSettings& s) {
             // -1, 2, 3 and 9 each lie just outside their list, so policy, unit, rounding mode and
             // decimals keep 0, 0, 2 and 3. One bad line does not spoil the others: position and
             // segment count are still taken.
             s.Fmx = 1;
             s.Fmy = 2;
             s.divisions = u"12";
         })},
        {"numbers that do not read take the defaults",
         {u"x", u"", u"1", u"0", u"0", u"ファイル名：", u"a", u"0x", u"2.0", u" 3 ", u"abc"},
         DatSettings{}},
        {"written zeros and hexadecimal read as numbers",
         {u"0", u"-$10", u"1", u"0", u"0", u"ファイル名：", u" +0", u"0x1", u"$0", u"x8", u"$FF"},
         With([](DatSettings& s) {
             // A sign may stand before the hexadecimal mark, so -$10 reads as -16. The marks $, x
             // and 0x are all accepted, and $FF comes out again as the decimal text 255.
             s.Fmx = 0;
             s.Fmy = -16;
             s.unit = 1;
             s.roundingMode = 0;
             s.decimals = 8;
             s.divisions = u"255";
         })},
        {"segment count 7 is too few",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"7"},
         DatSettings{}},
        {"segment count 8 is the least",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"8"},
         With([](DatSettings& s) { s.divisions = u"8"; })},
        {"segment count 999999 is the most",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"999999"},
         With([](DatSettings& s) { s.divisions = u"999999"; })},
        {"segment count 1000000 is too many",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"1000000"},
         DatSettings{}},
        {"line 11 with spaces and zeros",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"  0042"},
         With([](DatSettings& s) { s.divisions = u"42"; })},
        {"an older file of eleven lines keeps the designed size",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100"},
         With([](DatSettings& s) { s.divisions = u"100"; })},
        {"lines 12 and 13 are the window's size",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100", u"999",
          u"720"},
         With([](DatSettings& s) {
             s.divisions = u"100";
             s.Fmw = 999;
             s.Fmh = 720;
         })},
        {"the designed size is the least, and a side is at most 16384",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100", u"499",
          u"16385"},
         With([](DatSettings& s) { s.divisions = u"100"; })},
        {"a size that is no number gives the designed one",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100", u"wide",
          u"16384"},
         With([](DatSettings& s) {
             // Each side is judged on its own: the unreadable width falls back to 500 while 16384,
             // the largest side allowed, is kept as the height.
             s.divisions = u"100";
             s.Fmh = 16384;
         })},
        {"lines after the thirteenth are ignored",
         {u"50", u"50", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"100", u"500",
          u"600", u"junk", u"9"},
         With([](DatSettings& s) {
             s.divisions = u"100";
             s.Fmh = 600;
         })},
    };
    for (const LinesCase& c : cases) {
        DatSettings s;
        ApplyDatLines(c.lines, s);
        // Comparing the written lines covers each value the file holds and shows the differing
        // line as text when a case fails.
        EXPECT_EQ(DatLines(s), DatLines(c.expected)) << c.name;
    }
}

TEST(DatFile, SaveWritesUtf8WithMarkAndCrLfAndLoadsBack) {
    TempFolder dir;
    const fs::path file = dir / "solid-area.dat";
    DatSettings s;
    s.Fmx = -12;
    s.Fmy = 345;
    s.connectMode = ConnectMode::OpenFile;
    s.fileName = u"/home/ユーザー/集計 表.xlsx";
    s.roundingPolicy = 1;
    // Unit -1 and segment count 1234567 are out of range on purpose. Writing does not check them,
    // so they appear unchanged in the bytes below; the range rules act only on reading.
    s.unit = -1;
    s.roundingMode = 0;
    s.decimals = 8;
    s.divisions = u"1234567";
    s.Fmw = 800;
    s.Fmh = 600;
    ASSERT_TRUE(WriteDatFile(T(file), s));
    EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF-12\r\n345\r\n0\r\n1\r\n0\r\n"
                               "/home/\xE3\x83\xA6\xE3\x83\xBC\xE3\x82\xB6\xE3\x83\xBC/"
                               "\xE9\x9B\x86\xE8\xA8\x88 \xE8\xA1\xA8.xlsx\r\n"
                               "1\r\n-1\r\n0\r\n8\r\n1234567\r\n800\r\n600\r\n");
    // Read back, the values no control can hold give way to the defaults.
    DatSettings back;
    ASSERT_TRUE(ReadDatFile(T(file), back));
    DatSettings expected = s;
    // No workbook exists at this path, so reading puts the caption back in its place. The segment
    // count is above 999999 and returns to 3600.
    expected.fileName = u"ファイル名：";
    expected.unit = 0;
    expected.divisions = u"3600";
    EXPECT_EQ(DatLines(back), DatLines(expected));
}

TEST(DatFile, EveryValueOfTheControlsComesBack) {
    TempFolder dir;
    const fs::path book = dir.Path() / fs::path(u"集計 表.xlsx");
    // The workbook must exist before the read, or its path would be replaced by the caption. The
    // temporary stream closes at the end of this statement, so the file is there in time.
    std::ofstream(book) << "x";
    DatSettings s;
    s.Fmx = -12;
    s.Fmy = 345;
    s.connectMode = ConnectMode::AttachRunning;
    s.fileName = T(book);
    s.roundingPolicy = 1;
    s.unit = 1;
    s.roundingMode = 0;
    s.decimals = 8;
    s.divisions = u"999999";
    ASSERT_TRUE(WriteDatFile(T(dir / "solid-area.dat"), s));
    DatSettings back;
    ASSERT_TRUE(ReadDatFile(T(dir / "solid-area.dat"), back));
    EXPECT_EQ(DatLines(back), DatLines(s));
}

// The sign is tested before the cast, so a negative index never takes part in the unsigned
// comparison.
bool InList(std::int32_t index, std::size_t listSize) {
    return index >= 0 && static_cast<std::size_t>(index) < listSize;
}

// Whatever the bytes, every control gets a value it can hold and exactly one
// way of connecting is chosen.
TEST(DatFile, RandomBytesGiveOnlyValuesTheControlsCanHold) {
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    std::mt19937 random(18);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(3000, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        // Every fourth round with more line ends, so that all thirteen lines are short.
        if (round % 4 == 0)
            for (std::size_t i = 0; i < bytes.size(); i += 5)
                bytes[i] = '\n';
        DatSettings s;
        // Goes through the splitter as well as the line rules, so zero bytes, broken characters
        // and stray line ends are covered too. In every fourth round a line end at each fifth byte
        // leaves at most four bytes between two of them.
        ApplyDatLines(SplitTextLines(bytes), s);
        const std::vector<Text> lines = DatLines(s);
        // Indices 2 to 4 are the three radio flags; the end iterator at 5 is exclusive.
        EXPECT_EQ(std::count(lines.begin() + 2, lines.begin() + 5, u"1"), 1);
        EXPECT_TRUE(InList(s.roundingPolicy, kRoundingPolicyItems.size())) << s.roundingPolicy;
        EXPECT_TRUE(InList(s.unit, kAreaUnitItems.size())) << s.unit;
        EXPECT_TRUE(InList(s.roundingMode, kRoundingModeItems.size())) << s.roundingMode;
        EXPECT_TRUE(InList(s.decimals, kDecimalsItems.size())) << s.decimals;
        // The segment count is kept as text, so it is turned into a number before the range check.
        const std::int32_t count = TextToInt(s.divisions);
        EXPECT_TRUE(count >= kMinDivisions && count <= kMaxDivisions) << count;
        EXPECT_TRUE(s.Fmw >= kMinWindowWidth && s.Fmw <= kMaxWindowSide) << s.Fmw;
        EXPECT_TRUE(s.Fmh >= kMinWindowHeight && s.Fmh <= kMaxWindowSide) << s.Fmh;
        EXPECT_EQ(s.fileName, u"ファイル名：");
    }
}

TEST(DatFile, FileWithoutMarkIsReadInCodePage932) {
    TempFolder dir;
    const fs::path file = dir / "solid-area.dat";
    // Line 6, the path of an existing "集計.xls", in code page 932; LF line
    // ends, no last line end.
    const fs::path book = file.parent_path() / fs::path(u"集計.xls");
    std::ofstream(book) << "x";
    // The false argument gives bytes in code page 932 without a mark, which the check on the
    // encoded name below confirms. Only eleven lines are given, so the window size stays at its
    // defaults.
    std::string bytes = EncodeTextLines(
        {u"70", u"80", u"0", u"0", u"1", T(book), u"1", u"1", u"0", u"2", u"500"}, false);
    // Each pass shortens the first CR LF left to a bare LF, until find returns npos and ends the
    // loop.
    for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
        bytes.replace(at, 2, "\n");
    // Drops the final LF, so the segment count 500 on the last line has to be read without a line
    // end after it.
    bytes.pop_back();
    // Makes sure the input really is code page 932. Without this check the test could pass on
    // other bytes and prove nothing about the decoding.
    ASSERT_NE(bytes.find("\x8f\x57\x8c\x76.xls"), std::string::npos);
    WriteBytes(file, bytes);
    DatSettings s;
    ASSERT_TRUE(ReadDatFile(T(file), s));
    EXPECT_EQ(s.fileName, T(book));
    EXPECT_EQ(s.connectMode, ConnectMode::AttachRunning);
    EXPECT_EQ(s.divisions, u"500");
}

TEST(DatFile, MissingOrUnreadableFileKeepsTheDefaults) {
    TempFolder dir;
    DatSettings s;
    EXPECT_FALSE(ReadDatFile(T(dir / "none.dat"), s));
    // A folder with the file's name exists but has no content to read, so it must fail just as the
    // missing file does.
    fs::create_directory(dir / "folder.dat");
    EXPECT_FALSE(ReadDatFile(T(dir / "folder.dat"), s));
    // One settings object went through both failed reads, so neither may have changed a value.
    EXPECT_EQ(DatLines(s), DatLines(DatSettings{}));
}

#ifndef _WIN32
// A save that cannot complete (here: the file size limit strikes while the
// new content is written) leaves the previous file exactly as it was. The
// limit is a POSIX one.
TEST(DatFile, FailedSaveKeepsThePreviousFile) {
    TempFolder dir;
    const fs::path file = dir / "solid-area.dat";
    // The literal is split after the mark because a digit directly behind \xBF would be taken as
    // part of the hexadecimal escape. The whole content is nine bytes.
    const std::string old = "\xEF\xBB\xBF"
                            "1\r\n2\r\n";
    WriteBytes(file, old);

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that WriteDatFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise the
    // soft one again afterwards.
    rlimit tiny = saved;
    // Eight bytes hold the mark and little more than the first line, so the save breaks off
    // partway through the content.
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = WriteDatFile(T(file), DatSettings{});
    // Restored before the result is checked, since the limit holds for the whole process and would
    // also cut off other files the test run writes.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), old);
    int entries = 0;
    // The folder held just the settings file before the save, so a second entry could only come
    // from the failed attempt.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file may be left behind";
}
#endif

} // namespace
} // namespace sa
