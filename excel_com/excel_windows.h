#pragma once
// The desktop's window functions on Windows (internal): Excel's top-level
// window, placing a window in the work area beside the tool, raising a
// window by its title.

#include <windows.h>

#include <optional>
#include <string>

#include "spreadsheet.h"

namespace sa {

// The top-most window of Excel's main class (XLMAIN); nothing when there is
// none.
std::optional<HWND> FindExcelWindow();

// Restores a minimised or maximised window, then puts its frame (title bar
// and borders included) at SpreadsheetFrameBesideTool of the work area (else
// the whole screen); then shows and raises it.
void PlaceWindowBesideTool(HWND window, const DesktopRect& toolFrame);

// Raises the top-level window whose title equals title; nothing when there
// is none.
void RaiseWindowByTitle(const std::u16string& title);

} // namespace sa
