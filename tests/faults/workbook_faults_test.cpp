// A workbook save that cannot complete: the folder is not writable, or the
// disk fills (a file-size limit). The old file stays whole, no temporary
// file is left, and the reason is there to tell the user.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "area_run.h"
#include "child_process.h"
#include "codepage.h"
#include "file_bytes.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "temp_folder.h"
#include "workbook.h"

namespace sa::faults {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

const std::string kOld = "PK an older workbook";

std::vector<ResultSheet> Sheets() {
    WorkbookSource source;
    source.selectionFile = u"JWC_TEMP.TXT";
    source.date = u"2026/05/20";
    AreaRunResult result;
    result.byLayer.SetRowCount(2);
    result.byGroup.SetRowCount(2);
    result.byColour.SetRowCount(2);
    return ResultSheets(result, source);
}

int EntriesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

// The child prints the reason's Japanese words and exits 0 when the save
// failed as it should.
int SaveAndSayWhy(const fs::path& file) {
    std::string why;
    if (SaveWorkbook(PathToText(file), Sheets(), &why))
        return 1;
    const std::string words = EncodeUtf8(WritingReasonText(why));
    return ::write(STDOUT_FILENO, words.data(), words.size()) < 0 ? 2 : 0;
}

TEST(WorkbookSaveFault, ReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
    TempFolder dir("workbook_ro");
    const fs::path folder = dir / "out";
    fs::create_directory(folder);
    const fs::path file = folder / "集計.xlsx";
    WriteBytes(file, kOld);
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    fs::permissions(file, fs::perms::all);

    const ChildResult r = RunInChild([&file, &folder] {
        if (RunningAsRoot() && !DropToNobody())
            return 77;
        if (::access(folder.c_str(), W_OK) == 0)
            return 78; // the mode does not stop writes here
        return SaveAndSayWhy(file);
    });
    if (r.code == 77)
        GTEST_SKIP() << "running as root and cannot drop to the user nobody";
    if (r.code == 78)
        GTEST_SKIP() << "this file system ignores folder permissions";
    EXPECT_TRUE(r.exited) << "crashed";
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("書き込みが許可されていません"), std::string::npos) << r.output;
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(EntriesIn(folder), 1) << "no temporary file may be left behind";
}

TEST(WorkbookSaveFault, FullDiskKeepsTheOldFileAndSaysWhy) {
    TempFolder dir("workbook_full");
    const fs::path file = dir / "集計.xlsx";
    WriteBytes(file, kOld);

    const ChildResult r = RunInChild([&file] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny{};
        tiny.rlim_cur = tiny.rlim_max = 2048; // less than any workbook
        if (::setrlimit(RLIMIT_FSIZE, &tiny) != 0)
            return 3;
        return SaveAndSayWhy(file);
    });
    EXPECT_TRUE(r.exited) << "crashed";
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("ディスクの空きが足りません"), std::string::npos) << r.output;
    EXPECT_EQ(ReadBytes(file), kOld);
    EXPECT_EQ(EntriesIn(dir.Path()), 1) << "no temporary file may be left behind";
}

} // namespace
} // namespace sa::faults
