#pragma once
// The Esc key probe of the window: reads the asynchronous key state of the X
// server that Qt draws on, so a press is seen while the area run holds the
// event loop. Where Qt runs without X11 (offscreen, Wayland) the key reads as
// never down.

namespace sa {

// Installs the probe with SetEscapeProbe. Call after the QApplication exists.
void InstallEscapeProbe();

} // namespace sa
