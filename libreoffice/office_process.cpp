/*
 * Starts child processes, has each one reaped by a detached thread and reports how they ended.
 * SpawnProcess enters the pid in a shared map and then starts the thread, which blocks in waitpid
 * and stores the decoded status under the map's mutex. ExitStatusIfEnded reads that map first and
 * calls waitpid itself only for a pid the map does not hold, so it does not compete with the
 * thread for the same child. WaitForExit polls ExitStatusIfEnded.
 */
#include "office_process.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "spreadsheet.h"

extern char** environ;

namespace sa {

namespace {

// An exit code is kept as it is; death by a signal becomes 128 plus the signal's number, so
// SIGKILL (9) gives 137.
int DecodeStatus(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Every child started here is waited for by a thread of its own, so that it
// is reaped the moment it ends (the office's launcher ends when the user
// closes the office, long after the tool last looked), and its status is
// kept for ExitStatusIfEnded.
struct Children {
    std::mutex mutex;
    std::map<pid_t, std::optional<int>> status; // started here; ended ones hold their status
};

Children& StartedChildren() {
    static Children* children = new Children; // outlives the reaper threads
    return *children;
}

void ReapWhenEnded(pid_t pid) {
    int status = 0;
    pid_t r = 0;
    do {
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    Children& children = StartedChildren();
    // Locked only after waitpid has returned, so that status queries are not held up while the
    // child runs.
    const std::lock_guard<std::mutex> lock(children.mutex);
    children.status[pid] = r == pid ? DecodeStatus(status) : -1;
}

bool Executable(const std::string& path) {
    struct stat info {};
    // Folders can pass the X_OK test too, hence the check for a regular file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

} // namespace

bool ProgramFound(const std::string& program) {
    if (program.empty()) {
        return false;
    }
    // As posix_spawnp looks it up: a name with a slash is a path.
    if (program.find('/') != std::string::npos) {
        return Executable(program);
    }
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/local/bin:/bin:/usr/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = folders.find(':', start);
        const std::string folder =
            folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty entry in PATH means the current folder: "/usr/bin::/bin" is searched as
        // /usr/bin, ".", /bin.
        if (Executable((folder.empty() ? std::string(".") : folder) + "/" + program)) {
            return true;
        }
        if (end == std::string::npos) {
            return false;
        }
        start = end + 1;
    }
}

pid_t SpawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        throw SpreadsheetError("LibreOfficeを起動できませんでした。", "no program to start");
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        const std::string why = rc == ENOENT ? "プログラムが見つかりません。"
                                : rc == EACCES ? "プログラムを実行する許可がありません。"
                                               : "";
        throw SpreadsheetError("LibreOfficeを起動できませんでした。" + why,
                               "cannot start " + argv[0] + ": " + std::strerror(rc));
    }
    {
        Children& children = StartedChildren();
        const std::lock_guard<std::mutex> lock(children.mutex);
        // Must come before the thread starts: written later, it could overwrite the status of a
        // child that ended at once, which would then seem to run for good.
        children.status[pid] = std::nullopt;
    }
    std::thread(ReapWhenEnded, pid).detach();
    return pid;
}

std::optional<int> ExitStatusIfEnded(pid_t pid) {
    {
        Children& children = StartedChildren();
        const std::lock_guard<std::mutex> lock(children.mutex);
        const auto it = children.status.find(pid);
        if (it != children.status.end()) {
            return it->second;
        }
    }
    int status = 0;
    // The status reaped here is not stored, so asking again for the same pid gives -1.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) {
        return std::nullopt;
    }
    if (r < 0) {
        return -1;
    }
    return DecodeStatus(status);
}

std::optional<int> WaitForExit(pid_t pid, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Checked before the clock, so a timeout of 0 still looks once.
        if (auto status = ExitStatusIfEnded(pid)) {
            return status;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace sa
