/*
 * Runs real soffice.bin and Xvfb processes for tests. A TestOffice holds one profile folder and
 * one pipe name, and Settings hands both to a host, while the launches here take the same profile
 * from it. PrepareProfile can run first to get the new profile's restart over with; StartLikeAUser
 * then launches a windowed office, and WaitForCalcWindow polls it, relaunching through
 * KeepUserOfficeRunning when needed. Kill, also run by the destructor, ends the remembered
 * processes. TestDisplay points DISPLAY at its own server, so it has to be made before a windowed
 * start.
 */
#include "test_office.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "calc_probe.h"
#include "office_process.h"
#include "x11_windows.h"

namespace sa::test {

namespace {

std::atomic<int> counter{0};

// The process id separates parallel test processes, the counter separates calls within one, and
// the clock digits make a clash with leftovers of an earlier process of the same id unlikely.
std::string Unique() {
    return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 100000);
}

} // namespace

std::string OfficeBinary() {
    return SOLID_AREA_OFFICE_PROGRAM_DIR "/soffice.bin";
}

TestOffice::TestOffice() {
    const std::string id = Unique();
    std::filesystem::create_directories(folder_ / "profile");
    pipe_ = "solid_area_test_" + id;
}

TestOffice::~TestOffice() {
    // Comes first because folder_ is destroyed after this body, and a running office could still
    // write to the profile during its removal.
    Kill();
    std::error_code ec;
    // A killed office leaves its pipes' sockets behind.
    for (const std::string& pipe : {pipe_, ReadyPipe()}) {
        std::filesystem::remove(std::filesystem::temp_directory_path() /
                                    ("OSL_PIPE_" + std::to_string(getuid()) + "_" + pipe),
                                ec);
    }
}

OfficeSettings TestOffice::Settings(bool headless) const {
    OfficeSettings s;
    s.executable = OfficeBinary();
    s.pipeName = pipe_;
    s.userInstallationUrl = "file://" + (folder_ / "profile").string();
    s.headless = headless;
    s.connectTimeout = std::chrono::seconds(90);
    return s;
}

void TestOffice::PrepareProfile() {
    const OfficeSettings s = Settings(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const pid_t pid =
            SpawnProcess({s.executable, "--headless", "--terminate_after_init", "--nologo",
                          "--norestore", "-env:UserInstallation=" + s.userInstallationUrl});
        const std::optional<int> status = WaitForExit(pid, 60000);
        // This process is not in pids_, so Kill would not reach it; it has to be ended here.
        if (!status) {
            ::kill(pid, SIGKILL);
            WaitForExit(pid, 10000);
            return;
        }
        // 81 is the office asking to be started again, so only that status leads to another
        // attempt, three runs at most.
        if (*status != 81) {
            return;
        }
    }
}

void TestOffice::StartLikeAUser() {
    const OfficeSettings s = Settings(false);
    userOffice_ = SpawnProcess({s.executable, "--calc", "--nologo", "--norestore",
                                "--accept=pipe,name=" + ReadyPipe() + ";urp;",
                                "-env:UserInstallation=" + s.userInstallationUrl});
    pids_.push_back(userOffice_);
}

std::optional<DesktopWindow> TestOffice::WaitForCalcWindow(SpreadsheetHost& host) {
    using namespace std::chrono_literals;
    // Only a safety net: each step below ends on the office's own answer.
    const auto end = std::chrono::steady_clock::now() + 180s;
    // Tests the condition first, then the office, every 100 ms. The 180 s are shared by the three
    // waits, not granted to each.
    const auto waitFor = [&](auto ready) {
        while (!ready()) {
            if (!KeepUserOfficeRunning() || std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(100ms);
        }
        return true;
    };
    std::shared_ptr<OfficeBridge> bridge;
    if (!waitFor([&] { return (bridge = TryConnect(ReadyPipe())) != nullptr; })) {
        return std::nullopt;
    }
    if (!waitFor([&] { return CalcDocumentFramed(*bridge); })) {
        return std::nullopt;
    }
    // The frame exists; the X server maps its window a moment later.
    std::optional<DesktopWindow> window;
    // The result can be ignored: after a failure window is still empty, which is what the caller
    // gets.
    waitFor([&] { return (window = host.FindMainWindow()).has_value(); });
    return window;
}

bool TestOffice::KeepUserOfficeRunning() {
    constexpr int kRestart = 81;
    if (userOffice_ <= 0) {
        return false;
    }
    const std::optional<int> status = ExitStatusIfEnded(userOffice_);
    // An empty optional never equals 81, so an office still running passes both tests and yields
    // true.
    if (status == kRestart) {
        StartLikeAUser();
        return true;
    }
    if (status) {
        userOffice_ = -1;
        return false;
    }
    return true;
}

// Adopted processes are only put on the kill list; userOffice_ is untouched, so WaitForCalcWindow
// does not watch them.
void TestOffice::Adopt(const std::vector<int>& pids) {
    for (int pid : pids) {
        pids_.push_back(static_cast<pid_t>(pid));
    }
}

void TestOffice::Kill() {
    for (pid_t pid : pids_) {
        if (!ExitStatusIfEnded(pid)) {
            ::kill(pid, SIGKILL);
            WaitForExit(pid, 10000);
        }
    }
    pids_.clear();
}

TestDisplay::TestDisplay(int width, int height) {
    if (const char* d = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        oldDisplay_ = d;
    }
    // The server picks a free display number itself and writes it to a pipe
    // once it accepts connections (-displayfd): no other test or server can
    // take the number between choosing and starting, as happened with
    // numbers chosen here.
    int fds[2];
    if (::pipe(fds) != 0) {
        return;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    pid_t pid = -1;
    try {
        // Xvfb inherits the write end, whose number it gets as -displayfd; the read end is closed
        // on exec.
        pid = SpawnProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                            std::to_string(width) + "x" + std::to_string(height) + "x24",
                            "-nolisten", "tcp"});
    } catch (const std::exception&) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    ::close(fds[1]);
    // Xvfb takes seconds to come up on a loaded machine.
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd in{fds[0], POLLIN, 0};
        // Waits in slices of 200 ms, so an Xvfb that has already ended is noticed long before the
        // 60 s are up.
        if (::poll(&in, 1, 200) <= 0) {
            if (ExitStatusIfEnded(pid)) {
                break;
            }
            continue;
        }
        char buffer[16];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // Our copy of the write end is closed, so 0 means that Xvfb closed its own before
        // finishing the line.
        if (n <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    // The line end proves the number complete: "99\n" gives digits = 2 and DISPLAY ":99".
    const std::size_t digits = number.find('\n');
    if (digits == std::string::npos || digits == 0) {
        ::kill(pid, SIGKILL);
        WaitForExit(pid, 5000);
        return;
    }
    pid_ = pid;
    setenv("DISPLAY", (":" + number.substr(0, digits)).c_str(), 1);
    // Up to 600 x 50 ms = 30 s for the display to answer.
    for (int i = 0; i < 600 && !X11DisplayAvailable(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TestDisplay::~TestDisplay() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        if (!WaitForExit(pid_, 5000)) {
            ::kill(pid_, SIGKILL);
            WaitForExit(pid_, 5000);
        }
    }
    if (hadDisplay_) {
        setenv("DISPLAY", oldDisplay_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace sa::test
