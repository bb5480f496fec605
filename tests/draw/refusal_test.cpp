// What the host is told when nothing can be drawn: one "he" line and nothing
// else, in the selection's own encoding; and a file that cannot be written
// leaves everything as it was.

#include <sys/resource.h>

#include <csignal>

#include "draw_fixture.h"

namespace sa::test {
namespace {

struct RefusalCase {
    const char* name;
    std::vector<std::string> selection; // empty: no file at all
    DrawMode mode;
    const char16_t* message;
};

std::vector<std::string> WithoutSolids() {
    return {"hq",
            "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
            "hn 0 0 0 0",
            "hp1 0 0",
            "lg0",
            "ly0",
            "#",
            "0 0 100 0",
            "ci 5 5 3",
            "sl 0 0 10 10",
            "se 0 0 3 1 0 0 6.283185307179586 100"};
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsOneErrorLine) {
    const RefusalCase& c = GetParam();
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    if (!c.selection.empty())
        WriteSelection(file, c.selection);
    DrawRequest request;
    request.mode = c.mode;
    std::string why;
    ASSERT_TRUE(DrawSelectionFile(PathToText(file), request, &why)) << why;
    // Code page 932 with CR LF, as the selection came (or as the host writes).
    EXPECT_EQ(ReadBytes(file), EncodeCp932(Text(u"he") + c.message) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    testing::Values(RefusalCase{"NoSelectionFile",
                                {},
                                DrawMode::Table,
                                u"選択範囲のファイルを読めませんでした：ファイルがありません"},
                    RefusalCase{"NoCountedSolid", WithoutSolids(), DrawMode::Labels,
                                u"面積を集計できるソリッド図形が選択されていません"},
                    RefusalCase{"NoPickedPoint", SampleWithPoint(""), DrawMode::Table,
                                u"表の左上の点が指示されていません"},
                    RefusalCase{"PickedPointOutOfRange", SampleWithPoint("hp1 1e308 1e308"),
                                DrawMode::Table, u"表が座標の範囲に収まらないため作図できません"},
                    // The first picked point of the batch file is point 1; another
                    // number does not place the table.
                    RefusalCase{"OnlyPointTwo", SampleWithPoint("hp2 10 10"), DrawMode::Table,
                                u"表の左上の点が指示されていません"},
                    RefusalCase{"SheetWithoutSolids", WithoutSolids(), DrawMode::Sheet,
                                u"面積を集計できるソリッド図形が選択されていません"},
                    RefusalCase{"SheetWithoutPickedPoint", SampleWithPoint(""), DrawMode::Sheet,
                                u"表の左上の点が指示されていません"},
                    RefusalCase{"SheetOutOfRange", SampleWithPoint("hp1 1e308 1e308"),
                                DrawMode::Sheet, u"表が座標の範囲に収まらないため作図できません"}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST(Refusal, ComesInUtf8WhenTheSelectionCameSo) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& l : SampleWithPoint(""))
        bytes += l + "\r\n";
    WriteBytes(file, bytes);
    ASSERT_TRUE(DrawSelectionFile(PathToText(file), Table(), nullptr));
    EXPECT_EQ(ReadBytes(file),
              "\xEF\xBB\xBF" + EncodeUtf8(u"he表の左上の点が指示されていません") + "\r\n");
}

TEST(Refusal, TheLabelsNeedNoPickedPoint) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    WriteSelection(file, SampleWithPoint(""));
    const Written w = DrawAndReadBack(file, Labels());
    EXPECT_EQ(w.store.EntTextN, 15);
}

TEST(Refusal, AFolderInsteadOfTheFileIsLeftAlone) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    std::filesystem::create_directory(file);
    WriteBytes(file / "inside.txt", "x");
    std::string why;
    EXPECT_FALSE(DrawSelectionFile(PathToText(file), Table(), &why));
    EXPECT_EQ(why, "作図を選択範囲のファイルに書き込めません：同じ名前のフォルダがあります");
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReadBytes(file / "inside.txt"), "x");
    // No temporary file is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// The disk fills while the drawing is written (a file size limit far below
// the drawing's): the selection stays byte for byte, no temporary file is
// left, and the program says it failed.
TEST(DrawFault, AWriteThatFailsLeavesTheSelectionWhole) {
    TempFolder folder("sa_draw");
    const auto file = folder / "JWC_TEMP.TXT";
    WriteSelection(file, SampleWithPoint("hp1 120 60"));
    const std::string before = ReadBytes(file);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    std::string why;
    const bool written = DrawSelectionFile(PathToText(file), Table(), &why);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(written);
    // The system's words follow ours.
    EXPECT_TRUE(why.starts_with("作図を選択範囲のファイルに書き込めません：")) << why;
    EXPECT_GT(why.size(), std::string("作図を選択範囲のファイルに書き込めません：").size());
    EXPECT_EQ(ReadBytes(file), before);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file may be left behind";
}

TEST(Refusal, ReasonsInJapaneseAndTheSystemsOwnWords) {
    EXPECT_EQ(CannotReadText("is a folder"), u"選択範囲のファイルを読めませんでした：フォルダです");
    EXPECT_EQ(CannotReadText("permission denied"),
              u"選択範囲のファイルを読めませんでした：読み取りの許可がありません");
    EXPECT_EQ(CannotReadText("Input/output error"),
              u"選択範囲のファイルを読めませんでした：Input/output error");
}

} // namespace
} // namespace sa::test
