// The window tests' program (Windows build, run under Wine with a display):
//   win_tests.exe DATA_DIR REPORT_EXE [gtest options]
// Unix paths are taken as Wine's drive Z:.

#include <gtest/gtest.h>

#include <windows.h>

#include "win_fixture.h"

namespace {

std::wstring WindowsPath(std::wstring path) {
    if (!path.empty() && path[0] == L'/')
        path = L"Z:" + path;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

} // namespace

int main(int argc, char** argv) {
    // Per-monitor dpi aware as solid-area.exe (its manifest), so that the
    // window is laid out at the system's dpi.
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (const auto set = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))); // per monitor, version 2
    testing::InitGoogleTest(&argc, argv);
    int n = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &n);
    // Options gtest took are gone from argv; the two paths are the last.
    if (argc < 3 || n < 3) {
        fprintf(stderr, "usage: win_tests DATA_DIR REPORT_EXE [gtest options]\n");
        return 2;
    }
    sa::wintest::gDataDir = WindowsPath(wide[n - 2]);
    sa::wintest::gReportExe = WindowsPath(wide[n - 1]);
    LocalFree(wide);
    return RUN_ALL_TESTS();
}
