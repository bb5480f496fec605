#pragma once
// What both code page 932 converters do alike before the system's own
// conversion runs, so that a text encodes to the same bytes on Linux and on
// Windows.

namespace sa::cp932 {

// JIS characters that text from other systems carries where Microsoft's
// table has a look-alike (wave dash, minus, double bar, em dash, cent, pound,
// not, broken bar): written as the look-alike instead of "?".
constexpr char16_t MicrosoftCounterpart(char16_t c) {
    switch (c) {
    case u'\u301C':
        return u'\uFF5E';
    case u'\u2212':
        return u'\uFF0D';
    case u'\u2016':
        return u'\u2225';
    case u'\u2014':
        return u'\u2015';
    case u'\u00A2':
        return u'\uFFE0';
    case u'\u00A3':
        return u'\uFFE1';
    case u'\u00AC':
        return u'\uFFE2';
    case u'\u00A6':
        return u'\uFFE4';
    default:
        return c;
    }
}

constexpr bool HasCounterpart(char16_t c) {
    return MicrosoftCounterpart(c) != c;
}

} // namespace sa::cp932
