// Linux: no key state without a display; the window installs its probe.

#include "escape_key.h"

namespace sa {

EscapeProbe SystemEscapeProbe() {
    return EscapeProbe();
}

} // namespace sa
