#pragma once
// The test program's own children as /proc shows them.

#include <sys/types.h>

namespace sa::test {

// The process exists (running, or ended and not yet reaped).
bool IsProcess(pid_t pid);
// How many children of this process have ended without being reaped.
int ZombieChildren();

} // namespace sa::test
