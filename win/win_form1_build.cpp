// The window's controls: names, texts, item lists, initial choices, colours
// and pixel positions at 96 dpi, scaled to the window's dpi.

#include <windows.h>

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "form1_ids.h"
#include "win_form1.h"
#include "win_string_grid.h"

namespace sa {

namespace {

constexpr COLORREF kPaleGreen = RGB(192, 220, 192);
constexpr COLORREF kLightBlue = RGB(187, 235, 244);
constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";

const wchar_t* W(const char16_t* s) {
    return reinterpret_cast<const wchar_t*>(s);
}

constexpr const wchar_t* kMemoLines[] = {
    L"ソリッド図形",
    L"（三角形、四角形、円、扇形、",
    L"　弓形、円外側、円環）",
    L"の面積集計を行います。",
    L"　",
    L"楕円・楕円弧の場合",
    L"指定分割数による線形補間",
    L"により面積計算を行います。",
    L"その為、その分 実際の面積",
    L"より小さくなります。",
    L"（円外側は大きくなります）",
    L"分割数を多くすれば　差は",
    L"小さくなりますが計算速度が",
    L"遅くなります。",
    L"入力範囲：8～999999",
    L"　",
    L"重なりについて考慮しません",
    L"ので御注意下さい。",
    L"　",
    L"レイヤ別の面積表示、",
    L"レイヤＧ別の面積表示、",
    L"線色別の面積表示、",
    L"を行う事が出来ます",
    L"　",
    L"※Excel で罫線等は作図",
    L"　しません。文字のみです。",
    L"※Excelでの書式設定は",
    L"　表示形式の分類を",
    L"　「文字列」としています。",
    L"　",
    L"　",
    L"◆ブロック図形内のものは",
    L"　処理出来ませんので",
    L"　御注意下さい。",
    L"　ブロック編集内で行う",
    L"　場合には、本ソフトを",
    L"　Jw_cadのインストール・",
    L"　フォルダに配置して",
    L"　実行を行う必要がある",
    L"　場合があります。",
};

// A panel, a page or the group box: a plain background, a bevel or a group
// frame, and its caption. Its children's notifications go on to the window.
struct ContainerLook {
    COLORREF color;
    HBRUSH brush;
    bool bevel;
    bool groupFrame;
    const HFONT* font;
};

ContainerLook* LookOf(HWND hwnd) {
    return reinterpret_cast<ContainerLook*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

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
        RECT frame{0, tm.tmHeight / 2, rc.right, rc.bottom};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (length > 0) {
            SIZE size;
            GetTextExtentPoint32W(dc, caption, length, &size);
            const int x = MulDiv(8, GetDeviceCaps(dc, LOGPIXELSX), 96);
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
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ContainerLook* look = LookOf(hwnd);
    switch (msg) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        break;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete look;
        break;
    case WM_ERASEBKGND:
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
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(hwnd, msg, wp, lp) &
               ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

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

    wc.lpfnWndProc = ContainerProc;
    wc.hIcon = nullptr;
    wc.hIconSm = nullptr;
    wc.lpszClassName = kPanelClass;
    RegisterClassExW(&wc);

    WinStringGrid::Register(instance);
}

HWND WinForm1::Create(int showCommand) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance);
    paleGreen_ = CreateSolidBrush(kPaleGreen);
    lightBlue_ = CreateSolidBrush(kLightBlue);
    // Fixed border; system menu and minimise only.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    Handle = CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, W(kFormTitle), style, CW_USEDEFAULT,
                             CW_USEDEFAULT, 500, 513, nullptr, nullptr, instance, this);
    if (!Handle)
        return nullptr;
    BuildControls();
    ShowWindow(Handle, showCommand);
    UpdateWindow(Handle);
    return Handle;
}

HWND WinForm1::Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int id,
                     int left, int top, int width, int height, DWORD exStyle) {
    const HWND hwnd = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      GetModuleHandleW(nullptr), nullptr);
    placed_.push_back({hwnd, {left, top, width, height}, false});
    return hwnd;
}

HWND WinForm1::Container(HWND parent, int id, const wchar_t* caption, bool paleGreen, int left,
                         int top, int width, int height, bool groupFrame) {
    auto* look = new ContainerLook{paleGreen ? kPaleGreen : GetSysColor(COLOR_BTNFACE),
                                   paleGreen ? paleGreen_ : GetSysColorBrush(COLOR_BTNFACE),
                                   !groupFrame && id != kIdTabSheet1 && id != kIdTabSheet2 &&
                                       id != kIdTabSheet3 && id != kIdTabSheet4,
                                   groupFrame, &font_};
    const HWND hwnd = CreateWindowExW(
        WS_EX_CONTROLPARENT, kPanelClass, caption,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), look);
    placed_.push_back({hwnd, {left, top, width, height}, false});
    return hwnd;
}

HWND WinForm1::Label(HWND parent, int id, const wchar_t* text, int left, int top) {
    const HWND hwnd = Child(parent, L"STATIC", text, SS_LEFT | SS_NOPREFIX, id, left, top, 0, 0);
    placed_.back().autoSize = true;
    return hwnd;
}

HWND WinForm1::Button(HWND parent, int id, const wchar_t* text, int left, int top, int width,
                      int height, bool isDefault) {
    // BS_NOTIFY: the focus moving onto a button makes it the default one.
    return Child(parent, L"BUTTON", text,
                 WS_TABSTOP | BS_NOTIFY | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id, left,
                 top, width, height);
}

template <std::size_t N>
HWND WinForm1::Combo(HWND parent, int id, const std::array<const char16_t*, N>& items, int current,
                     int left, int top, int width) {
    // The height is the dropped list's; the box itself takes the font's.
    const HWND hwnd = Child(parent, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                            id, left, top, width, 24 + 18 * static_cast<int>(N));
    for (const char16_t* item : items)
        SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
    SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
    return hwnd;
}

void WinForm1::BuildControls() {
    Panel1 = Container(Handle, kIdPanel1, L"", true, 0, 0, 500, 472);
    Panel2 = Container(Handle, kIdPanel2, L"", true, 0, 472, 500, 41);

    // Panel1 from the top: the pages, the run settings, the spreadsheet area
    // (inside its one-pixel bevel). Created in their tab order.
    BuildPages();
    Panel4 = Container(Panel1, kIdPanel4, L"", false, 1, 204, 498, 94);
    BuildPanel4();
    Panel3 = Container(Panel1, kIdPanel3, L"", false, 1, 298, 498, 173);
    BuildPanel3();

    Button1 = Button(Panel2, kIdButton1, L"ＯＫ (&Y)", 4, 4, 85, 35, true);
    // The cancel button exists but is never shown, so Esc closes nothing.
    Button2 = Button(Panel2, kIdButton2, L"キャンセル (&N)", 100, 4, 130, 35);
    SetWindowLongPtrW(Button2, GWL_STYLE,
                      GetWindowLongPtrW(Button2, GWL_STYLE) & ~(WS_TABSTOP | WS_VISIBLE));

    dpi_ = 0;
    ApplyDpi(GetDpiForWindowOr96(Handle));
}

void WinForm1::BuildPages() {
    PageControl1 =
        Child(Panel1, WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
              kIdPageControl1, 1, 1, 498, 203, WS_EX_CONTROLPARENT);
    const wchar_t* captions[4] = {L"Page(&1)", L"Page(&2)", L"Page(&3)", L"Page(&4)"};
    for (int k = 0; k < 4; ++k) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(captions[k]);
        SendMessageW(PageControl1, TCM_INSERTITEMW, static_cast<WPARAM>(k),
                     reinterpret_cast<LPARAM>(&item));
        // Placed by LayoutPages in the tab control's display area.
        TabSheet[static_cast<std::size_t>(k)] =
            Container(PageControl1, kIdTabSheet1 + k, L"", false, 0, 0, 0, 0);
        placed_.pop_back();
    }

    static constexpr const wchar_t* kLabelCaptions[7] = {
        L"三角形ソリッド面積：", L"四角形ソリッド面積：", L"全円ソリッド面積：",
        L"扇形ソリッド面積：",   L"弓形ソリッド面積：",   L"円外側ソリッド面積：",
        L"円環ソリッド面積："};
    for (int k = 0; k < 7; ++k)
        LabelS[static_cast<std::size_t>(k)] =
            Label(TabSheet[0], kIdLabelS1 + k, kLabelCaptions[k], 8, 8 + 24 * k);
    std::wstring memo;
    for (const wchar_t* line : kMemoLines) {
        if (!memo.empty())
            memo += L"\r\n";
        memo += line;
    }
    // Read-only, no word wrap, a vertical scroll bar, no tab stop; placed
    // along the page's right edge by LayoutPages.
    Memo1 = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", memo.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                            0, 0, 0, 0, TabSheet[0],
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdMemo1)),
                            GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(Memo1, MemoProc, 1, 0);

    struct GridPage {
        HWND* panel;
        int panelId;
        const wchar_t* caption;
        WinStringGrid** grid;
        int gridId;
        std::int32_t rows;
    };
    const GridPage pages[3] = {
        {&Panel5, kIdPanel5, L"レイヤグループ・レイヤ別表示", &SG1, kIdSG1, kInitialGridRows[0]},
        {&Panel6, kIdPanel6, L"レイヤグループ別表示", &SG2, kIdSG2, kInitialGridRows[1]},
        {&Panel7, kIdPanel7, L"線色別表示", &SG3, kIdSG3, kInitialGridRows[2]},
    };
    for (int k = 0; k < 3; ++k) {
        const GridPage& p = pages[k];
        const HWND sheet = TabSheet[static_cast<std::size_t>(k + 1)];
        *p.panel = Container(sheet, p.panelId, p.caption, false, 0, 0, 0, 0);
        placed_.pop_back();
        *p.grid = WinStringGrid::Create(sheet, p.gridId, kGridColumns, p.rows, font_);
    }
    ShowPage(0);
}

void WinForm1::BuildPanel4() {
    ComboBox1 = Combo(Panel4, kIdComboBox1, kComboBox1Items, 0, 8, 6, 313);
    ComboBox3 = Combo(Panel4, kIdComboBox3, kComboBox3Items, 2, 9, 34, 106);
    Label6 = Label(Panel4, kIdLabel6, L"小数点以下桁数：", 121, 38);
    ComboBox4 = Combo(Panel4, kIdComboBox4, kComboBox4Items, 3, 240, 34, 81);
    Label7 = Label(Panel4, kIdLabel7, L"楕円・楕円弧の分割数：", 87, 66);
    Edit1 = Child(Panel4, L"EDIT", L"12", WS_TABSTOP | ES_AUTOHSCROLL, kIdEdit1, 241, 62, 81, 25,
                  WS_EX_CLIENTEDGE);
    SendMessageW(Edit1, EM_SETLIMITTEXT, 6, 0);
    // A count is typed in plain digits: no input method for this box.
    ImmAssociateContext(Edit1, nullptr);
    Label5 = Label(Panel4, kIdLabel5, L"単位：", 338, 10);
    ComboBox2 = Combo(Panel4, kIdComboBox2, kComboBox2Items, 0, 382, 6, 67);
    Button3 = Button(Panel4, kIdButton3, L"再計算", 338, 47, 153, 41);
}

void WinForm1::BuildPanel3() {
    GroupBox1 = Container(Panel3, kIdGroupBox1, L"いずれかを選択し実行して下さい", false, 8, 4, 322,
                          113, true);
    // One group: WS_GROUP on the first radio button and on the control after
    // the last.
    RadioButton1 =
        Child(GroupBox1, L"BUTTON", L"新規でEXCEL起動", WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
              kIdRadioButton1, 8, 24, 177, 17);
    SendMessageW(RadioButton1, BM_SETCHECK, BST_CHECKED, 0);
    RadioButton2 = Child(GroupBox1, L"BUTTON", L"ファイル選択をしてEXCEL起動", BS_AUTORADIOBUTTON,
                         kIdRadioButton2, 8, 48, 218, 17);
    LabelFName = Label(GroupBox1, kIdLabelFName, L"ファイル名：", 24, 69);
    // SS_NOTIFY: the label sees the mouse, so that its tooltip shows.
    SetWindowLongPtrW(LabelFName, GWL_STYLE, GetWindowLongPtrW(LabelFName, GWL_STYLE) | SS_NOTIFY);
    RadioButton3 = Child(GroupBox1, L"BUTTON", L"既に起動しているEXCELと接続", BS_AUTORADIOBUTTON,
                         kIdRadioButton3, 8, 88, 219, 17);
    ButtonExe = Button(GroupBox1, kIdButtonExe, L"実行", 232, 16, 81, 41);
    SetWindowLongPtrW(ButtonExe, GWL_STYLE, GetWindowLongPtrW(ButtonExe, GWL_STYLE) | WS_GROUP);

    Button4 = Button(Panel3, kIdButton4, L"現在PageをEXCELへ", 336, 19, 155, 41);
    EnableWindow(Button4, FALSE);
    Label14 = Label(Panel3, kIdLabel14, L"EXCELが起動したら／EXCELと接続したら、", 8, 120);
    Label15 =
        Label(Panel3, kIdLabel15,
              L"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。", 8, 136);
    // The status line: bottom-aligned inside the bevel, full width, centred.
    LabelM =
        Child(Panel3, L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kIdLabelM, 1, 173 - 1 - 16, 496, 16);
}

std::vector<HWND> WinForm1::TabOrder() const {
    return {PageControl1, SG1->Handle(), SG2->Handle(), SG3->Handle(), ComboBox1,    ComboBox3,
            ComboBox4,    Edit1,         ComboBox2,     Button3,       RadioButton1, RadioButton2,
            RadioButton3, ButtonExe,     Button4,       Button1};
}

int GetDpiForWindowOr96(HWND hwnd) {
    // Windows 10 1607 and later; older systems draw at 96 dpi.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto fn = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = fn ? fn(hwnd) : 0;
    return dpi ? static_cast<int>(dpi) : 96;
}

void WinForm1::ApplyDpi(int dpi) {
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    // Tahoma, 13 pixels at 96 dpi; the system's font linking draws the
    // Japanese glyphs that Tahoma lacks.
    const HFONT old = font_;
    font_ = CreateFontW(-Px(13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    EnumChildWindows(
        Handle,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font_));
    for (WinStringGrid* grid : {SG1, SG2, SG3}) {
        grid->SetFont(font_);
        grid->SetDpi(dpi_);
    }
    if (old)
        DeleteObject(old);
    Layout();
}

void WinForm1::FitLabel(HWND label) {
    wchar_t text[4096];
    const int length = GetWindowTextW(label, text, 4096);
    const HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, font_);
    RECT rc{0, 0, 0, 0};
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
    const int width = Px(Memo1Width(MulDiv(page.right, 96, dpi_), MulDiv(right, 96, dpi_)));
    SetWindowPos(Memo1, nullptr, page.right - width, 0, width, page.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinForm1::Layout() {
    // The client area 500 x 513 at 96 dpi.
    RECT frame{0, 0, Px(500), Px(513)};
    using AdjustFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = reinterpret_cast<AdjustFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_EXSTYLE));
    if (adjust)
        adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi_));
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    SetWindowPos(Handle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (const Placed& p : placed_) {
        SetWindowPos(p.hwnd, nullptr, Px(p.at96.left), Px(p.at96.top), Px(p.at96.right),
                     Px(p.at96.bottom), SWP_NOZORDER | SWP_NOACTIVATE);
        if (p.autoSize)
            FitLabel(p.hwnd);
    }
    ShowFileCaption(); // shortened for the room at this dpi
    LayoutPages();
}

void WinForm1::LayoutPages() {
    RECT area;
    GetClientRect(PageControl1, &area);
    SendMessageW(PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    for (HWND sheet : TabSheet)
        SetWindowPos(sheet, HWND_TOP, area.left, area.top, width, height, SWP_NOACTIVATE);
    // Memo1 along the right edge of page 1, full height.
    SetWindowPos(Memo1, nullptr, width - Px(kMemo1Width), 0, Px(kMemo1Width), height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FitMemo1();
    const HWND panels[3] = {Panel5, Panel6, Panel7};
    WinStringGrid* const grids[3] = {SG1, SG2, SG3};
    for (int k = 0; k < 3; ++k) {
        SetWindowPos(panels[k], nullptr, 0, 0, width, Px(25), SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(grids[k]->Handle(), nullptr, 0, Px(25), width, height - Px(25),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace sa
