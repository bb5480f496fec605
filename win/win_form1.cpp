// The window's life: its messages (show, the start-up timer, the buttons,
// size, dpi, close), each handed to the form layer, and its colours.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <optional>

#include "error_text.h"
#include "files.h"
#include "form1_ids.h"
#include "form1_wiring.h"
#include "win_form1.h"
#include "win_text.h"

namespace sa {

namespace {

// Radio buttons and group boxes have the BUTTON class too, so the type bits of the style decide. A
// null handle fails at GetClassNameW and gives false.
bool IsPushButton(HWND hwnd) {
    wchar_t cls[16];
    if (!GetClassNameW(hwnd, cls, 16) || lstrcmpiW(cls, L"BUTTON") != 0)
        return false;
    const LONG_PTR type = GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

std::wstring ExeOrRunning(std::wstring exePath) {
    return exePath.empty() ? ToW(ExecutablePath()) : exePath;
}

} // namespace

// Form1's initialiser copies exePath and the next one moves it, so Form1 must be initialised
// first. Members are initialised in the order of their declaration, not of this list.
WinForm1::WinForm1(std::wstring exePath, TForm1::HostFactory hostFactory)
    : Form1(*this, FromW(ExeOrRunning(exePath)), std::move(hostFactory)),
      exePath_(ExeOrRunning(std::move(exePath))) {}

WinForm1::~WinForm1() {
    if (Handle && IsWindow(Handle)) {
        // With the pointer cleared, the messages sent by DestroyWindow go to DefWindowProcW and
        // not to a form that is being destroyed. The font and brushes go last, once no window uses
        // them.
        SetWindowLongPtrW(Handle, GWLP_USERDATA, 0);
        DestroyWindow(Handle);
    }
    if (font_)
        DeleteObject(font_);
    if (paleGreen_)
        DeleteObject(paleGreen_);
    if (lightBlue_)
        DeleteObject(lightBlue_);
}

// Handlers run inside a window procedure, where an exception must not unwind into the system's
// code.
void WinForm1::Reported(const std::function<void()>& handler) {
    // TForm1 reports its own errors; this catches what a view call throws.
    try {
        handler();
    } catch (...) {
        ShowError(ErrorReportText(std::current_exception()));
    }
}

LRESULT CALLBACK WinForm1::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        auto* form = static_cast<WinForm1*>(cs->lpCreateParams);
        form->Handle = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<WinForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE has stored the form, others while the controls are
    // still being made. Both get the default handling, so OnMessage can count on PageControl1.
    if (!form || !form->PageControl1)
        return DefWindowProcW(hwnd, msg, wp, lp);
    return form->OnMessage(msg, wp, lp);
}

LRESULT WinForm1::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SHOWWINDOW:
        // The start-up sequence belongs to the first show only.
        if (wp && !shown_) {
            // Set before the call, so that another show during FormShow cannot start the sequence
            // again.
            shown_ = true;
            Reported([this] { Form1.FormShow(); });
        }
        break;
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(Handle, &rc);
        FillRect(reinterpret_cast<HDC>(wp), &rc, paleGreen_);
        return 1;
    }
    case WM_TIMER:
        if (wp == kTimer1)
            Reported([this] { Form1.Timer1Timer(); });
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
        return 0;
    case WM_NOTIFY: {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
        if (hdr->hwndFrom == PageControl1 && hdr->code == TCN_SELCHANGE)
            ShowPage(ActivePage());
        return 0;
    }
    case DM_GETDEFID: {
        // Enter presses the focused button, else "ＯＫ".
        const HWND focus = GetFocus();
        const int id = focus && IsChild(Handle, focus) && IsPushButton(focus)
                           ? GetDlgCtrlID(focus)
                           : ControlId(FormControl::Button1);
        return MAKELRESULT(id, DC_HASDEFID);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(
            ControlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)));
    case WM_ACTIVATE:
        if (LOWORD(wp) == WA_INACTIVE) {
            // The focus is noted while it is still on a child, for the next activation to restore.
            const HWND focus = GetFocus();
            if (focus && IsChild(Handle, focus))
                lastFocus_ = focus;
        } else {
            // The remembered control may be gone or on a hidden page by now; the page control then
            // takes the focus. Returning 0 matters, as DefWindowProcW would set the focus to the
            // window itself.
            SetFocus(lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_)
                         ? lastFocus_
                         : PageControl1);
        }
        return 0;
    case WM_SIZE:
        // The user drags the border: the page control takes the room.
        if (wp != SIZE_MINIMIZED) {
            // The size is kept in 96 dpi units: 1200 pixels at 144 dpi become 800, raised to the
            // designed width if that is larger.
            client96_ = {std::max(MulDiv(LOWORD(lp), 96, dpi_), kFormWidth),
                         std::max(MulDiv(HIWORD(lp), 96, dpi_), kFormHeight)};
            PlaceControls();
        }
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than the designed size.
        const SIZE least = FrameFor({kFormWidth, kFormHeight});
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        // The track size includes the frame and caption, while the designed size is that of the
        // client area.
        info->ptMinTrackSize = {least.cx, least.cy};
        return 0;
    }
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wp));
        const auto* suggested = reinterpret_cast<const RECT*>(lp);
        // Only the corner of the suggested rectangle is used; SWP_NOSIZE leaves the size as it is
        // after ApplyDpi.
        SetWindowPos(Handle, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // Any close: the form layer saves only after OK.
        Reported([this] { Form1.FormClose(); });
        // Reached even if FormClose throws, since Reported catches it. WM_DESTROY then stops the
        // timer and ends the message loop.
        DestroyWindow(Handle);
        return 0;
    case WM_DESTROY:
        KillTimer(Handle, kTimer1);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Handle, msg, wp, lp);
}

void WinForm1::OnCommand(int id, int code, HWND control) {
    if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
        // A focused button is the default one while it has the focus.
        if (!IsPushButton(control))
            return;
        // Restyling all five leaves one default button. When the focus moves from Button3 to
        // Button4, the loss first makes Button1 the default, then the gain makes it Button4.
        for (HWND b : {Button1, Button3, ButtonExe, Button4, ButtonBook}) {
            const bool def = code == BN_SETFOCUS ? b == control : b == Button1;
            SendMessageW(b, BM_SETSTYLE, def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
        return;
    }
    const std::optional<FormControl> from = ControlOfId(id);
    if (!from)
        return; // IDOK and IDCANCEL (Enter and Esc without a default button)
    if (*from == FormControl::Edit1 && code == EN_CHANGE) {
        // An edit control also sends EN_CHANGE when the program sets its text; while settingEdit1_
        // is true the change is not passed on.
        if (!settingEdit1_)
            Reported([this] { Form1.Edit1Changed(FromW(WindowText(Edit1))); });
        return;
    }
    if (code != BN_CLICKED)
        return;
    if (const std::optional<ClickHandler> click = ClickHandlerOf(*from))
        Reported([this, handler = click->handler] { (Form1.*handler)(); });
}

HBRUSH WinForm1::ControlColor(HDC dc, HWND control) {
    if (control == Memo1) {
        SetBkColor(dc, ColorOf(kLightBlue));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return lightBlue_;
    }
    // Labels, radio buttons and buttons on their container's background.
    const HWND parent = GetParent(control);
    const bool green = parent == Panel1 || parent == Panel2 || parent == Handle;
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, green ? ColorOf(kPaleGreen) : GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The caller must not delete either brush: paleGreen_ is deleted by the destructor, and the
    // other belongs to the system.
    return green ? paleGreen_ : GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace sa
