#pragma once
// The Esc key, read from the asynchronous key state. On Windows the system
// answers for every program (the probe installed at start); on Linux the
// core knows no display: the window installs a probe at start-up, and
// without one the key is never down.

#include <functional>

namespace sa {

using EscapeProbe = std::function<bool()>;

// The probe the process starts with: the system's key state on Windows,
// none on Linux.
EscapeProbe SystemEscapeProbe();
// Replaces the probe; an empty function removes it.
void SetEscapeProbe(EscapeProbe probe);
// True when the Esc key is down at this moment.
bool EscapePressed();

} // namespace sa
