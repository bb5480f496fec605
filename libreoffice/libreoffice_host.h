#pragma once
// LibreOffice Calc in the spreadsheet's place, driven over its UNO bridge.
//
// The tool talks to one office through its own named pipe. A new application
// starts soffice accepting on that pipe (or reuses the office that already
// does); attaching to a running office asks it, through a second soffice call
// with the same user profile, to start accepting on the pipe and then waits a
// bounded time for it. The desktop's window functions use X11 when a display
// is open; without one they find no window, and attaching works only with an
// office that already accepts on the pipe.
//
// Processes are started with an argument vector, never through a shell.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "spreadsheet.h"

namespace sa {

struct OfficeSettings {
    // The office executable: a path, or a name looked up in PATH.
    std::string executable = "soffice";
    // The pipe the office accepts UNO connections on; "" means
    // "solid_area_<uid>".
    std::string pipeName;
    // -env:UserInstallation for started offices, a file URL; "" keeps the
    // user's own profile.
    std::string userInstallationUrl;
    // Start offices with --headless (tests, benchmarks).
    bool headless = false;
    // How long to wait for an office to accept on the pipe.
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(60)};
};

// What the user reads when the office has gone away.
inline constexpr char kCalcConnectionLostText[] =
    "LibreOfficeとの接続が切れました。LibreOfficeが閉じられたか、終了したようです。";
// What the user reads when there is no office to start.
inline constexpr char kCalcNotInstalledText[] =
    "LibreOfficeが見つかりません。LibreOffice Calc がインストールされているか確かめてください。";
// The workbooks the office opens: its own format first, then Excel's.
inline constexpr char16_t kCalcWorkbookFilter[] =
    u"表計算ブック (*.ods;*.xls;*.xlsx)|*.ods;*.xls;*.xlsx";

// The default pipe name of this user, "solid_area_<uid>".
std::string DefaultPipeName();

class LibreOfficeHost : public SpreadsheetHost {
public:
    // The office processes this host started (the tool never stops them:
    // the office stays open for the user; tests stop them by these ids).
    virtual std::vector<int> StartedProcesses() const = 0;
};

// The host for the window; never throws at construction.
std::unique_ptr<LibreOfficeHost> MakeLibreOfficeHost(OfficeSettings settings = {});

} // namespace sa
