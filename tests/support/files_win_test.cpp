// What only Windows has: UTF-16 names all the way, files held open without
// sharing, folders that refuse writing, the system's key state as the
// default Esc probe.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "escape_key.h"
#include "file_bytes.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(Paths, CarryNamesAsUtf16) {
    const Text name = u"C:\\\u30BD\u30EA\u30C3\u30C9\\\U0001F600.dat";
    EXPECT_EQ(TextToPath(name).native(), L"C:\\\u30BD\u30EA\u30C3\u30C9\\\U0001F600.dat");
    EXPECT_EQ(PathToText(TextToPath(name)), name);
}

TEST(FileReasons, AFileHeldWithoutSharingIsInUse) {
    TempFolder dir;
    WriteBytes(dir / "held.txt", "x");
    const std::wstring name = (dir / "held.txt").native();
    HANDLE h = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::string why;
    std::vector<Text> lines;
    EXPECT_FALSE(ReadTextFileLines(PathToText(dir / "held.txt"), lines, nullptr, &why));
    EXPECT_EQ(why, reason::kInUse);
    ::CloseHandle(h);
    EXPECT_TRUE(ReadTextFileLines(PathToText(dir / "held.txt"), lines, nullptr, &why));
}

// A folder that refuses new files, as C:\Program Files does for a user
// without the right: the reason is that writing is not allowed, never that
// a folder of the file's name exists, for the settings file and the
// selection file alike, and the old file stays. Wine's superuser ignores
// file modes, so refused_folder.cmake prepares the folder outside Wine and
// names it in SOLID_AREA_REFUSED_FOLDER.
TEST(RefusedFolder, WritingSaysThatItIsNotAllowed) {
    const wchar_t* folder = ::_wgetenv(L"SOLID_AREA_REFUSED_FOLDER");
    if (folder == nullptr)
        GTEST_SKIP() << "no folder that refuses writing was prepared";
    const std::filesystem::path dir(folder);
    for (const char* name : {"solid-area.dat", "JWC_TEMP.TXT"}) {
        const std::string before = ReadBytes(dir / name);
        std::string why;
        EXPECT_FALSE(WriteTextFileLines(PathToText(dir / name), {u"new"}, true, &why)) << name;
        EXPECT_EQ(why, reason::kPermissionDenied) << name;
        EXPECT_EQ(WritingReasonText(why), u"書き込みが許可されていません") << name;
        EXPECT_EQ(ReadBytes(dir / name), before) << name;
    }
    // The workbook file is written by a library through a temporary file of
    // ours: the same reason, and the fill never runs.
    std::string why;
    bool filled = false;
    EXPECT_FALSE(WriteFileThrough(
        PathToText(dir / "book.xlsx"),
        [&filled](const Text&, std::string*) { return filled = true; }, &why));
    EXPECT_FALSE(filled);
    EXPECT_EQ(why, reason::kPermissionDenied);
}

TEST(EscapePressed, TheSystemKeyStateIsTheProbeAtStart) {
    // Set before any test replaced it; no key is down in a test run.
    EscapeProbe probe = SystemEscapeProbe();
    ASSERT_TRUE(static_cast<bool>(probe));
    EXPECT_FALSE(probe());
}

} // namespace
} // namespace sa
