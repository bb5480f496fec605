// TForm1View: the result pages, their grids and selections, and the
// clipboard a page is copied to.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "column_fit.h"
#include "gdi_text_widths.h"
#include "win_form1.h"
#include "win_string_grid.h"
#include "win_text.h"

namespace sa {

void WinForm1::ShowPage(ResultPage page) {
    // TCM_SETCURSEL does not send TCN_SELCHANGE, so the sheets have to be switched here by hand.
    SendMessageW(PageControl1, TCM_SETCURSEL, static_cast<WPARAM>(TabOf(page)), 0);
    const HWND focus = GetFocus();
    for (const ResultPage other : kResultPages) {
        const HWND sheet = Control(TabSheetOf(other));
        // Hiding a window does not take the focus from a control inside it; keys would go on to an
        // invisible grid, so the tab control gets the focus first.
        if (other != page && focus && IsChild(sheet, focus))
            SetFocus(PageControl1);
        ShowWindow(sheet, other == page ? SW_SHOWNA : SW_HIDE);
    }
}

ResultPage WinForm1::ActivePage() {
    const auto tab = static_cast<std::int32_t>(SendMessageW(PageControl1, TCM_GETCURSEL, 0, 0));
    // Without a selected tab the message gives -1; a tab that PageOfTab does not know counts as
    // KindTotals.
    return PageOfTab(tab).value_or(ResultPage::KindTotals);
}

void WinForm1::SetActivePage(ResultPage page) {
    ShowPage(page);
}

WinStringGrid* WinForm1::GridOf(ResultPage page) const {
    const std::optional<FormControl> grid = GridControl(page);
    return grid ? WinStringGrid::FromHandle(Control(*grid)) : nullptr;
}

void WinForm1::SetGrid(ResultPage page, const ResultGrid& cells) {
    WinStringGrid* g = GridOf(page);
    if (!g)
        return;
    // GridOf returned a grid, so GridControl(page) has a value and can be dereferenced.
    const FormRow& row = RowOf(*GridControl(page));
    g->SetGrid(cells);
    // Every column as wide as its widest text in the window's font
    // ("合計[mm2]", "F－計", "SXF256", colour codes, the sheet's 記号).
    const HDC dc = GetDC(g->Handle());
    // A fresh DC holds the system font; the window's font must be selected before the metrics and
    // widths are read.
    const HGDIOBJ old = SelectObject(dc, font_);
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    // Room beside the text in device pixels: with an average character width of 7 it is 2 * 7 + 4
    // = 18.
    const std::int32_t padding = 2 * tm.tmAveCharWidth + 4;
    GdiTextWidths texts(dc);
    const std::vector<std::int32_t> widths =
        FitColumnWidths(row, cells, {padding, padding}, dpi_,
                        [&texts](GridFont, const Text& text) { return texts.Width(text); });
    SelectObject(dc, old);
    ReleaseDC(g->Handle(), dc);
    for (std::size_t c = 0; c < widths.size(); ++c)
        g->SetColWidth(static_cast<std::int32_t>(c), widths[c]);
    if (page == ResultPage::AreaSheet) {
        // The page's width, less the grid's sunken edge and its vertical
        // scroll bar, whether shown yet or not.
        RECT sheet;
        GetClientRect(GetParent(g->Handle()), &sheet);
        // Device pixels become 96-dpi units, the unit of ColWidth and SetColWidth. At 144 dpi, a
        // sheet 1200 wide with a 26 pixel scroll bar gives 1174 * 96 / 144 = 783, less 4 is 779.
        const int room = MulDiv(sheet.right - GetSystemMetrics(SM_CXVSCROLL), 96, dpi_) - 4;
        int others = 0;
        for (std::int32_t c = 0; c < cells.ColCount(); ++c)
            if (c != kSheetFormulaColumn)
                others += g->ColWidth(c);
        g->SetColWidth(kSheetFormulaColumn,
                       SheetFormulaWidth(g->ColWidth(kSheetFormulaColumn), others, room));
    }
}

std::optional<CellRange> WinForm1::SelectedCells(ResultPage page) {
    const WinStringGrid* g = GridOf(page);
    if (!g || !g->HasSelection())
        return std::nullopt;
    const GridRange r = g->Selection();
    return CellRange{r.left, r.top, r.right, r.bottom};
}

void WinForm1::CopyToClipboard(const Text& text) {
    // The clipboard's plain text ends its lines in CR LF.
    std::wstring lines;
    for (char16_t c : text) {
        // Every LF gets a CR in front, so the text must come with bare LFs; one holding CR LF
        // would end up with two CRs.
        if (c == u'\n')
            lines += L'\r';
        lines += static_cast<wchar_t>(c);
    }
    // The extra character is the terminating NUL that CF_UNICODETEXT requires: "a\nb" becomes 4
    // characters plus NUL, 10 bytes.
    const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw std::runtime_error("クリップボードに写せませんでした。");
    std::memcpy(GlobalLock(memory), lines.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(Handle)) {
        // The block is still ours until SetClipboardData succeeds. After that the system owns it
        // and it must not be freed here.
        GlobalFree(memory);
        throw std::runtime_error("クリップボードに写せませんでした。");
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

} // namespace sa
