// Windows: the asynchronous key state answers whichever window has the focus.

#include "escape_key.h"

#include <windows.h>

namespace sa {

EscapeProbe SystemEscapeProbe() {
    // The high bit is set while the key is down.
    return [] { return (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; };
}

} // namespace sa
