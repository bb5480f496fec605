/*
 * Runs a form inside the test process and starts helper programs beside it. The test thread owns
 * the window, so nothing moves unless a test pumps: PumpUntil alternates short waits with
 * PumpPending, and Open and WaitClosed are built on it. FormFolder ties one form to one folder,
 * writing the selection before the form exists and destroying the form before the folder.
 * RunProgram blocks without pumping, so messages that a helper causes wait in the queue until the
 * next pump.
 */
#include "win_fixture.h"

#include <fstream>
#include <sstream>

namespace sa::wintest {

std::wstring gDataDir;
std::wstring gReportExe;

std::wstring ReadWindowText(HWND hwnd) {
    // One extra unit leaves room for the NUL that GetWindowTextW writes; the resize then cuts the
    // text to the count really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string Utf8(const std::wstring& s) {
    // The first call only measures. With an explicit length no terminating NUL is counted, and an
    // empty text gives 0 and so an empty result.
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

std::wstring FromUtf8(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

void PumpPending(WinForm1* form) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) // a closed window's; the next test opens another
            continue;
        // The form sees each message first, as some keys are its own; what it takes must not be
        // dispatched again.
        if (form && form->PreTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(WinForm1* form, const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > end)
            return false;
        // Wakes for input or after 20 ms, so done() is asked again even when no message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpPending(form);
    }
    return true;
}

std::wstring Xdotool() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"SOLID_AREA_XDOTOOL", path, MAX_PATH);
    // On success n is the length without the NUL; for a buffer too small it is the size needed,
    // hence the upper bound. Unset, empty or too long, the variable gives way to the default path.
    std::wstring p = n > 0 && n < MAX_PATH ? std::wstring(path, n) : L"/usr/bin/xdotool";
    for (wchar_t& c : p)
        if (c == L'/')
            c = L'\\';
    return L"\"Z:" + p + L"\"";
}

ProgramOutput RunProgram(const std::wstring& commandLine) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &sa, 0);
    // The security attributes make both ends inheritable, but the child should get only the write
    // end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into its command line, so it gets a copy of its own.
    std::wstring cmd = commandLine;
    ProgramOutput out;
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &si, &pi)) {
        CloseHandle(readEnd);
        CloseHandle(writeEnd);
        out.exitCode = 0xFFFFFFFF;
        return out;
    }
    // The child holds its own copy of the write end. If this one stayed open, the read loop would
    // never meet the end of the pipe.
    CloseHandle(writeEnd);
    std::string bytes;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0)
        bytes.append(buffer, n);
    CloseHandle(readEnd);
    // Waiting comes after reading: a child that had filled the pipe would block, and neither side
    // would go on.
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &out.exitCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    std::istringstream in(bytes);
    // Lines are split as bytes and converted afterwards, so a character that straddled two reads
    // is whole again.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.lines.push_back(FromUtf8(line));
    }
    return out;
}

std::string ReadFileBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

FormFolder::FormFolder(const std::string& selection) {
    if (!selection.empty()) {
        std::ofstream out((dir_ + L"\\JWC_TEMP.TXT").c_str(), std::ios::binary);
        out << selection;
    }
}

FormFolder::~FormFolder() {
    // The window goes first: it saves into the folder as it closes.
    form_.reset();
    // Clears what the closed window left in the thread's queue, which the next test shares.
    PumpPending(nullptr);
}

bool FormFolder::DatExists() const {
    return GetFileAttributesW(DatPath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> FormFolder::DatLines() const {
    std::string bytes = ReadFileBytes(DatPath());
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Only text ended by CR LF counts as a line: "a\r\nb" gives just "a".
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(FromUtf8(bytes.substr(start, at - start)));
    return lines;
}

WinForm1& FormFolder::Open(TForm1::HostFactory hostFactory) {
    form_ = std::make_unique<WinForm1>(ExePath(), std::move(hostFactory));
    form_->Create(SW_SHOWNORMAL);
    // The first run has ended: done, or what was wrong with the selection.
    PumpUntil(form_.get(), [this] {
        const std::wstring text = ReadWindowText(form_->LabelM);
        return text == L"面積集計を実行しました" || text.starts_with(L"選択図形");
    });
    return *form_;
}

bool FormFolder::WaitClosed() {
    // Only the window goes; the form object lives until the next Open or the destructor.
    return PumpUntil(form_.get(), [this] { return !IsWindow(form_->Handle); });
}

} // namespace sa::wintest
