// The window reads its selection where its arguments say, removes the batch
// file's own copy once read (and no other file), and its status line tells a
// missing, unreadable or empty file and a selection without solids apart from
// a successful run.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "files.h"
#include "recording_view.h"
#include "selection_source.h"
#include "temp_folder.h"
#include "tform1.h"

namespace sa::test {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kRunDone[] = u"面積集計を実行しました";

class SelectionFormTest : public ::testing::Test {
protected:
    fs::path At(const char* name) const { return folder_ / name; }
    void CopySample(const fs::path& to) {
        fs::copy_file(SOLID_AREA_TEST_DATA_DIR "/sample/JWC_TEMP.TXT", to,
                      fs::copy_options::overwrite_existing);
    }
    void Write(const fs::path& to, const std::string& bytes) { WriteBytes(to, bytes); }

    // Shows a form over the folder with these arguments and runs it once.
    std::unique_ptr<TForm1> ShowAndRun(const std::vector<Text>& args) {
        auto form = std::make_unique<TForm1>(view, PathToText(At("solid-area")));
        form->SetSelectionSource(SelectionSourceFromArguments(args));
        form->FormShow();
        form->Timer1Timer();
        return form;
    }

    RecordingView view;

private:
    TempFolder folder_{"sa_selection_source"};
};

TEST_F(SelectionFormTest, WithoutArgumentsJwcTempBesideTheProgramIsReadAndKept) {
    CopySample(At("JWC_TEMP.TXT"));
    auto form = ShowAndRun({});
    EXPECT_EQ(view.status, kRunDone);
    EXPECT_NE(form->LastRun.kindTotals[1], u"四角形ソリッド面積：0.000 [mm2]");
    EXPECT_TRUE(fs::exists(At("JWC_TEMP.TXT")));
}

TEST_F(SelectionFormTest, OwnCopyIsReadThenRemoved) {
    const fs::path copy = At("solid-area-selection-4711.txt");
    CopySample(copy);
    auto form = ShowAndRun({u"--own-copy", PathToText(copy)});
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(view.status, kRunDone);
    // Read before it went: a second run recomputes the same selection.
    const auto first = form->LastRun.kindTotals;
    form->Button3Click();
    EXPECT_EQ(form->LastRun.kindTotals, first);
    EXPECT_NE(first[1], u"四角形ソリッド面積：0.000 [mm2]");
}

TEST_F(SelectionFormTest, NoOtherFileIsEverRemoved) {
    // A plain path, and an own copy under a name the batch files never give.
    for (const std::vector<std::string>& how :
         {std::vector<std::string>{}, std::vector<std::string>{"--own-copy"}}) {
        const fs::path file = At("JWC_TEMP.TXT");
        CopySample(file);
        std::vector<Text> args;
        for (const std::string& a : how)
            args.push_back(Text(a.begin(), a.end()));
        args.push_back(PathToText(file));
        ShowAndRun(args);
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(view.status, kRunDone);
    }
}

TEST_F(SelectionFormTest, ProblemsWithTheSelectionAreSaidInsteadOfSuccess) {
    Write(At("empty.txt"), "");
    Write(At("lines-only.txt"), "hq\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n#\r\n 0 0 10 0\r\n");
    fs::create_directories(At("folder.txt"));
    struct Case {
        std::vector<Text> args;
        Text status;
    };
    const Text missing = PathToText(At("missing-selection.txt"));
    const Text folder = PathToText(At("folder.txt"));
    const Text empty = PathToText(At("empty.txt"));
    const Case cases[] = {
        {{}, u"選択図形のファイルがありません：" + PathToText(At("JWC_TEMP.TXT"))},
        {{missing}, u"選択図形のファイルがありません：" + missing},
        {{folder}, u"選択図形のファイルを読めません（フォルダです）：" + folder},
        {{empty}, u"選択図形のファイルが空です：" + empty},
        {{PathToText(At("lines-only.txt"))}, u"選択図形に面積を集計するソリッドがありません"},
        {{u"--what"}, u"起動の引数が正しくありません：--what"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.status.size()));
        auto form = ShowAndRun(c.args);
        EXPECT_EQ(view.status, c.status);
        // A file's path is the status text's end, and given apart, so that a
        // narrow window can shorten it.
        if (!view.statusPath.empty()) {
            EXPECT_TRUE(c.status.ends_with(u"：" + view.statusPath));
        }
        // The zeros are shown all the same, and the window stays usable.
        EXPECT_EQ(form->LastRun.kindTotals[1], u"四角形ソリッド面積：0.000 [mm2]");
        EXPECT_TRUE(view.errors.empty());
        form->Button3Click();
        EXPECT_EQ(view.status, c.status);
    }
    EXPECT_TRUE(fs::is_directory(At("folder.txt")));
    EXPECT_TRUE(fs::exists(At("empty.txt")));
}

// The batch file started by hand, not by the host: there was no
// JWC_TEMP.TXT to copy, so its copy is missing. The user reads how to run it,
// not the name of a copy that never was. A missing file the user named
// (without --own-copy, or under another name) is named as before.
TEST_F(SelectionFormTest, AMissingOwnCopySaysToRunTheBatchFileFromJwcad) {
    const Text copy = PathToText(At("solid-area-selection-123.txt"));
    ShowAndRun({u"--own-copy", copy});
    EXPECT_EQ(view.status,
              u"選択図形がありません：Jw_cadの外部変形からsolid-area.batを実行して下さい");
    EXPECT_EQ(view.statusPath, u"");

    const Text other = PathToText(At("plan.txt"));
    ShowAndRun({u"--own-copy", other});
    EXPECT_EQ(view.status, u"選択図形のファイルがありません：" + other);
    ShowAndRun({copy});
    EXPECT_EQ(view.status, u"選択図形のファイルがありません：" + copy);
    EXPECT_EQ(view.statusPath, copy);
}

TEST_F(SelectionFormTest, AnUnreadableFileSaysWhy) {
#ifdef _WIN32
    GTEST_SKIP() << "no read permission bits on Windows";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
#endif
    const fs::path file = At("locked.txt");
    CopySample(file);
    fs::permissions(file, fs::perms::none);
    ShowAndRun({PathToText(file)});
    EXPECT_EQ(view.status,
              u"選択図形のファイルを読めません（読み取りの許可がありません）：" + PathToText(file));
}

} // namespace
} // namespace sa::test
