// The window's controls, built from the rows of its description
// (form1_layout.h) at 96 dpi and scaled to the window's dpi.

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <span>
#include <string>

#include "form1_ids.h"
#include "win_form1.h"
#include "win_string_grid.h"

namespace sa {

namespace {

// Turns the row table into real windows and keeps them laid out when the dpi or the window size
// changes. Create registers the classes, makes the brushes and the frame, then BuildControls makes
// one window per row, at zero size, and records it in controls_ by its row's index. ApplyDpi then
// makes the font and calls Layout, which sizes the frame and places the controls: the Fixed and
// TextSized ones from placed_, the tab pages and what fills them through LayoutPages. Sizes are
// kept at 96 dpi and pass through Px on their way to the system, so dpi_ and font_ must be current
// before anything is placed or measured.
constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";

// The cast relies on wchar_t being 16 bits wide, as it is on Windows; the result points at the
// same characters and owns nothing.
const wchar_t* W(const char16_t* s) {
    return reinterpret_cast<const wchar_t*>(s);
}

// Joins with CRLF, the line break a multiline edit control expects. The break goes in only once
// text is non-empty, so leading empty lines add nothing: "", "a", "b" gives "a\r\nb".
std::wstring Lines(std::span<const char16_t* const> lines) {
    std::wstring text;
    for (const char16_t* line : lines) {
        if (!text.empty())
            text += L"\r\n";
        text += W(line);
    }
    return text;
}

// A panel, a page or the group box: a plain background, a bevel or a group
// frame, and its caption. Its children's notifications go on to the window.
struct ContainerLook {
    COLORREF color;
    // Borrowed, not owned: either the form's paleGreen_ or a system brush, so deleting a
    // ContainerLook must leave it alone.
    HBRUSH brush;
    bool bevel;
    bool groupFrame;
    // Points at the form's font_ member rather than holding the handle, so the next paint after
    // ApplyDpi uses the new font without the container being told. The form must therefore outlive
    // its containers.
    const HFONT* font;
};

// Null before WM_NCCREATE has stored the pointer and after WM_NCDESTROY has cleared it; a caller
// must allow for both.
ContainerLook* LookOf(HWND hwnd) {
    return reinterpret_cast<ContainerLook*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Fills the whole client area first, because WM_ERASEBKGND is answered without erasing. The
// caption is cut at 255 characters, the room the buffer leaves beside its terminator.
void PaintContainer(HWND hwnd, HDC dc, const ContainerLook& look) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, look.brush);
    wchar_t caption[256];
    const int length = GetWindowTextW(hwnd, caption, 256);
    const HGDIOBJ oldFont = SelectObject(dc, *look.font);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (look.groupFrame) {
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        // The frame starts half a text line down so that its top edge runs through the middle of
        // the caption: with a text height of 16 the edge is at 8 and the caption spans 0 to 16.
        RECT frame{0, tm.tmHeight / 2, rc.right, rc.bottom};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (length > 0) {
            SIZE size;
            GetTextExtentPoint32W(dc, caption, length, &size);
            const int x = MulDiv(8, GetDeviceCaps(dc, LOGPIXELSX), 96);
            // Blanks the etched line behind the caption, with 2 pixels to spare on either side;
            // without this the line would run through the letters.
            RECT text{x - 2, 0, x + size.cx + 2, tm.tmHeight};
            FillRect(dc, &text, look.brush);
            SetBkMode(dc, TRANSPARENT);
            TextOutW(dc, x, 0, caption, length);
        }
    } else {
        if (look.bevel)
            DrawEdge(dc, &rc, BDR_RAISEDINNER, BF_RECT);
        if (length > 0) {
            SetBkMode(dc, TRANSPARENT);
            DrawTextW(dc, caption, length, &rc,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    // The font must be out of the dc before ApplyDpi deletes it, since a font still selected into
    // a dc cannot be deleted.
    SelectObject(dc, oldFont);
}

// Takes over the ContainerLook that Container passes as the creation parameter: WM_NCCREATE
// attaches it to the window, and WM_NCDESTROY, the last message a window gets, frees it.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ContainerLook* look = LookOf(hwnd);
    switch (msg) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        break;
    }
    case WM_NCDESTROY:
        // Cleared before the delete so that a later LookOf yields null instead of a dangling
        // pointer.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete look;
        break;
    case WM_ERASEBKGND:
        // Claims the background as erased: PaintContainer covers it completely, and erasing first
        // would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        if (look)
            PaintContainer(hwnd, dc, *look);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The default handling has to come first, as it stores the new text or state that the
        // repaint reads back. It does not repaint the client area itself, hence the
        // InvalidateRect.
        const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // The window handles every control, wherever it sits.
        return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Memo1 does not take Enter or Tab: they stay the window's keys.
LRESULT CALLBACK MemoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    // The edit control's other answers stay, among them its wish for the arrow keys, so the memo
    // can still be scrolled from the keyboard.
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(hwnd, msg, wp, lp) &
               ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

// Create calls this for every window. Registering a name again in the same process fails, and as
// the results of the two RegisterClassExW calls here are ignored, the first registration simply
// stays in force.
void WinForm1::RegisterClasses(HINSTANCE instance) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The icon of the resource file, where the program has one.
    wc.hIcon = LoadIconW(instance, L"MAINICON");
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.lpszClassName = kFormClass;
    RegisterClassExW(&wc);

    // The same structure serves the second class, so the panels share the instance and the arrow
    // cursor; the icons are cleared because they belong to the top-level window.
    wc.lpfnWndProc = ContainerProc;
    wc.hIcon = nullptr;
    wc.hIconSm = nullptr;
    wc.lpszClassName = kPanelClass;
    RegisterClassExW(&wc);

    WinStringGrid::Register(instance);
}

// Returns nullptr when the frame cannot be created, and then no controls are built. The brushes
// come before BuildControls because Container copies the paleGreen_ handle into each look that
// needs it. The window is shown last, after the controls exist and have their places.
HWND WinForm1::Create(int showCommand) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance);
    paleGreen_ = CreateSolidBrush(ColorOf(kPaleGreen));
    lightBlue_ = CreateSolidBrush(ColorOf(kLightBlue));
    // System menu and minimise; the border lets the window grow (never below
    // its designed size, WM_GETMINMAXINFO).
    const DWORD style =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
    // The size given here is provisional: it ignores the frame and the dpi, and SizeFrame replaces
    // it during BuildControls. WS_EX_CONTROLPARENT, here and on the containers, lets the dialog
    // manager step into nested children when it looks for the next tab stop.
    Handle =
        CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, W(kFormTitle), style, CW_USEDEFAULT,
                        CW_USEDEFAULT, kFormWidth, kFormHeight, nullptr, nullptr, instance, this);
    if (!Handle)
        return nullptr;
    BuildControls();
    ShowWindow(Handle, showCommand);
    UpdateWindow(Handle);
    return Handle;
}

// Created with no size; PlaceControls or LayoutPages gives it one. For a child window the menu
// argument carries the control identifier, which comes back in WM_COMMAND. Visibility is up to the
// caller's style.
HWND WinForm1::Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style,
                     FormControl control, DWORD exStyle) {
    return CreateWindowExW(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control))),
                           GetModuleHandleW(nullptr), nullptr);
}

// Containers that sit directly on the form are pale green, deeper ones have the button face
// colour. Only a panel gets the bevel: a group box draws its own frame and a page stays plain. The
// new window's procedure owns the look from WM_NCCREATE on.
HWND WinForm1::Container(HWND parent, const FormRow& row) {
    const bool paleGreen = row.parent == FormControl::Form1;
    const bool groupFrame = row.kind == ControlKind::GroupBox;
    auto* look =
        new ContainerLook{paleGreen ? ColorOf(kPaleGreen) : GetSysColor(COLOR_BTNFACE),
                          paleGreen ? paleGreen_ : GetSysColorBrush(COLOR_BTNFACE),
                          !groupFrame && row.kind != ControlKind::TabSheet, groupFrame, &font_};
    // A page's caption belongs to its tab; a page that had it as its own text
    // would paint it in its middle, as a panel does.
    const wchar_t* text = row.kind == ControlKind::TabSheet ? L"" : W(row.caption);
    return CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, text,
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                           parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row.control))),
                           GetModuleHandleW(nullptr), look);
}

// The parent window must exist already. font_ is still null while the controls are first built, so
// the text has no final font or size until ApplyDpi has run.
HWND WinForm1::BuildControl(const FormRow& row, HWND parent) {
    const DWORD visible = row.visible ? WS_VISIBLE : 0;
    const DWORD tabStop = row.tabStop ? WS_TABSTOP : 0;
    switch (row.kind) {
    case ControlKind::Panel:
    case ControlKind::GroupBox:
        return Container(parent, row);
    case ControlKind::PageControl:
        return Child(parent, WC_TABCONTROLW, L"",
                     visible | tabStop | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, row.control,
                     WS_EX_CONTROLPARENT);
    case ControlKind::TabSheet: {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(W(row.caption));
        // The current count is the index one past the last tab, so tabs stand in the order of
        // their rows, and a tab's index is the position of its page among them.
        const LRESULT count = SendMessageW(parent, TCM_GETITEMCOUNT, 0, 0);
        SendMessageW(parent, TCM_INSERTITEMW, static_cast<WPARAM>(count),
                     reinterpret_cast<LPARAM>(&item));
        return Container(parent, row);
    }
    case ControlKind::Label: {
        // SS_NOTIFY: LabelFName and LabelM see the mouse, so that their
        // tooltips show.
        const DWORD notify =
            row.control == FormControl::LabelFName || row.control == FormControl::LabelM ? SS_NOTIFY
                                                                                         : 0;
        return Child(parent, L"STATIC", W(row.caption),
                     visible | (row.centred ? SS_CENTER : SS_LEFT) | SS_NOPREFIX | notify,
                     row.control);
    }
    case ControlKind::Memo: {
        // Read-only, no word wrap, a vertical scroll bar; it does not take
        // Enter or Tab.
        const HWND memo = Child(parent, L"EDIT", Lines(row.items).c_str(),
                                visible | tabStop | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                    ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                                row.control, WS_EX_CLIENTEDGE);
        SetWindowSubclass(memo, MemoProc, 1, 0);
        return memo;
    }
    case ControlKind::StringGrid: {
        WinStringGrid* grid =
            WinStringGrid::Create(parent, ControlId(row.control), row.columns, row.rows, font_);
        if (!row.items.empty()) {
            // The captions fill row 0, one cell per column from the left; the remaining cells keep
            // what a new ResultGrid holds.
            ResultGrid captions(row.columns, row.rows);
            for (std::size_t c = 0; c < row.items.size(); ++c)
                captions.SetCell(static_cast<std::int32_t>(c), 0, row.items[c]);
            grid->SetGrid(captions);
        }
        for (std::size_t c = 0; c < row.columnWidths.size(); ++c)
            grid->SetColWidth(static_cast<std::int32_t>(c), row.columnWidths[c]);
        // The order of these pushes decides which grid becomes SG1 to SG4 in NameControls, so
        // moving a grid's row in the description changes what those names refer to.
        grids_.push_back(grid);
        return grid->Handle();
    }
    case ControlKind::ComboBox: {
        const HWND box = Child(parent, WC_COMBOBOXW, L"",
                               visible | tabStop | WS_VSCROLL | CBS_DROPDOWNLIST, row.control);
        for (const char16_t* item : row.items)
            SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
        // Selecting by message sends no CBN_SELCHANGE, so the initial choice does not look like
        // one made by the user.
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(row.selected), 0);
        return box;
    }
    case ControlKind::Edit: {
        const HWND edit = Child(parent, L"EDIT", W(row.caption), visible | tabStop | ES_AUTOHSCROLL,
                                row.control, WS_EX_CLIENTEDGE);
        // The limit applies to what is typed or pasted, not to text set by the program; the
        // caption passed at creation is not cut by it.
        SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(row.maxLength), 0);
        // A count is typed in plain digits: no input method for this box.
        ImmAssociateContext(edit, nullptr);
        return edit;
    }
    case ControlKind::Button:
        // BS_NOTIFY: the focus moving onto a button makes it the default one.
        return Child(parent, L"BUTTON", W(row.caption),
                     visible | tabStop | BS_NOTIFY |
                         (row.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                     row.control);
    case ControlKind::RadioButton: {
        // The row's tabStop is not used here: BuildControls gives the tab stop to the first button
        // of the group, and the arrow keys move within it.
        const HWND radio =
            Child(parent, L"BUTTON", W(row.caption), visible | BS_AUTORADIOBUTTON, row.control);
        SendMessageW(radio, BM_SETCHECK, row.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        return radio;
    }
    }
    return nullptr;
}

// Keeps a pointer to the row, not a copy, so the rows must stay where they are for as long as the
// window lives.
void WinForm1::Place(const FormRow& row, HWND hwnd) {
    // Pages and what fills them are placed by LayoutPages.
    if (row.placing == Placing::Fixed || row.placing == Placing::TextSized)
        placed_.push_back({hwnd, &row});
}

void WinForm1::BuildControls() {
    // Created in the rows' order, which is the tab order: the dialog manager
    // moves through a radio group and its mnemonics in this order too.
    controls_[Index(FormControl::Form1)] = Handle;
    bool radioGroupOpen = false;
    for (const FormRow& row : FormRows()) {
        const HWND hwnd = BuildControl(row, controls_[Index(row.parent)]);
        controls_[Index(row.control)] = hwnd;
        Place(row, hwnd);
        if (!row.enabled)
            EnableWindow(hwnd, FALSE);
        // One radio group: WS_GROUP and the tab stop on its first button, and
        // WS_GROUP on the next control that takes the focus.
        const bool radio = row.kind == ControlKind::RadioButton;
        // With rows radio, radio, label, button: the first radio opens the group and gets both
        // styles, the second changes nothing, the label is passed over as it takes no focus, and
        // the button gets WS_GROUP and closes the group. Without that closing mark the arrow keys
        // would run on past the radio buttons.
        if (radio != radioGroupOpen && (radio || row.tabStop)) {
            const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
            SetWindowLongPtrW(hwnd, GWL_STYLE, style | WS_GROUP | (radio ? WS_TABSTOP : 0));
            radioGroupOpen = radio;
        }
    }
    // Must precede ApplyDpi, because the layout uses the named members LabelM, PageControl1,
    // LabelS, TabSheet and Memo1.
    NameControls();
    ShowPage(PageOfTab(RowOf(FormControl::PageControl1).selected).value_or(ResultPage::KindTotals));

    // No real dpi is 0, so ApplyDpi cannot take its early return. With the initial 96 left in
    // place, a window on a 96 dpi screen would get neither font nor layout.
    dpi_ = 0;
    ApplyDpi(GetDpiForWindowOr96(Handle));
}

void WinForm1::NameControls() {
    const auto at = [this](FormControl c) { return controls_[Index(c)]; };
    Panel1 = at(FormControl::Panel1);
    Panel2 = at(FormControl::Panel2);
    Panel3 = at(FormControl::Panel3);
    Panel4 = at(FormControl::Panel4);
    Panel5 = at(FormControl::Panel5);
    Panel6 = at(FormControl::Panel6);
    Panel7 = at(FormControl::Panel7);
    Panel8 = at(FormControl::Panel8);
    Button1 = at(FormControl::Button1);
    Button2 = at(FormControl::Button2);
    Button3 = at(FormControl::Button3);
    Button4 = at(FormControl::Button4);
    ButtonBook = at(FormControl::ButtonBook);
    ButtonExe = at(FormControl::ButtonExe);
    ComboBox1 = at(FormControl::ComboBox1);
    ComboBox2 = at(FormControl::ComboBox2);
    ComboBox3 = at(FormControl::ComboBox3);
    ComboBox4 = at(FormControl::ComboBox4);
    Edit1 = at(FormControl::Edit1);
    GroupBox1 = at(FormControl::GroupBox1);
    RadioButton1 = at(FormControl::RadioButton1);
    RadioButton2 = at(FormControl::RadioButton2);
    RadioButton3 = at(FormControl::RadioButton3);
    LabelFName = at(FormControl::LabelFName);
    Label5 = at(FormControl::Label5);
    Label6 = at(FormControl::Label6);
    Label7 = at(FormControl::Label7);
    Label14 = at(FormControl::Label14);
    Label15 = at(FormControl::Label15);
    LabelM = at(FormControl::LabelM);
    // Counts on LabelS1 to LabelS7 having consecutive indexes; the TabSheet loop below makes the
    // same demand of its pages.
    for (std::size_t k = 0; k < LabelS.size(); ++k)
        LabelS[k] = controls_[Index(FormControl::LabelS1) + k];
    Memo1 = at(FormControl::Memo1);
    PageControl1 = at(FormControl::PageControl1);
    for (std::size_t k = 0; k < TabSheet.size(); ++k)
        TabSheet[k] = controls_[Index(FormControl::TabSheet1) + k];
    // at() throws std::out_of_range if fewer than four grids were built, rather than leaving a bad
    // pointer behind.
    SG1 = grids_.at(0);
    SG2 = grids_.at(1);
    SG3 = grids_.at(2);
    SG4 = grids_.at(3);
}

// Goes by the rows' flag, not by the windows' current style, so a tab stop added in BuildControls
// does not count. Hidden and disabled controls are included; a caller that moves the focus has to
// pass over them.
std::vector<HWND> WinForm1::TabOrder() const {
    std::vector<HWND> order;
    for (const FormRow& row : FormRows())
        if (row.tabStop)
            order.push_back(controls_[Index(row.control)]);
    return order;
}

int GetDpiForWindowOr96(HWND hwnd) {
    // Windows 10 1607 and later; older systems draw at 96 dpi.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up by name once per process, so the program still starts where user32.dll does not
    // export the function. A result of 0, which the system gives for an invalid window, also
    // becomes 96.
    static const auto fn = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = fn ? fn(hwnd) : 0;
    return dpi ? static_cast<int>(dpi) : 96;
}

// dpi_ changes first because Px reads it for the font height and every later size. The new font is
// handed to the controls and grids before the old one is deleted, as a control keeps only the
// handle it was sent and would otherwise draw with a dead one.
void WinForm1::ApplyDpi(int dpi) {
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    // The system's font linking draws the Japanese glyphs that the window's
    // font lacks.
    const HFONT old = font_;
    // A negative height asks for the character height without internal leading, not the cell
    // height; a design size of 12 would give -18 at 144 dpi.
    font_ = CreateFontW(-Px(kFormFontPixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, W(kFormFontFamily));
    // The enumeration also reaches children of children, so controls inside panels and pages get
    // the font too. They are told not to redraw, since Layout follows.
    EnumChildWindows(
        Handle,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font_));
    for (WinStringGrid* grid : grids_) {
        grid->SetFont(font_);
        grid->SetDpi(dpi_);
    }
    if (old)
        DeleteObject(old);
    Layout();
}

// Sizes a label to its text and keeps its top left corner. Measuring uses font_, so the label must
// already have been given that font.
void WinForm1::FitLabel(HWND label) {
    wchar_t text[4096];
    const int length = GetWindowTextW(label, text, 4096);
    const HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, font_);
    RECT rc{0, 0, 0, 0};
    // An empty text has no height to measure, so a space stands in for it: the label keeps the
    // height of a line but gets width 0.
    DrawTextW(dc, length ? text : L" ", length ? length : 1, &rc,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, length ? rc.right : 0, rc.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The text was drawn at the old size when it was set, and a grown label
    // only paints its new part: paint all of it again.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// Needs the labels at their final sizes, which is why LayoutPages calls it last, after
// PlaceControls has fitted them.
void WinForm1::FitMemo1() {
    RECT page;
    GetClientRect(TabSheet[0], &page);
    int right = 0;
    for (HWND label : LabelS) {
        RECT rc;
        GetWindowRect(label, &rc);
        MapWindowPoints(nullptr, TabSheet[0], reinterpret_cast<POINT*>(&rc), 2);
        right = std::max<int>(right, rc.right);
    }
    // Memo1Width works in 96 dpi units, so both inputs are converted down and its answer up again.
    // At 144 dpi a page 600 pixels wide is passed as 400, and an answer of 150 becomes 225 pixels,
    // putting the memo's left edge at 375.
    const int width = Px(Memo1Width(MulDiv(page.right, 96, dpi_), MulDiv(right, 96, dpi_)));
    SetWindowPos(Memo1, nullptr, page.right - width, 0, width, page.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// PlaceControls is called outright because the system sends no WM_SIZE when the frame already has
// the wanted size, and a new font still needs a new layout.
void WinForm1::Layout() {
    SizeFrame();
    PlaceControls();
}

// Reads the styles from the live window, so Handle must be set. The per-dpi function is used where
// user32.dll has it; the fallback takes the system's frame metrics instead. The adjusted rectangle
// starts at negative coordinates, so the size is the difference of its edges and not simply right
// and bottom.
SIZE WinForm1::FrameFor(ScreenSize size) const {
    RECT frame{0, 0, Px(size.width), Px(size.height)};
    using AdjustFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = reinterpret_cast<AdjustFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_EXSTYLE));
    if (adjust)
        adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi_));
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void WinForm1::SizeFrame() {
    // WM_SIZE then places the controls.
    const ScreenSize client = client96_;
    const SIZE frame = FrameFor(client);
    SetWindowPos(Handle, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    client96_ = client; // the size asked for, not its rounding at this dpi
}

// dx and dy are the growth over the designed size at 96 dpi, from which FollowingRect works out
// where each row goes. The scaling to pixels comes after that.
void WinForm1::PlaceControls() {
    const int dx = client96_.width - kFormWidth;
    const int dy = client96_.height - kFormHeight;
    TEXTMETRICW tm{};
    const HDC dc = GetDC(Handle);
    const HGDIOBJ old = SelectObject(dc, font_);
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(Handle, dc);
    for (const Placed& p : placed_) {
        const FormRow& row = *p.row;
        const LayoutRect r = FollowingRect(row, dx, dy);
        int top = Px(r.top);
        int height = Px(r.height);
        if (row.kind == ControlKind::ComboBox) {
            // The height is the dropped list's; the box itself takes the font's.
            height = Px(ComboDropHeight(row.items.size()));
        } else if (p.hwnd == LabelM && tm.tmHeight > height) {
            // As tall as a line of the font needs, its bottom edge kept.
            height = tm.tmHeight;
            // The bottom edge is scaled first and the height taken off it: a row at top 100 with
            // height 12 at 96 dpi and a 16 pixel font gives top 96, and the bottom stays at 112.
            top = Px(r.top + r.height) - height;
        }
        SetWindowPos(p.hwnd, nullptr, Px(r.left), top, Px(r.width), height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // FitLabel replaces the width and height just set, so only the position of a TextSized row
        // lasts.
        if (row.placing == Placing::TextSized)
            FitLabel(p.hwnd);
    }
    ShowFileCaption(); // shortened for the room at this dpi
    ShowStatus();
    LayoutPages();
}

// Places what placed_ leaves out. Each control is measured against its parent's client area as it
// is at that moment, so a parent has to be moved before its children.
void WinForm1::LayoutPages() {
    RECT area;
    GetClientRect(PageControl1, &area);
    // Shrinks the tab control's client rectangle to the part below the tabs, the area a page may
    // cover.
    SendMessageW(PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    // In the rows' order: a page is placed before the controls on it.
    for (const FormRow& row : FormRows()) {
        if (row.placing == Placing::Fixed || row.placing == Placing::TextSized)
            continue;
        const HWND hwnd = controls_[Index(row.control)];
        RECT page{};
        GetClientRect(GetParent(hwnd), &page);
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        switch (row.placing) {
        case Placing::FillsPage:
            // Uses area instead of page, because the parent here is the tab control, whose client
            // area includes the tabs themselves.
            SetWindowPos(hwnd, HWND_TOP, area.left, area.top, area.right - area.left,
                         area.bottom - area.top, SWP_NOACTIVATE);
            break;
        case Placing::RightEdge:
            // With a parent 600 pixels wide and a row width of 100 at 144 dpi, the control is 150
            // wide and starts at 450.
            SetWindowPos(hwnd, nullptr, page.right - Px(row.rect.width), 0, Px(row.rect.width),
                         page.bottom, flags);
            break;
        case Placing::TopBand:
            SetWindowPos(hwnd, nullptr, 0, 0, page.right, Px(row.rect.height), flags);
            break;
        case Placing::BelowBand:
            // The row's top is the height of the band above: 30 at 144 dpi starts the control at
            // 45 and leaves it the rest of the page's height.
            SetWindowPos(hwnd, nullptr, 0, Px(row.rect.top), page.right,
                         page.bottom - Px(row.rect.top), flags);
            break;
        default:
            break;
        }
    }
    FitMemo1();
}

} // namespace sa
