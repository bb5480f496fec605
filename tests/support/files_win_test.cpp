// What only Windows has: UTF-16 names all the way, files held open without
// sharing, the system's key state as the default Esc probe.

#include <gtest/gtest.h>

#include <windows.h>

#include "escape_key.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"

namespace sa {
namespace {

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

TEST(EscapePressed, TheSystemKeyStateIsTheProbeAtStart) {
    // Set before any test replaced it; no key is down in a test run.
    EscapeProbe probe = SystemEscapeProbe();
    ASSERT_TRUE(static_cast<bool>(probe));
    EXPECT_FALSE(probe());
}

} // namespace
} // namespace sa
