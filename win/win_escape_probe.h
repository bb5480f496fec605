#pragma once
// The Esc key for the area run in the Win32 window.

#include "escape_key.h"

namespace sa {

// The system's asynchronous key state. Under Wine that state follows the X
// server only while the thread reads its input, which a run does not do:
// there the probe first lets Wine take in the queued input (at most every
// 20 ms), leaving the messages queued.
EscapeProbe WindowEscapeProbe();

} // namespace sa
