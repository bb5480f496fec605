/*
 * Starts a child program and watches for its end without blocking in waitpid. The pid from
 * SpawnProcess goes to the two waiting functions; an exit status can be collected only once, so
 * the caller must keep it.
 */
#include "office_process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "spreadsheet.h"

extern char** environ;

namespace sa {

pid_t SpawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        throw SpreadsheetError("LibreOfficeを起動できませんでした。", "no program to start");
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    // The pointers borrow from argv, and the list must end in null.
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        throw SpreadsheetError("LibreOfficeを起動できませんでした。",
                               "cannot start " + argv[0] + ": " + std::strerror(rc));
    }
    return pid;
}

std::optional<int> ExitStatusIfEnded(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) {
        return std::nullopt;
    }
    // Also the answer for a child already collected; -1 ends WaitForExit at once.
    if (r < 0) {
        return -1;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // Death by signal 9 gives 137.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Polls before checking the time, so a timeout of 0 still looks once.
std::optional<int> WaitForExit(pid_t pid, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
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
