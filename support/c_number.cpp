// Linux: strtold in a "C" locale of its own, so that the point is the
// separator whatever the process locale says.

#include "c_number.h"

#include <cstdlib>
#include <locale.h>

namespace sa {

long double ReadCNumber(const char* ascii) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(ascii, nullptr, c_locale);
}

} // namespace sa
