// solid-area.exe itself, started as Jw_cad's batch file starts it: a process
// of its own over a folder holding JWC_TEMP.TXT and its settings file.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "dat_settings.h"
#include "form1_ids.h"
#include "win_fixture.h"

namespace sa::wintest {
namespace {

// Sectors sweeping half an ellipse of flattening 0.5: the run takes each
// through its elliptical outline.
std::string HalfEllipses(int count) {
    std::string selection = "hq\r\nlg0\r\nly0\r\nlc2\r\n";
    selection.reserve(static_cast<std::size_t>(count) * 64);
    char line[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "sc %d.5 %d.25 %d.75 0.5 %d.125 0.5 3.1415926 0\r\n",
                      i % 5000, i / 5000, 1 + i % 50, i % 3);
        selection += line;
    }
    return selection;
}

struct VisibleForm {
    DWORD processId;
    HWND found = nullptr;
};

// The program's window, once it is shown.
HWND VisibleFormOf(DWORD processId) {
    VisibleForm search{processId};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<VisibleForm*>(data);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            wchar_t cls[16] = L"";
            GetClassNameW(hwnd, cls, 16);
            if (pid == s->processId && lstrcmpW(cls, L"TForm1") == 0 && IsWindowVisible(hwnd)) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A control of another process's window, by its id.
HWND ControlIn(HWND window, int id) {
    struct Search {
        int id;
        HWND found = nullptr;
    } search{id};
    EnumChildWindows(
        window,
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(hwnd) != s->id)
                return TRUE;
            s->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The started program, ended when a failed check leaves it running.
class Started {
public:
    explicit Started(const PROCESS_INFORMATION& pi) : pi_(pi) {}
    ~Started() {
        if (WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(pi_.hProcess, 1);
            WaitForSingleObject(pi_.hProcess, 10000);
        }
        CloseHandle(pi_.hThread);
        CloseHandle(pi_.hProcess);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    DWORD Id() const { return pi_.dwProcessId; }
    // Closes the window as its title bar's close does; false when the
    // program is still running after that.
    bool Close(HWND window) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return WaitForSingleObject(pi_.hProcess, 30000) == WAIT_OBJECT_0;
    }

private:
    PROCESS_INFORMATION pi_;
};

// Polls until done() holds; false when it does not within timeoutMs.
bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > end)
            return false;
        Sleep(10);
    }
    return true;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST(WinProgram, EscapeStopsALongRun) {
    // A run of a few seconds at the most divisions.
    FormFolder folder(HalfEllipses(1000000));
    DatSettings settings;
    settings.divisions = u"999999";
    const std::wstring dat = folder.DatPath();
    ASSERT_TRUE(WriteDatFile(Text(dat.begin(), dat.end()), settings));
    const std::wstring program =
        gReportExe.substr(0, gReportExe.find_last_of(L"\\") + 1) + L"solid-area.exe";
    ASSERT_TRUE(CopyFileW(program.c_str(), folder.ExePath().c_str(), FALSE));

    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring commandLine = L"\"" + folder.ExePath() + L"\"";
    ASSERT_TRUE(CreateProcessW(folder.ExePath().c_str(), commandLine.data(), nullptr, nullptr,
                               FALSE, 0, nullptr, folder.Dir().c_str(), &si, &pi));
    Started started(pi);
    HWND window = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (window = VisibleFormOf(started.Id())) != nullptr; }, 30000));
    // Another process's label: its text comes from the system, not from the
    // program's thread, which the run holds.
    const HWND status = ControlIn(window, ControlId(FormControl::LabelM));
    ASSERT_TRUE(status);

    // The key goes down while the status line tells the run's progress and
    // stays down until the run has seen it, as a user holds it.
    ASSERT_TRUE(
        WaitFor([&] { return StartsWith(ReadWindowText(status), L"面積集計実行中"); }, 60000))
        << "no run under way: " << Utf8(ReadWindowText(status));
    RunProgram(Xdotool() + L" keydown Escape");
    WaitFor([&] { return !StartsWith(ReadWindowText(status), L"面積集計実行中"); }, 60000);
    RunProgram(Xdotool() + L" keyup Escape");

    const std::wstring stopped = ReadWindowText(status);
    EXPECT_TRUE(StartsWith(stopped, L"ESCで中断しました：")) << Utf8(stopped);
    EXPECT_NE(stopped.find(L"／1,000,000 個を集計"), std::wstring::npos) << Utf8(stopped);
    // Esc stops the run, not the program.
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(started.Close(window));
}

} // namespace
} // namespace sa::wintest
