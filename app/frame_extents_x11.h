#pragma once
// The frame a window manager has put around a top-level window, as it
// states it in the window's _NET_FRAME_EXTENTS. Qt's own frame margins are
// a guess until then (a few pixels with no window manager at all) and a
// QWidget keeps the first ones it saw.

#include <optional>

#include <QMargins>

class QWidget;

namespace sa {

// The frame's left, top, right and bottom widths; none when the window has
// no such frame (no window manager, not mapped yet, not on X11).
std::optional<QMargins> FrameExtents(const QWidget& window);

// Whether a window manager runs on the display (it names itself on the root
// window); false off X11.
bool WindowManagerRuns();

} // namespace sa
