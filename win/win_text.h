#pragma once
// Text between the form layer (UTF-16 Text) and the wide-character calls of
// Windows, where wchar_t is UTF-16 too.

#include <windows.h>

#include <string>

#include "text_number.h"

namespace sa {

inline std::wstring ToW(const Text& s) {
    return std::wstring(s.begin(), s.end());
}

inline Text FromW(const std::wstring& s) {
    return Text(s.begin(), s.end());
}

// A control's text.
inline std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace sa
