#pragma once
// Control identifiers of the Win32 window: 100 and up in the order of the
// window's controls (form1_layout.h). The identifiers reach the window in
// WM_COMMAND; a control's name, its row's, is for the window's tests and for
// anyone looking at it with a spy.

#include <optional>

#include "form1_layout.h"

namespace sa {

// 1 and 2 are IDOK and IDCANCEL, which the dialog manager sends for Enter
// and Esc without a default button: no control takes them.
inline constexpr int kFirstControlId = 100;

constexpr int ControlId(FormControl control) {
    return kFirstControlId + static_cast<int>(Index(control));
}

// The control of an identifier; nothing for the window and foreign ones.
inline std::optional<FormControl> ControlOfId(int id) {
    const int index = id - kFirstControlId;
    if (index <= 0 || index >= static_cast<int>(kFormControlCount))
        return std::nullopt;
    return static_cast<FormControl>(index);
}

// The name of a control identifier, or nullptr.
inline const wchar_t* Form1ControlNameOf(int id) {
    const std::optional<FormControl> control = ControlOfId(id);
    return control ? reinterpret_cast<const wchar_t*>(RowOf(*control).name) : nullptr;
}

} // namespace sa
