#pragma once
// The X server connection Qt draws on, for the few things Qt does not tell.
// Include after Qt headers: Xlib's macros (None, Bool, KeyPress, ...) would
// break them.

#include <X11/Xlib.h>

namespace sa {

// Qt's display; null where Qt runs without X11 (offscreen, Wayland).
Display* QtDisplay();

} // namespace sa
