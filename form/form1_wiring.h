#pragma once
// Which handler of TForm1 each button's click calls, for every view alike.
// Edit1's edits (Edit1Changed, with the text) and Timer1 (Timer1Timer) are
// wired by each view, as their events differ.

#include <array>
#include <optional>

#include "tform1.h"

namespace sa {

struct ClickHandler {
    FormControl control;
    void (TForm1::*handler)();
};

inline constexpr std::array<ClickHandler, 6> kClickHandlers = {{
    {FormControl::Button1, &TForm1::Button1Click},
    {FormControl::Button2, &TForm1::Button2Click},
    {FormControl::Button3, &TForm1::Button3Click},
    {FormControl::ButtonExe, &TForm1::ButtonExeClick},
    {FormControl::Button4, &TForm1::Button4Click},
    {FormControl::ButtonBook, &TForm1::ButtonBookClick},
}};

// The handler a click on control calls; none for a control without one.
constexpr std::optional<ClickHandler> ClickHandlerOf(FormControl control) {
    for (const ClickHandler& h : kClickHandlers)
        if (h.control == control)
            return h;
    return std::nullopt;
}

} // namespace sa
