/*
 * Runs a test body in a forked child and turns its wait status and piped output into a
 * ChildResult; ids that a body gives up are lost only in that child.
 */
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace sa::faults {

ChildResult RunInChild(const std::function<int()>& body, unsigned timeoutSeconds) {
    ChildResult result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return result;
    // Text still buffered at the fork would be copied into the child, whose own flush would then
    // send it down the pipe as if body had printed it.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::close(pipeFds[1]);
        ::alarm(timeoutSeconds);
        int code = 0;
        try {
            code = body();
        } catch (...) {
            code = 125;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    // Reading to the end of the pipe comes before waitpid, since a child blocked on a full pipe
    // would never exit.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exited = WIFEXITED(status);
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    return result;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

bool DropToNobody() {
    constexpr gid_t kNobodyGroup = 65534;
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return true; // already unprivileged
    // The groups go first, because after setuid the process may no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody;
}

} // namespace sa::faults
