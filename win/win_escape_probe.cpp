// The Esc key probe of the Win32 window.

#include "win_escape_probe.h"

#include <windows.h>

namespace sa {

EscapeProbe WindowEscapeProbe() {
    const EscapeProbe system = SystemEscapeProbe();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Only Wine's ntdll exports this name, so on Windows the plain system probe is returned.
    const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    if (!wine)
        return system;
    return [system] {
        // Static, so the 20 ms spacing holds across calls and for all copies of the probe.
        static ULONGLONG lastPeek = 0;
        const ULONGLONG now = GetTickCount64();
        if (now - lastPeek >= 20) {
            lastPeek = now;
            MSG msg;
            PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        }
        return system();
    };
}

} // namespace sa
