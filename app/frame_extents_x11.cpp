/*
 * Reads window properties from the X server to tell whether a window manager is present and how
 * wide a frame it states for a window; without a display both functions report none.
 */
#include "frame_extents_x11.h"

#include <QWidget>

// Xlib after Qt: its macros (None, Bool, KeyPress, ...) would break Qt headers.
#include "x11_display.h"
#include <X11/Xatom.h>

namespace sa {

bool WindowManagerRuns() {
    Display* display = QtDisplay();
    if (!display)
        return false;
    // True means look up only: 0 comes back when no client has ever created this name on the
    // server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    // The call also returns Success for a missing property, so type and count must be checked too.
    const bool runs = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return runs;
}

std::optional<QMargins> FrameExtents(const QWidget& window) {
    Display* display = QtDisplay();
    // winId() would create a native window as a side effect, so a widget without one stops here.
    if (!display || !window.windowHandle())
        return std::nullopt;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == 0)
        return std::nullopt; // no window manager ever named it
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, static_cast<Window>(window.winId()), extents, 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data);
    std::optional<QMargins> margins;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 4 && data) {
        // Format 32 comes as longs, whatever their width.
        const auto* v = reinterpret_cast<const long*>(data);
        // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 3, 4, 24, 5 becomes QMargins(3, 24, 4, 5).
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    if (data)
        XFree(data);
    return margins;
}

} // namespace sa
