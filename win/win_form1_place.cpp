// TForm1View: the window's place and size on the screens, its close, and
// Timer1.

#include <windows.h>

#include <algorithm>
#include <vector>

#include "win_form1.h"

namespace sa {

// Screen coordinates of the outer frame, the same ones MoveWindow takes, so a position read here
// can be restored there.
ScreenPoint WinForm1::WindowPosition() {
    RECT rc;
    GetWindowRect(Handle, &rc);
    return {rc.left, rc.top};
}

ScreenSize WinForm1::WindowFrameSize() {
    RECT rc;
    GetWindowRect(Handle, &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

void WinForm1::MoveWindow(ScreenPoint topLeft) {
    // SWP_NOSIZE makes the two zero sizes count for nothing.
    SetWindowPos(Handle, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ScreenSize WinForm1::ClientSize() {
    // The stored size is returned, not a measured one; WindowFrameSize measures the outer frame
    // instead.
    return client96_;
}

void WinForm1::SetClientSize(ScreenSize size) {
    // Width and height are raised to the form's minimum independently, so a request that is too
    // small in one direction keeps the other.
    client96_ = {std::max(size.width, kFormWidth), std::max(size.height, kFormHeight)};
    SizeFrame();
}

std::vector<ScreenRect> WinForm1::ScreenWorkAreas() {
    std::vector<ScreenRect> areas;
    // The callback captures nothing, as a plain function pointer is needed; the vector travels
    // through the LPARAM.
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            // GetMonitorInfoW fails unless cbSize is set beforehand.
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& a = info.rcWork;
                reinterpret_cast<std::vector<ScreenRect>*>(data)->push_back(
                    {a.left, a.top, a.right - a.left, a.bottom - a.top});
            }
            // TRUE continues with the next monitor, even when this one gave no information.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

void WinForm1::CloseWindow() {
    // Closed from the message loop, after the click that asked for it.
    PostMessageW(Handle, WM_CLOSE, 0, 0);
}

void WinForm1::StartTimer(std::int32_t ms) {
    // Starting again with the same id replaces the running timer and begins a new interval.
    // Without a callback, the ticks arrive as WM_TIMER at the window.
    SetTimer(Handle, kTimer1, static_cast<UINT>(ms), nullptr);
}

void WinForm1::StopTimer() {
    KillTimer(Handle, kTimer1);
}

} // namespace sa
