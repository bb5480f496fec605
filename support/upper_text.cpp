// Upper-casing with the linguistic rules of the user's locale, through ICU.

#include "text_number.h"

#include <string>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace sa {

namespace {

// The user's locale is taken once, at the first use, as the host program
// takes its thread locale at start-up.
const std::string& UserLocale() {
    static const std::string locale = uloc_getDefault();
    return locale;
}

} // namespace

Text UpperText(const Text& s) {
    if (s.empty()) {
        return s;
    }
    const std::string& locale = UserLocale();
    const auto length = static_cast<int32_t>(s.size());
    Text out(s.size(), u'\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t needed = u_strToUpper(out.data(), static_cast<int32_t>(out.size()), s.data(), length,
                                  locale.c_str(), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        // Some letters grow when upper-cased (the sharp s becomes SS).
        out.assign(static_cast<std::size_t>(needed), u'\0');
        err = U_ZERO_ERROR;
        needed = u_strToUpper(out.data(), needed, s.data(), length, locale.c_str(), &err);
    }
    if (U_FAILURE(err)) {
        return s;
    }
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

} // namespace sa
