#pragma once
// The Esc key, read from the asynchronous key state. The core knows no
// display: the window installs a probe at start-up; without one the key is
// never down.

#include <functional>

namespace sa {

using EscapeProbe = std::function<bool()>;

// Replaces the probe; an empty function removes it.
void SetEscapeProbe(EscapeProbe probe);
// True when the Esc key is down at this moment.
bool EscapePressed();

} // namespace sa
