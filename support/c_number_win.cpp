// Windows: MinGW-w64's own strtold, which reads into the 80-bit type (the C
// runtime's would stop at 64 bits). The programs never set a locale, so the
// point is the separator.

#include "c_number.h"

#include <cstdlib>

namespace sa {

long double ReadCNumber(const char* ascii) {
    return __mingw_strtold(ascii, nullptr);
}

} // namespace sa
