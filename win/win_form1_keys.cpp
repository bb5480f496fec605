// The dialog keys of the window (Tab, Enter, arrows, mnemonics, Ctrl+C,
// Alt+digit for the pages) and its message loop.

#include <windows.h>

#include <algorithm>
#include <vector>

#include "win_form1.h"

namespace sa {

namespace {

// An edit box (Edit1, the memo): Ctrl+C copies its own selected text.
bool IsTextBox(HWND hwnd) {
    wchar_t cls[16];
    return GetClassNameW(hwnd, cls, 16) && lstrcmpiW(cls, L"EDIT") == 0;
}

} // namespace

void WinForm1::MoveFocus(bool backwards) {
    // The radio group takes the focus on its checked button only (on the
    // first when none is checked).
    const bool anyChecked = SendMessageW(RadioButton1, BM_GETCHECK, 0, 0) == BST_CHECKED ||
                            SendMessageW(RadioButton2, BM_GETCHECK, 0, 0) == BST_CHECKED ||
                            SendMessageW(RadioButton3, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const HWND focus = GetFocus();
    std::vector<HWND> order;
    for (HWND hwnd : TabOrder()) {
        const bool radio = hwnd == RadioButton1 || hwnd == RadioButton2 || hwnd == RadioButton3;
        if (radio && hwnd != focus &&
            (anyChecked ? SendMessageW(hwnd, BM_GETCHECK, 0, 0) != BST_CHECKED
                        : hwnd != RadioButton1))
            continue;
        bool usable = IsWindowVisible(hwnd);
        for (HWND w = hwnd; usable && w && w != Handle; w = GetParent(w))
            usable = IsWindowEnabled(w);
        if (usable || hwnd == focus)
            order.push_back(hwnd);
    }
    if (order.empty())
        return;
    const auto at = std::find(order.begin(), order.end(), focus);
    std::size_t next = 0;
    const std::size_t n = order.size();
    if (at == order.end())
        next = backwards ? n - 1 : 0;
    else
        next = (static_cast<std::size_t>(at - order.begin()) + (backwards ? n - 1 : 1)) % n;
    SetFocus(order[next]);
    if (order[next] == Edit1)
        SendMessageW(Edit1, EM_SETSEL, 0, -1);
}

bool WinForm1::PreTranslate(MSG& msg) {
    if (!Handle || !IsWindow(Handle))
        return false;
    if (msg.hwnd != Handle && !IsChild(Handle, msg.hwnd))
        return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        MoveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    // Ctrl+C outside the text boxes (which copy their own text) copies the
    // active page.
    if (msg.message == WM_KEYDOWN && msg.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0 && !IsTextBox(msg.hwnd)) {
        Reported([this] { Form1.CopyPage(); });
        return true;
    }
    // Alt+1 .. Alt+5 show the pages, as their captions say.
    if (msg.message == WM_SYSCHAR && msg.wParam >= L'0' && msg.wParam <= L'9') {
        if (const std::optional<ResultPage> page =
                PageOfNumber(static_cast<std::int32_t>(msg.wParam - L'0'))) {
            SetActivePage(*page);
            SetFocus(PageControl1);
            return true;
        }
    }
    return IsDialogMessageW(Handle, &msg) != FALSE;
}

int WinForm1::RunMessageLoop(WinForm1& form) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (form.PreTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace sa
