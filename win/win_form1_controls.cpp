// TForm1View: the choices' controls (radio buttons, combo boxes, Edit1),
// which controls are enabled, and the kind labels of page 1.

#include <windows.h>

#include "win_form1.h"
#include "win_text.h"

namespace sa {

std::array<bool, 3> WinForm1::RadioButtons() {
    return {SendMessageW(RadioButton1, BM_GETCHECK, 0, 0) == BST_CHECKED,
            SendMessageW(RadioButton2, BM_GETCHECK, 0, 0) == BST_CHECKED,
            SendMessageW(RadioButton3, BM_GETCHECK, 0, 0) == BST_CHECKED};
}

void WinForm1::SetRadioButtons(const std::array<bool, 3>& checked) {
    // BM_SETCHECK touches one button only, so no button checked is possible.
    const HWND radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (int k = 0; k < 3; ++k)
        SendMessageW(radios[k], BM_SETCHECK,
                     checked[static_cast<std::size_t>(k)] ? BST_CHECKED : BST_UNCHECKED, 0);
}

// CB_GETCURSEL answers CB_ERR when no entry is chosen; callers see that as -1.
std::int32_t WinForm1::ComboIndex(FormCombo box) {
    const LRESULT index = SendMessageW(Control(ControlOf(box)), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<std::int32_t>(index);
}

// An index of -1 clears the choice, so a value from ComboIndex can be handed back unchanged.
void WinForm1::SetComboIndex(FormCombo box, std::int32_t index) {
    SendMessageW(Control(ControlOf(box)), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

Text WinForm1::Edit1Text() {
    return FromW(WindowText(Edit1));
}

void WinForm1::SetEdit1(const Text& text, std::int32_t maxLength) {
    // The limit holds for typing and pasting, not for SetWindowTextW, so a longer text set below
    // still goes in whole.
    SendMessageW(Edit1, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    // SetWindowTextW sends EN_CHANGE to the parent before it returns; the flag is up for just that
    // time, which marks the change as the program's and not the user's.
    settingEdit1_ = true;
    SetWindowTextW(Edit1, ToW(text).c_str());
    settingEdit1_ = false;
}

void WinForm1::SetEdit1MaxLength(std::int32_t maxLength) {
    SendMessageW(Edit1, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void WinForm1::SetEnabled(FormControl control, bool enabled) {
    EnableWindow(Control(control), enabled ? TRUE : FALSE);
}

void WinForm1::SetKindLabel(std::int32_t kind, const Text& caption) {
    // There is no range check: kind must be a valid index of LabelS, and a negative one would turn
    // into a huge index.
    const HWND label = LabelS[static_cast<std::size_t>(kind)];
    SetWindowTextW(label, ToW(caption).c_str());
    FitLabel(label);
    FitMemo1();
}

} // namespace sa
