// The drawing program's batch files read as the host reads them: code page
// 932, CR LF, the memo first, nothing echoed, the directives in their order,
// and the program called so that the host waits for it.

#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace sa::test {
namespace {

struct BatchCase {
    const char* file;
    const char16_t* memo;
    std::vector<Text> directives; // the REM # lines, in order
    const char16_t* call;
};

class DrawBatchFile : public testing::TestWithParam<BatchCase> {};

TEST_P(DrawBatchFile, ReadsAsTheHostReadsIt) {
    const BatchCase& c = GetParam();
    const std::string bytes = ReadBytes(std::string(SOLID_AREA_SOURCE_DIR "/jw/") + c.file);
    // CR LF everywhere, no mark: the host reads code page 932.
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a bare LF at " << i;
        }
    std::vector<Text> lines;
    TextEncoding used{};
    ASSERT_TRUE(ReadTextFileLines(PathToText(std::string(SOLID_AREA_SOURCE_DIR "/jw/") + c.file),
                                  lines, &used));
    EXPECT_EQ(used, TextEncoding::Cp932);
    for (const Text& l : lines)
        EXPECT_EQ(l.find(u'\uFFFD'), Text::npos) << "not code page 932";

    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Text(u"@REM ") + c.memo);
    EXPECT_EQ(lines[1], u"@echo off");
    std::vector<Text> directives;
    for (const Text& l : lines)
        if (l.rfind(u"REM #", 0) == 0)
            directives.push_back(l.substr(4));
    EXPECT_EQ(directives, c.directives);
    // The directives come right after "@echo off", one after another.
    for (std::size_t i = 0; i < c.directives.size(); ++i)
        EXPECT_EQ(lines[2 + i], u"REM " + c.directives[i]);
    EXPECT_EQ(lines.back(), c.call); // a plain call: cmd, and so the host, waits
    for (const Text& l : lines)
        if (l.rfind(u"rem ", 0) != 0 && l.rfind(u"REM ", 0) != 0 && l.rfind(u"@REM ", 0) != 0) {
            EXPECT_EQ(l.find(u"start "), Text::npos) << EncodeUtf8(l);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrawBatchFile,
    testing::Values(
        BatchCase{"solid-area-table.bat",
                  u"ソリッド面積表を作図",
                  {u"#jww", u"#cd", u"#h1", u"#hc 面積表にするソリッドを範囲選択してください",
                   u"#1 表の左上を指示してください", u"#g1", u"#gn", u"#bz", u"#e"},
                  u"\"%~dp0solid-area-draw.exe\" --table"},
        BatchCase{"solid-area-label.bat",
                  u"ソリッド面積を記入",
                  {u"#jww", u"#cd", u"#h1", u"#hc 面積を記入するソリッドを範囲選択してください",
                   u"#g1", u"#gn", u"#bz", u"#e"},
                  u"\"%~dp0solid-area-draw.exe\" --labels"},
        BatchCase{"solid-area-sheet.bat",
                  u"求積表を作図",
                  {u"#jww", u"#cd", u"#h1", u"#hc 求積表にするソリッドを範囲選択してください",
                   u"#1 求積表の左上を指示してください", u"#g1", u"#gn", u"#bz", u"#e"},
                  u"\"%~dp0solid-area-draw.exe\" --sheet"}));

} // namespace
} // namespace sa::test
