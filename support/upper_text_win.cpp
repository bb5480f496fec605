// Upper-casing with the linguistic rules of the user's locale, through the
// system's LCMapStringEx.

#include "text_number.h"

#include <windows.h>

namespace sa {

Text UpperText(const Text& s) {
    if (s.empty()) {
        return s;
    }
    // wchar_t is a 16-bit UTF-16 unit on Windows, so the text is passed without conversion.
    const auto* in = reinterpret_cast<const wchar_t*>(s.data());
    const int n = static_cast<int>(s.size());
    constexpr DWORD kFlags = LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING;
    // With no destination the call only returns the length needed; the explicit n keeps a
    // terminating null out of both counts.
    const int needed =
        ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, kFlags, in, n, nullptr, 0, nullptr, nullptr, 0);
    if (needed <= 0) {
        return s;
    }
    Text out(static_cast<std::size_t>(needed), u'\0');
    const int got =
        ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, kFlags, in, n,
                        reinterpret_cast<wchar_t*>(out.data()), needed, nullptr, nullptr, 0);
    // On failure the text comes back unchanged, not empty.
    if (got <= 0) {
        return s;
    }
    out.resize(static_cast<std::size_t>(got));
    return out;
}

} // namespace sa
