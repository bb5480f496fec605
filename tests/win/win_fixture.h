#pragma once
// A WinForm1 in the test program's own process, over a folder of its own
// (JWC_TEMP.TXT and the settings file beside a program path that need not
// exist), and the message loop that the program would run.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "win_form1.h"

namespace sa::wintest {

// Paths given on the command line: the folder of the test data and
// solid-area-report.exe.
extern std::wstring gDataDir;
extern std::wstring gReportExe;

std::wstring ReadWindowText(HWND hwnd);
std::string Utf8(const std::wstring& s);
std::wstring FromUtf8(const std::string& s);

// Runs the message loop (as WinForm1::RunMessageLoop does) until done()
// holds; false when it does not within timeoutMs.
bool PumpUntil(WinForm1* form, const std::function<bool()>& done, DWORD timeoutMs = 20000);
// Runs the message loop for whatever is queued now.
void PumpPending(WinForm1* form);

// The lines a program prints (UTF-8), and its exit code.
struct ProgramOutput {
    std::vector<std::wstring> lines;
    DWORD exitCode = 0;
};
ProgramOutput RunProgram(const std::wstring& commandLine);
// The command of xdotool (a Linux program, which Wine starts too): it
// presses keys through the X server as a keyboard would.
std::wstring Xdotool();

class FormFolder {
public:
    // A fresh folder holding selection as JWC_TEMP.TXT (nothing when empty).
    explicit FormFolder(const std::string& selection);
    ~FormFolder();
    const std::wstring& Dir() const { return dir_; }
    std::wstring ExePath() const { return dir_ + L"\\solid-area.exe"; }
    std::wstring DatPath() const { return dir_ + L"\\solid-area.dat"; }
    bool DatExists() const;
    std::vector<std::wstring> DatLines() const;

    // Opens the window and waits for the first run to end.
    WinForm1& Open(TForm1::HostFactory hostFactory = {});
    WinForm1& Form() { return *form_; }
    // Waits until the window is gone.
    bool WaitClosed();

private:
    test::TempFolder folder_{"solid-area-win"};
    std::wstring dir_ = folder_.Path().wstring();
    std::unique_ptr<WinForm1> form_;
};

std::string ReadFileBytes(const std::wstring& path);

} // namespace sa::wintest
