#include "escape_probe_x11.h"

// Xlib after Qt: its macros (None, Bool, KeyPress, ...) would break Qt headers.
#include "x11_display.h"
#include <X11/keysym.h>

#include "escape_key.h"

namespace sa {

void InstallEscapeProbe() {
    Display* display = QtDisplay();
    if (!display) {
        SetEscapeProbe([] { return false; });
        return;
    }
    const KeyCode code = XKeysymToKeycode(display, XK_Escape);
    if (code == 0) {
        SetEscapeProbe([] { return false; });
        return;
    }
    SetEscapeProbe([display, code] {
        char keys[32] = {};
        XQueryKeymap(display, keys);
        return (static_cast<unsigned char>(keys[code / 8]) >> (code % 8) & 1u) != 0;
    });
}

} // namespace sa
