#include "excel_windows.h"

#include "com_dispatch.h"

namespace sa {

namespace {

void Raise(HWND window) {
    SetForegroundWindow(window);
    BringWindowToTop(window);
}

} // namespace

std::optional<HWND> FindExcelWindow() {
    const HWND window = FindWindowW(L"XLMAIN", nullptr);
    return window != nullptr ? std::optional<HWND>(window) : std::nullopt;
}

void PlaceWindowBesideTool(HWND window, const DesktopRect& toolFrame) {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    // A minimised or maximised window would not take the new place.
    if (IsIconic(window) || IsZoomed(window)) {
        ShowWindow(window, SW_RESTORE);
    }
    // The window rectangle is the frame, title bar and borders included.
    const DesktopRect place = SpreadsheetFrameBesideTool(
        {area.left, area.top, area.right - area.left, area.bottom - area.top}, toolFrame);
    MoveWindow(window, place.left, place.top, place.width, place.height, TRUE);
    ShowWindow(window, SW_SHOW);
    Raise(window);
}

void RaiseWindowByTitle(const std::u16string& title) {
    const HWND window = FindWindowW(nullptr, com::Wide(title));
    if (window != nullptr) {
        Raise(window);
    }
}

} // namespace sa
