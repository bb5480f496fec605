#include "libreoffice_host.h"

#include <unistd.h>

#include "office_process.h"
#include "uno_bridge.h"
#include "uno_workbook.h"
#include "x11_windows.h"

namespace sa {

namespace {

// The office restarts itself with this code after setting up a new profile.
constexpr int kOfficeRestartCode = 81;

class OfficeHost final : public LibreOfficeHost {
public:
    explicit OfficeHost(OfficeSettings settings) : settings_(std::move(settings)) {
        if (settings_.pipeName.empty()) {
            settings_.pipeName = DefaultPipeName();
        }
    }

    ~OfficeHost() override {
        // Reap offices that have ended; running ones are left alone.
        for (pid_t pid : started_) {
            ExitStatusIfEnded(pid);
        }
    }

    std::string ConnectionLostText() const override { return kCalcConnectionLostText; }
    std::u16string WorkbookFilter() const override { return kCalcWorkbookFilter; }

    void EnsureInstalled() override {
        if (!ProgramFound(settings_.executable)) {
            throw SpreadsheetError(kCalcNotInstalledText,
                                   "no program " + settings_.executable + " to start");
        }
    }

    std::unique_ptr<Application> CreateApplication() override {
        if (auto bridge = LiveBridge()) {
            return MakeUnoApplication(bridge);
        }
        EnsureInstalled();
        pid_t office = Start(false);
        int restarts = 0;
        auto bridge = ConnectWithin(settings_.pipeName, settings_.connectTimeout, [&] {
            const std::optional<int> status = ExitStatusIfEnded(office);
            if (!status) {
                return;
            }
            if (*status == kOfficeRestartCode && restarts++ < 2) {
                office = Start(false);
                return;
            }
            // 0: it handed the request to an office already running with this
            // profile, which accepts shortly; anything else is a failure.
            if (*status != 0) {
                throw SpreadsheetError("LibreOfficeが起動の途中で終了しました。",
                                       settings_.executable + " ended with status " +
                                           std::to_string(*status));
            }
        });
        return MakeUnoApplication(Require(bridge));
    }

    std::unique_ptr<Application> RunningApplication() override {
        if (auto bridge = LiveBridge()) {
            return MakeUnoApplication(bridge);
        }
        if (!X11DisplayAvailable()) {
            // Without a desktop there is no office window to speak of: only an
            // office that already accepts on the pipe can be attached.
            return MakeUnoApplication(Require(nullptr));
        }
        // An office started the ordinary way does not accept connections: a
        // second start with its profile passes the accept request on to it.
        const pid_t helper = Start(true);
        auto bridge = ConnectWithin(settings_.pipeName, settings_.connectTimeout,
                                    [&] { ExitStatusIfEnded(helper); });
        return MakeUnoApplication(Require(bridge));
    }

    std::optional<DesktopWindow> FindMainWindow() override {
        if (X11DisplayAvailable()) {
            return FindCalcWindow();
        }
        if (LiveBridge()) {
            return DesktopWindow{0};
        }
        return std::nullopt;
    }

    std::optional<DesktopWindow> WorkbookWindow(Application& application) override {
        if (settings_.headless || !X11DisplayAvailable()) {
            return std::nullopt;
        }
        // The document's frame carries the title its window shows. A window
        // just made is mapped and framed a moment later; one that never is
        // (an office without a display of its own) is not waited for long.
        const std::string title = Utf8(ToOUString(application.Caption()));
        const auto window = WaitForWindowTitled(title, std::chrono::seconds(5));
        return window ? std::optional<DesktopWindow>(*window) : std::nullopt;
    }

    void PlaceInWorkArea(DesktopWindow window, const DesktopRect& toolFrame) override {
        if (window != 0) {
            PlaceWindowBesideTool(window, toolFrame);
        }
    }

    void RaiseWindowTitled(const std::u16string& title) override {
        RaiseWindowByTitle(Utf8(ToOUString(title)));
    }

    std::vector<int> StartedProcesses() const override {
        return {started_.begin(), started_.end()};
    }

private:
    // The current connection if it still works, else a new one to an office
    // that already accepts on the pipe, else nullptr.
    std::shared_ptr<OfficeBridge> LiveBridge() {
        if (bridge_ && BridgeAlive(*bridge_)) {
            return bridge_;
        }
        bridge_ = TryConnect(settings_.pipeName);
        return bridge_;
    }

    std::shared_ptr<OfficeBridge> Require(std::shared_ptr<OfficeBridge> bridge) {
        if (!bridge) {
            throw SpreadsheetError("LibreOfficeに接続できませんでした。",
                                   "no office accepts connections on pipe \"" + settings_.pipeName +
                                       "\"");
        }
        bridge_ = bridge;
        return bridge;
    }

    pid_t Start(bool acceptOnly) {
        std::vector<std::string> argv{settings_.executable,
                                      "--accept=pipe,name=" + settings_.pipeName + ";urp;"};
        if (!settings_.userInstallationUrl.empty()) {
            argv.push_back("-env:UserInstallation=" + settings_.userInstallationUrl);
        }
        if (!acceptOnly) {
            argv.insert(argv.end(), {"--nologo", "--norestore", "--nodefault"});
            if (settings_.headless) {
                argv.push_back("--headless");
            }
        }
        const pid_t pid = SpawnProcess(argv);
        started_.push_back(pid);
        return pid;
    }

    OfficeSettings settings_;
    std::shared_ptr<OfficeBridge> bridge_;
    std::vector<pid_t> started_;
};

} // namespace

std::string DefaultPipeName() {
    return "solid_area_" + std::to_string(getuid());
}

std::unique_ptr<LibreOfficeHost> MakeLibreOfficeHost(OfficeSettings settings) {
    return std::make_unique<OfficeHost>(std::move(settings));
}

} // namespace sa
