#pragma once
// Starting and watching the office's processes: always an argument vector
// through posix_spawnp, never a shell, so no path or pipe name is ever parsed
// as a command line.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sa {

// The program can be started: a path to an executable file, or a name found
// as one in a folder of PATH.
bool ProgramFound(const std::string& program);

// Starts argv[0] (looked up in PATH when it has no slash) with argv and the
// current environment. Throws SpreadsheetError with the system's reason when
// the program cannot be started. The child is reaped as soon as it ends, by
// a thread that waits for it alone: it never lingers as a zombie.
pid_t SpawnProcess(const std::vector<std::string>& argv);

// The exit status of a child that has ended (reaping it when SpawnProcess did
// not start it), or nothing while it runs. A process that is not our child
// counts as ended with status -1.
std::optional<int> ExitStatusIfEnded(pid_t pid);

// Waits at most timeoutMs for a child to end, then gives up (it is not
// killed). Returns its exit status, or nothing.
std::optional<int> WaitForExit(pid_t pid, int timeoutMs);

} // namespace sa
