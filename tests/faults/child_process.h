#pragma once
// Runs a piece of a fault test in a forked child, so that what it does to its
// process (dropped privileges, resource limits, memory high-water mark) stays
// there, and so that everything it prints can be checked.

#include <functional>
#include <string>

namespace sa::faults {

struct ChildResult {
    bool exited = false; // false: killed by a signal (a crash)
    int code = -1;       // exit code when exited
    std::string output;  // everything written to stdout and stderr
};

// Forks, runs body in the child with stdout and stderr going to a pipe, and
// exits the child with body's result. The parent waits and collects. A child
// still running after timeoutSeconds is killed (exited false), so a read that
// blocks fails the test instead of hanging it.
ChildResult RunInChild(const std::function<int()>& body, unsigned timeoutSeconds = 60);

// True when the process runs as root, which file permissions do not stop.
bool RunningAsRoot();

// In a child only: drops to the unprivileged user "nobody" (uid and gid 65534),
// so that permissions apply again. False when that is not possible.
bool DropToNobody();

} // namespace sa::faults
