/*
 * Implements a child window that shows a table of strings with a fixed heading row and column,
 * scrolling, a rectangular selection and columns resized by dragging. Register must run before
 * Create, which ties a heap object to its window; Proc then finds that object for each message,
 * passes it to OnMessage and deletes it when the window dies. Mouse and keyboard input ends in
 * MoveTo, which updates the cursor and anchor cells and scrolls through MakeVisible and ScrollTo.
 * Column 0 and row 0 are headings, so scroll positions and selected cells start at 1. Column
 * widths are stored for 96 dpi and converted to pixels for layout.
 */
#include "win_string_grid.h"

#include <windowsx.h>

#include <algorithm>

namespace sa {

void WinStringGrid::Register(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // With this style the second press of a quick pair arrives as WM_LBUTTONDBLCLK, which
    // OnMessage treats like an ordinary press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);
}

WinStringGrid::WinStringGrid(HWND hwnd, std::int32_t colCount, std::int32_t rowCount, HFONT font)
    : hwnd_(hwnd), grid_(colCount, rowCount),
      colWidths_(static_cast<std::size_t>(colCount), kDefaultColWidth), font_(font) {}

WinStringGrid* WinStringGrid::Create(HWND parent, int id, std::int32_t colCount,
                                     std::int32_t rowCount, HFONT font) {
    // Messages sent during creation find no object yet and go to DefWindowProcW.
    const HWND hwnd = CreateWindowExW(
        WS_EX_CLIENTEDGE, kClassName, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | WS_CLIPSIBLINGS, 0, 0, 100,
        100, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    auto* grid = new WinStringGrid(hwnd, colCount, rowCount, font);
    // From here on the window owns the object: WM_NCDESTROY deletes it, so callers must not.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));
    // The size messages of the creation did not reach the object, so the bars are set up by hand.
    grid->UpdateScrollBars();
    return grid;
}

// Gives null until Create has attached the object and again after WM_NCDESTROY. The handle must
// belong to this window class, since the user data is cast unchecked.
WinStringGrid* WinStringGrid::FromHandle(HWND hwnd) {
    return reinterpret_cast<WinStringGrid*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void WinStringGrid::SetGrid(const ResultGrid& g) {
    // colWidths_ keeps its length here, so the new table must not have more columns than the grid
    // was created with.
    grid_ = g;
    // The row limit stays at 1 even when there is a heading row alone: 5 columns and 1 row give
    // {4, 1}.
    const Cell last{grid_.ColCount() - 1, std::max(grid_.RowCount() - 1, 1)};
    cur_ = {std::min(cur_.x, last.x), std::min(cur_.y, last.y)};
    anchor_ = {std::min(anchor_.x, last.x), std::min(anchor_.y, last.y)};
    selected_ = false; // new texts: a selection of the old ones means nothing
    topRow_ = std::min(topRow_, MaxTopRow());
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinStringGrid::SetColWidth(std::int32_t col, int width) {
    // width is in 96-dpi units, not pixels; the minimum of 8 leaves a column that can still be
    // grabbed.
    colWidths_[static_cast<std::size_t>(col)] = std::max(width, 8);
    // A narrower column lets more of them fit, which can lower the furthest scroll position.
    leftCol_ = std::min(leftCol_, MaxLeftCol());
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinStringGrid::SetDpi(int dpi) {
    dpi_ = dpi;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinStringGrid::SetFont(HFONT font) {
    font_ = font;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// The cursor may lie on either side of the anchor, so the corners are sorted; all four edges are
// inclusive.
GridRange WinStringGrid::Selection() const {
    return {std::min(anchor_.x, cur_.x), std::min(anchor_.y, cur_.y), std::max(anchor_.x, cur_.x),
            std::max(anchor_.y, cur_.y)};
}

std::int32_t WinStringGrid::VisibleRows() const {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    // Counts whole rows below the heading: a height of 210 with rows of 20 gives (210 - 20) / 20 =
    // 9. At least 1, so that paging still moves in a tiny window.
    return std::max<std::int32_t>(1, (rc.bottom - RowHeight()) / RowHeight());
}

std::int32_t WinStringGrid::MaxTopRow() const {
    // With 31 rows, heading included, and 9 visible, the result is 22: rows 22 to 30 fill the
    // window.
    return std::max<std::int32_t>(1, grid_.RowCount() - VisibleRows());
}

std::int32_t WinStringGrid::MaxLeftCol() const {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int room = rc.right - ColPx(0);
    // The first column from which every later column fits.
    int used = 0;
    std::int32_t col = grid_.ColCount() - 1;
    // Walks back from the last column while the sum still fits. Six columns of 100 in a room of
    // 250: columns 5 and 4 fit, column 3 does not, so the result is 4.
    while (col >= 1 && used + ColPx(col) <= room) {
        used += ColPx(col);
        --col;
    }
    // When not even the last column fits, col + 1 is one too far and is brought back to the last
    // column.
    return std::clamp<std::int32_t>(col + 1, 1, std::max(1, grid_.ColCount() - 1));
}

void WinStringGrid::UpdateScrollBars() {
    // Showing one bar shrinks the room for the other: settle in two passes.
    for (int pass = 0; pass < 2; ++pass) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 1;
        si.nMax = std::max(1, grid_.RowCount() - 1);
        // Windows lets the thumb go to nMax - nPage + 1, and this page size makes that equal
        // MaxTopRow(): for 31 rows and a top row of at most 22, 30 - 9 + 1 = 22. When everything
        // fits, the page covers the range and the bar disappears.
        si.nPage = static_cast<UINT>(std::max(1, grid_.RowCount() - MaxTopRow()));
        si.nPos = topRow_;
        SetScrollInfo(hwnd_, SB_VERT, &si, TRUE);
        si.nMax = std::max(1, grid_.ColCount() - 1);
        si.nPage = static_cast<UINT>(std::max(1, grid_.ColCount() - MaxLeftCol()));
        si.nPos = leftCol_;
        SetScrollInfo(hwnd_, SB_HORZ, &si, TRUE);
    }
    // A larger window or a hidden bar can leave the old position past the new limit.
    topRow_ = std::min(topRow_, MaxTopRow());
    leftCol_ = std::min(leftCol_, MaxLeftCol());
}

void WinStringGrid::ScrollTo(std::int32_t leftCol, std::int32_t topRow) {
    // Callers may pass positions outside the range; they are clamped here, and a scroll against
    // the edge then ends without a repaint.
    leftCol = std::clamp(leftCol, 1, MaxLeftCol());
    topRow = std::clamp(topRow, 1, MaxTopRow());
    if (leftCol == leftCol_ && topRow == topRow_)
        return;
    leftCol_ = leftCol;
    topRow_ = topRow;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinStringGrid::MakeVisible(Cell c) {
    std::int32_t top = topRow_;
    if (c.y < top)
        top = c.y;
    else if (c.y >= top + VisibleRows())
        top = c.y - VisibleRows() + 1;
    std::int32_t left = leftCol_;
    if (c.x < left) {
        left = c.x;
    } else {
        RECT rc;
        GetClientRect(hwnd_, &rc);
        // ColLeft works from leftCol_, so the member itself is moved for the trial. It must be
        // restored before ScrollTo, which would otherwise see no change and skip the repaint.
        const std::int32_t saved = leftCol_;
        // Stops at the column itself, so one wider than the window shows its left end.
        while (leftCol_ < c.x && ColLeft(c.x) + ColPx(c.x) > rc.right)
            ++leftCol_;
        left = leftCol_;
        leftCol_ = saved;
    }
    ScrollTo(left, top);
}

int WinStringGrid::ColLeft(std::int32_t col) const {
    if (col == 0)
        return 0;
    int x = ColPx(0);
    for (std::int32_t c = leftCol_; c < col; ++c)
        x += ColPx(c);
    // A column scrolled out to the left has no place on screen; the value puts it far outside the
    // window.
    return col < leftCol_ ? -100000 : x;
}

// Without clamp, points on the headings or past the last cell are refused. With clamp, used while
// dragging a selection, the nearest cell is given, or one just out of view so that MoveTo scrolls
// towards the pointer.
bool WinStringGrid::CellAt(POINT p, bool clamp, Cell& c) const {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const int fixedW = ColPx(0);
    const int fixedH = RowHeight();
    if (!clamp && (p.x < fixedW || p.y < fixedH))
        return false;
    // Rows.
    std::int32_t row;
    if (p.y < fixedH)
        row = std::max(1, topRow_ - 1);
    else
        row = topRow_ + (p.y - fixedH) / RowHeight();
    if (p.y >= rc.bottom)
        row = std::max(row, topRow_ + VisibleRows());
    // Columns.
    std::int32_t col;
    if (p.x < fixedW) {
        col = std::max(1, leftCol_ - 1);
    } else {
        // The last column stands if the loop finds none, which is the answer for a clamped point
        // right of the table.
        col = grid_.ColCount() - 1;
        int x = fixedW;
        for (std::int32_t k = leftCol_; k < grid_.ColCount(); ++k) {
            x += ColPx(k);
            if (p.x < x) {
                col = k;
                break;
            }
        }
        if (!clamp && p.x >= x)
            return false;
    }
    if (!clamp && row >= grid_.RowCount())
        return false;
    c = {std::clamp(col, 1, std::max(1, grid_.ColCount() - 1)),
         std::clamp(row, 1, std::max(1, grid_.RowCount() - 1))};
    return true;
}

std::int32_t WinStringGrid::BorderAt(POINT p) const {
    if (p.y < 0 || p.y >= RowHeight())
        return -1;
    const int slop = Px(3);
    for (std::int32_t col = 0; col < grid_.ColCount(); ++col) {
        // Columns hidden behind the fixed one have no border to grab.
        if (col > 0 && col < leftCol_)
            continue;
        const int right = ColLeft(col) + ColPx(col);
        // The border can be caught a few pixels to either side, in the heading row, and stands for
        // the column on its left.
        if (p.x >= right - slop && p.x <= right + slop)
            return col;
    }
    return -1;
}

void WinStringGrid::MoveTo(Cell c, bool extend) {
    // Key handling may pass cells outside the table, so they are clamped before use.
    c.x = std::clamp(c.x, 1, std::max(1, grid_.ColCount() - 1));
    c.y = std::clamp(c.y, 1, std::max(1, grid_.RowCount() - 1));
    cur_ = c;
    // Extending keeps the anchor: from anchor (2, 3) to cell (4, 1) the selection is columns 2 to
    // 4, rows 1 to 3. With nothing selected yet there is no anchor to keep, and a new selection
    // starts.
    if (!extend || !selected_)
        anchor_ = c;
    selected_ = true;
    MakeVisible(c);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WinStringGrid::Paint(HDC dc) {
    RECT rc;
    GetClientRect(hwnd_, &rc);
    const COLORREF lineColor = GetSysColor(COLOR_BTNSHADOW);
    const HBRUSH lines = CreateSolidBrush(lineColor);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    const GridRange sel = Selection();
    const bool focused = GetFocus() == hwnd_;
    const int rowH = RowHeight();

    auto drawCell = [&](std::int32_t col, std::int32_t row, int x, int y) {
        const int w = ColPx(col);
        RECT cell{x, y, x + w, y + rowH};
        // The line on the right and at the bottom of every cell.
        FillRect(dc, &cell, lines);
        // One pixel less on the right and at the bottom leaves the line colour showing there.
        RECT inner{x, y, x + w - 1, y + rowH - 1};
        const bool fixed = col == 0 || row == 0;
        const bool selected = selected_ && !fixed && col >= sel.left && col <= sel.right &&
                              row >= sel.top && row <= sel.bottom;
        int bg = fixed ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
        FillRect(dc, &inner, GetSysColorBrush(bg));
        if (fixed) {
            // Raised like the fixed cells of a grid.
            DrawEdge(dc, &inner, BDR_RAISEDINNER, BF_RECT);
        }
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT text{inner.left + Px(3), inner.top, inner.right - Px(2), inner.bottom};
        const std::u16string& s = grid_.Cell(col, row);
        DrawTextW(dc, reinterpret_cast<const wchar_t*>(s.c_str()), static_cast<int>(s.size()),
                  &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (focused && col == cur_.x && row == cur_.y)
            DrawFocusRect(dc, &inner);
    };

    // After heading row 0 the loop jumps to topRow_: with topRow_ 5 it draws rows 0, 5, 6 and so
    // on. The columns go the same way, and cells cut off by the window's edge are drawn too.
    for (std::int32_t row = 0, y = 0; y < rc.bottom && row < grid_.RowCount();) {
        for (std::int32_t col = 0, x = 0; x < rc.right && col < grid_.ColCount();) {
            drawCell(col, row, x, y);
            x += ColPx(col);
            col = col == 0 ? leftCol_ : col + 1;
        }
        y += rowH;
        row = row == 0 ? topRow_ : row + 1;
    }
    SelectObject(dc, oldFont);
    DeleteObject(lines);
}

LRESULT CALLBACK WinStringGrid::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    WinStringGrid* grid = FromHandle(hwnd);
    if (!grid)
        return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        // The pointer is cleared before the delete, so a later message cannot reach the freed
        // object.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete grid;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return grid->OnMessage(msg, wp, lp);
}

LRESULT WinStringGrid::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND:
        // Reports the background as erased; WM_PAINT covers the whole client area, and erasing
        // first would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd_, &ps);
        RECT rc;
        GetClientRect(hwnd_, &rc);
        // Drawn off screen first, so that scrolling does not flicker.
        const HDC mem = CreateCompatibleDC(dc);
        // Made from dc because a fresh memory DC holds a monochrome bitmap. The minimum of 1 keeps
        // the size valid when the window has no area.
        const HBITMAP bmp =
            CreateCompatibleBitmap(dc, std::max<LONG>(rc.right, 1), std::max<LONG>(rc.bottom, 1));
        const HGDIOBJ old = SelectObject(mem, bmp);
        Paint(mem);
        BitBlt(dc, 0, 0, rc.right, rc.bottom, mem, 0, 0, SRCCOPY);
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        SelectObject(mem, old);
        DeleteObject(bmp);
        DeleteDC(mem);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_SIZE:
        UpdateScrollBars();
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Without this, IsDialogMessageW would use the arrow keys to move between controls.
        return DLGC_WANTARROWS;
    case WM_VSCROLL:
    case WM_HSCROLL: {
        const int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        // SIF_ALL also fetches nTrackPos, the thumb position in 32 bits; the message itself
        // carries 16.
        si.fMask = SIF_ALL;
        GetScrollInfo(hwnd_, bar, &si);
        int pos = si.nPos;
        // A page step is one less than the page, so one row or column stays in view: a page of 9
        // moves by 8.
        const int page = std::max(1, static_cast<int>(si.nPage) - 1);
        switch (LOWORD(wp)) {
        case SB_LINEUP:
            --pos;
            break;
        case SB_LINEDOWN:
            ++pos;
            break;
        case SB_PAGEUP:
            pos -= page;
            break;
        case SB_PAGEDOWN:
            pos += page;
            break;
        case SB_THUMBTRACK: // the grid follows the thumb while it is dragged
        case SB_THUMBPOSITION:
            pos = si.nTrackPos;
            break;
        case SB_TOP:
            pos = si.nMin;
            break;
        case SB_BOTTOM:
            pos = si.nMax;
            break;
        default:
            return 0;
        }
        if (msg == WM_VSCROLL)
            ScrollTo(leftCol_, pos);
        else
            ScrollTo(pos, topRow_);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int steps = GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA;
        // One notch forward is +1 step and moves up three rows, for example from 10 to 7.
        ScrollTo(leftCol_, topRow_ - 3 * steps);
        return 0;
    }
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        // resizing_ keeps the sizing cursor during a drag even when the pointer has left the
        // border.
        if (LOWORD(lp) == HTCLIENT && (resizing_ >= 0 || BorderAt(p) >= 0)) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd_);
        const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        // Borders are tested before cells, so a press there starts a resize and leaves the
        // selection alone.
        const std::int32_t border = BorderAt(p);
        if (border >= 0) {
            resizing_ = border;
            // The drag is measured from its start, so rounding does not add up from move to move.
            resizeStartX_ = p.x;
            resizeStartWidth_ = ColPx(border);
            SetCapture(hwnd_);
            return 0;
        }
        Cell c;
        if (CellAt(p, false, c)) {
            MoveTo(c, (wp & MK_SHIFT) != 0);
            selecting_ = true;
            SetCapture(hwnd_);
        }
        return 0;
    }
    case WM_MOUSEMOVE: {
        const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        if (resizing_ >= 0) {
            // Started at x 300 with 120 pixels and now at x 330, the column is 150 pixels; at 144
            // dpi it is stored as 100.
            const int px = std::max<int>(Px(8), resizeStartWidth_ + p.x - resizeStartX_);
            SetColWidth(resizing_, MulDiv(px, 96, dpi_));
        } else if (selecting_) {
            Cell c;
            // Moves within the current cell are ignored, which saves a repaint for each of them.
            if (CellAt(p, true, c) && (c.x != cur_.x || c.y != cur_.y))
                MoveTo(c, true);
        }
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        // ReleaseCapture sends WM_CAPTURECHANGED, which comes back to this case; the message test
        // keeps it from releasing twice. Losing the capture in another way ends the drag as well.
        if (msg == WM_LBUTTONUP && GetCapture() == hwnd_)
            ReleaseCapture();
        selecting_ = false;
        resizing_ = -1;
        return 0;
    case WM_KEYDOWN: {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const bool ctrl = GetKeyState(VK_CONTROL) < 0;
        // A copy is moved freely and MoveTo clamps it: Page Up from row 3 with 9 visible gives -6
        // and lands on row 1.
        Cell c = cur_;
        switch (wp) {
        case VK_LEFT:
            --c.x;
            break;
        case VK_RIGHT:
            ++c.x;
            break;
        case VK_UP:
            --c.y;
            break;
        case VK_DOWN:
            ++c.y;
            break;
        case VK_PRIOR:
            c.y -= VisibleRows();
            break;
        case VK_NEXT:
            c.y += VisibleRows();
            break;
        case VK_HOME:
            c.x = 1;
            if (ctrl)
                c.y = 1;
            break;
        case VK_END:
            c.x = grid_.ColCount() - 1;
            if (ctrl)
                c.y = grid_.RowCount() - 1;
            break;
        default:
            return DefWindowProcW(hwnd_, msg, wp, lp);
        }
        MoveTo(c, shift);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

} // namespace sa
