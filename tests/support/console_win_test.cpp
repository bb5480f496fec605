// Text written to a real console window (Wine's console here) reads as the
// characters meant, whatever the console's code page. (Pipes and files get
// the system's code page, or UTF-8 when asked: the report's golden outputs
// check those.)

#include <windows.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "console.h"

namespace sa {
namespace {

// The characters of the console's first rows, one string per row, trailing
// blanks removed.
std::wstring ConsoleRow(HANDLE out, SHORT row) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out, &info);
    std::wstring text(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(out, text.data(), static_cast<DWORD>(text.size()), {0, row}, &read);
    text.resize(read);
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << "no console: " << GetLastError();
        // The console shows the text in code page 932, as a Japanese Windows.
        SetConsoleOutputCP(932);
        out_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(out_, INVALID_HANDLE_VALUE);
        saved_ = GetStdHandle(STD_OUTPUT_HANDLE);
        SetStdHandle(STD_OUTPUT_HANDLE, out_);
    }
    void TearDown() override {
        SetStdHandle(STD_OUTPUT_HANDLE, saved_);
        if (out_ != INVALID_HANDLE_VALUE)
            CloseHandle(out_);
        FreeConsole();
    }
    HANDLE out_ = INVALID_HANDLE_VALUE;
    HANDLE saved_ = nullptr;
};

TEST_F(ConsoleTest, JapaneseReadsRightInAConsole) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // Wine without a display gives a console that keeps no screen; the test
    // runs again as support.console_window on a private display.
    if (!GetConsoleScreenBufferInfo(out_, &info))
        GTEST_SKIP() << "this console keeps no screen buffer (no display)";
    const SHORT row = info.dwCursorPosition.Y;
    ASSERT_TRUE(WriteText(stdout, "三角形ソリッド面積：3305.56541529 [mm2]\n使い方: 𠮷野家 ｍ\n"));
    EXPECT_EQ(ConsoleRow(out_, row), L"三角形ソリッド面積：3305.56541529 [mm2]");
    EXPECT_EQ(ConsoleRow(out_, static_cast<SHORT>(row + 1)), L"使い方: 𠮷野家 ｍ");
}

} // namespace
} // namespace sa
