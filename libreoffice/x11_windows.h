#pragma once
// The desktop's window functions on X11 (internal): finding LibreOffice
// Calc's top-level window, placing it in the work area, raising a window by
// its title. Each call opens its own short display connection, so nothing is
// shared with the window toolkit's connection; X errors (a window that went
// away meanwhile) are ignored rather than ending the process.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "spreadsheet.h"

namespace sa {

// A display can be opened ($DISPLAY is set and reachable).
bool X11DisplayAvailable();

// The top-most top-level window of LibreOffice Calc (by WM_CLASS, or an
// office window whose title names Calc), following one level of window-manager
// frames. Nothing when there is none or no display.
std::optional<std::uint64_t> FindCalcWindow();

// Restores a maximised window (_NET_WM_STATE), then puts its frame (the
// window manager's _NET_FRAME_EXTENTS around it) at SpreadsheetFrameBesideTool
// of the work area (_NET_WORKAREA, else the whole screen); then maps and
// raises it.
void PlaceWindowBesideTool(std::uint64_t window, const DesktopRect& toolFrame);

// The top-level window whose title (_NET_WM_NAME, else WM_NAME, UTF-8) equals
// title, once it is mapped and, when a window manager runs, framed by it
// (_NET_FRAME_EXTENTS): waits for that at most timeout. Nothing then, or
// without a display or a title.
std::optional<std::uint64_t> WaitForWindowTitled(const std::string& title,
                                                 std::chrono::milliseconds timeout);

// Raises the top-level window whose title (_NET_WM_NAME, else WM_NAME, UTF-8)
// equals title; nothing when there is none.
void RaiseWindowByTitle(const std::string& title);

// Title of a window, UTF-8 ("" when unknown); used by the tests.
std::string WindowTitle(std::uint64_t window);

struct WindowGeometry {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};
// Position relative to the root and size of a window; used by the tests.
std::optional<WindowGeometry> WindowGeometryOf(std::uint64_t window);

} // namespace sa
