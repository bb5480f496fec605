// The window's life and TForm1View: show, the start-up timer, the buttons,
// the dialog keys and close, each handed to the form layer; the controls'
// values, the pages, the status line, the dialogs and the window's place.

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

#include "error_text.h"
#include "excel_connection.h"
#include "form1_ids.h"
#include "path_elide.h"
#include "win_form1.h"
#include "win_string_grid.h"

namespace sa {

namespace {

std::wstring ToW(const Text& s) {
    return std::wstring(s.begin(), s.end());
}
Text FromW(const std::wstring& s) {
    return Text(s.begin(), s.end());
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsPushButton(HWND hwnd) {
    wchar_t cls[16];
    if (!GetClassNameW(hwnd, cls, 16) || lstrcmpiW(cls, L"BUTTON") != 0)
        return false;
    const LONG_PTR type = GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// An edit box (Edit1, the memo): Ctrl+C copies its own selected text.
bool IsTextBox(HWND hwnd) {
    wchar_t cls[16];
    return GetClassNameW(hwnd, cls, 16) && lstrcmpiW(cls, L"EDIT") == 0;
}

std::wstring ExeOrRunning(std::wstring exePath) {
    return exePath.empty() ? ExecutablePathW() : exePath;
}

} // namespace

std::wstring ExecutablePathW() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

EscapeProbe WindowEscapeProbe() {
    const EscapeProbe system = SystemEscapeProbe();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    if (!wine)
        return system;
    return [system] {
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

WinForm1::WinForm1(std::wstring exePath, TForm1::HostFactory hostFactory)
    : Form1(*this, FromW(ExeOrRunning(exePath)), std::move(hostFactory)),
      exePath_(ExeOrRunning(std::move(exePath))) {}

WinForm1::~WinForm1() {
    if (Handle && IsWindow(Handle)) {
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

template <class Handler> void WinForm1::Reported(Handler handler) {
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
    if (!form || !form->PageControl1)
        return DefWindowProcW(hwnd, msg, wp, lp);
    return form->OnMessage(msg, wp, lp);
}

LRESULT WinForm1::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SHOWWINDOW:
        // The start-up sequence belongs to the first show only.
        if (wp && !shown_) {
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
            const HWND focus = GetFocus();
            if (focus && IsChild(Handle, focus))
                lastFocus_ = focus;
        } else {
            SetFocus(lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_)
                         ? lastFocus_
                         : PageControl1);
        }
        return 0;
    case WM_SIZE:
        // The user drags the border: the page control takes the room.
        if (wp != SIZE_MINIMIZED) {
            client96_ = {std::max(MulDiv(LOWORD(lp), 96, dpi_), kFormWidth),
                         std::max(MulDiv(HIWORD(lp), 96, dpi_), kFormHeight)};
            PlaceControls();
        }
        return 0;
    case WM_GETMINMAXINFO: {
        // Never smaller than the designed size.
        const SIZE least = FrameFor({kFormWidth, kFormHeight});
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        info->ptMinTrackSize = {least.cx, least.cy};
        return 0;
    }
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wp));
        const auto* suggested = reinterpret_cast<const RECT*>(lp);
        SetWindowPos(Handle, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // Any close: the form layer saves only after OK.
        Reported([this] { Form1.FormClose(); });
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
        if (!settingEdit1_)
            Reported([this] { Form1.Edit1Changed(FromW(WindowText(Edit1))); });
        return;
    }
    if (code != BN_CLICKED)
        return;
    switch (*from) {
    case FormControl::Button1:
        Reported([this] { Form1.Button1Click(); });
        break;
    case FormControl::Button2:
        Reported([this] { Form1.Button2Click(); });
        break;
    case FormControl::Button3:
        Reported([this] { Form1.Button3Click(); });
        break;
    case FormControl::ButtonExe:
        Reported([this] { Form1.ButtonExeClick(); });
        break;
    case FormControl::Button4:
        Reported([this] { Form1.Button4Click(); });
        break;
    case FormControl::ButtonBook:
        Reported([this] { Form1.ButtonBookClick(); });
        break;
    default:
        break;
    }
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
    return green ? paleGreen_ : GetSysColorBrush(COLOR_BTNFACE);
}

void WinForm1::ShowPage(ResultPage page) {
    SendMessageW(PageControl1, TCM_SETCURSEL, static_cast<WPARAM>(TabOf(page)), 0);
    const HWND focus = GetFocus();
    for (const ResultPage other : kResultPages) {
        const HWND sheet = Control(TabSheetOf(other));
        if (other != page && focus && IsChild(sheet, focus))
            SetFocus(PageControl1);
        ShowWindow(sheet, other == page ? SW_SHOWNA : SW_HIDE);
    }
}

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

// TForm1View.

std::array<bool, 3> WinForm1::RadioButtons() {
    return {SendMessageW(RadioButton1, BM_GETCHECK, 0, 0) == BST_CHECKED,
            SendMessageW(RadioButton2, BM_GETCHECK, 0, 0) == BST_CHECKED,
            SendMessageW(RadioButton3, BM_GETCHECK, 0, 0) == BST_CHECKED};
}

void WinForm1::SetRadioButtons(const std::array<bool, 3>& checked) {
    // BM_SETCHECK touches one button only, so no button checked is possible.
    const HWND radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (int k = 0; k < 3; ++k)
        SendMessageW(radios[k], BM_SETCHECK,
                     checked[static_cast<std::size_t>(k)] ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::int32_t WinForm1::ComboIndex(FormCombo box) {
    const LRESULT index = SendMessageW(Control(ControlOf(box)), CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<std::int32_t>(index);
}

void WinForm1::SetComboIndex(FormCombo box, std::int32_t index) {
    SendMessageW(Control(ControlOf(box)), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

Text WinForm1::Edit1Text() {
    return FromW(WindowText(Edit1));
}

void WinForm1::SetEdit1(const Text& text, std::int32_t maxLength) {
    SendMessageW(Edit1, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    settingEdit1_ = true;
    SetWindowTextW(Edit1, ToW(text).c_str());
    settingEdit1_ = false;
}

void WinForm1::SetEdit1MaxLength(std::int32_t maxLength) {
    SendMessageW(Edit1, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

Text WinForm1::FileCaption() {
    return fileCaption_;
}

void WinForm1::SetFileCaption(const Text& text) {
    fileCaption_ = text;
    ShowFileCaption();
}

int WinForm1::TextWidth(HWND hwnd, const std::wstring& text) const {
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font_);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return size.cx;
}

void WinForm1::ShowFileCaption() {
    // A long path keeps its file name and loses the middle of its folder.
    RECT box;
    GetClientRect(GroupBox1, &box);
    const int room = box.right - Px(24) - Px(8);
    const Text shown = ElidePathMiddle(
        fileCaption_, room, [this](const Text& t) { return TextWidth(LabelFName, ToW(t)); });
    SetWindowTextW(LabelFName, ToW(shown).c_str());
    FitLabel(LabelFName);
    // The whole path as the label's tooltip when it is shortened.
    SetTip(LabelFName, shown == fileCaption_ ? Text() : fileCaption_);
}

Text WinForm1::FileCaptionTip() const {
    return TipOf(LabelFName);
}

Text WinForm1::StatusTip() const {
    return TipOf(LabelM);
}

void WinForm1::SetTip(HWND label, const Text& text) {
    // One tooltip control per label, so that each is switched on and off by
    // itself; the label needs SS_NOTIFY to see the mouse.
    HWND& tip = tips_[label];
    if (!tip) {
        tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle;
        tool.uId = reinterpret_cast<UINT_PTR>(label);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, Px(600));
    }
    std::wstring shown = ToW(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = shown.data();
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, TTM_ACTIVATE, shown.empty() ? FALSE : TRUE, 0);
}

Text WinForm1::TipOf(HWND label) const {
    const auto at = tips_.find(label);
    if (at == tips_.end() || !SendMessageW(at->second, TTM_GETTOOLCOUNT, 0, 0))
        return Text();
    wchar_t text[4096] = L"";
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Handle;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = text;
    SendMessageW(at->second, TTM_GETTEXTW, 4096, reinterpret_cast<LPARAM>(&tool));
    const std::wstring w(text);
    return Text(w.begin(), w.end());
}

void WinForm1::SetEnabled(FormControl control, bool enabled) {
    EnableWindow(Control(control), enabled ? TRUE : FALSE);
}

ResultPage WinForm1::ActivePage() {
    const auto tab = static_cast<std::int32_t>(SendMessageW(PageControl1, TCM_GETCURSEL, 0, 0));
    return PageOfTab(tab).value_or(ResultPage::KindTotals);
}

void WinForm1::SetActivePage(ResultPage page) {
    ShowPage(page);
}

void WinForm1::SetKindLabel(std::int32_t kind, const Text& caption) {
    const HWND label = LabelS[static_cast<std::size_t>(kind)];
    SetWindowTextW(label, ToW(caption).c_str());
    FitLabel(label);
    FitMemo1();
}

WinStringGrid* WinForm1::GridOf(ResultPage page) const {
    const std::optional<FormControl> grid = GridControl(page);
    return grid ? WinStringGrid::FromHandle(Control(*grid)) : nullptr;
}

void WinForm1::SetGrid(ResultPage page, const ResultGrid& cells) {
    WinStringGrid* g = GridOf(page);
    if (!g)
        return;
    const FormRow& row = RowOf(*GridControl(page));
    g->SetGrid(cells);
    // The label column as wide as its longest label in the font in use
    // ("合計[mm2]", "F－計", "SXF256", colour codes, the sheet's 記号).
    const HDC dc = GetDC(g->Handle());
    const HGDIOBJ old = SelectObject(dc, font_);
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    int widest = 0;
    for (std::int32_t r = 0; r < cells.RowCount(); ++r) {
        const std::wstring s = ToW(cells.Cell(0, r));
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(g->Handle(), dc);
    if (widest > 0)
        g->SetColWidth(0, std::max(LeastColWidth(row, 0),
                                   MulDiv(widest + 2 * tm.tmAveCharWidth + 4, 96, dpi_)));
    // Every other column as wide as its widest text, at least its least width.
    for (std::int32_t c = 1; c < cells.ColCount(); ++c) {
        int columnWidest = 0;
        for (std::int32_t r = 0; r < cells.RowCount(); ++r)
            columnWidest = std::max(columnWidest, TextWidth(g->Handle(), ToW(cells.Cell(c, r))));
        g->SetColWidth(c, std::max(LeastColWidth(row, c),
                                   MulDiv(columnWidest + 2 * tm.tmAveCharWidth + 4, 96, dpi_)));
    }
    if (page == ResultPage::AreaSheet) {
        // The page's width, less the grid's sunken edge and its vertical
        // scroll bar, whether shown yet or not.
        RECT sheet;
        GetClientRect(GetParent(g->Handle()), &sheet);
        const int room = MulDiv(sheet.right - GetSystemMetrics(SM_CXVSCROLL), 96, dpi_) - 4;
        int others = 0;
        for (std::int32_t c = 0; c < cells.ColCount(); ++c)
            if (c != kSheetFormulaColumn)
                others += g->ColWidth(c);
        g->SetColWidth(kSheetFormulaColumn,
                       SheetFormulaWidth(g->ColWidth(kSheetFormulaColumn), others, room));
    }
}

void WinForm1::SetStatus(const StatusText& text) {
    status_ = text;
    ShowStatus();
    // The caller may hold the thread for long: repaint now.
    RedrawWindow(LabelM, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void WinForm1::ShowStatus() {
    RECT line;
    GetClientRect(LabelM, &line);
    const int room = line.right - Px(8);
    const Text whole = status_.Whole();
    const Text shown =
        FitStatusText(status_, room, [this](const Text& t) { return TextWidth(LabelM, ToW(t)); });
    SetWindowTextW(LabelM, ToW(shown).c_str());
    SetTip(LabelM, shown == whole ? Text() : whole);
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
        if (c == u'\n')
            lines += L'\r';
        lines += static_cast<wchar_t>(c);
    }
    const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw std::runtime_error("クリップボードに写せませんでした。");
    std::memcpy(GlobalLock(memory), lines.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(Handle)) {
        GlobalFree(memory);
        throw std::runtime_error("クリップボードに写せませんでした。");
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

void WinForm1::ShowInformation(const Text& text, const Text& title) {
    MessageBoxW(Handle, ToW(text).c_str(), ToW(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

namespace {

// The system's file dialog: open (the file must exist) or save (asks before
// replacing a file; defaultExtension added to a name without one). filter is
// "description|patterns"; the chosen file's full path, or nothing when
// cancelled.
std::optional<Text> FileDialog(HWND owner, bool save, const Text& filterText, const Text& folder,
                               const Text& fileName, const wchar_t* defaultExtension) {
    // "description|patterns" becomes the NUL-separated pairs of the dialog.
    std::wstring filter = ToW(filterText);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    const std::wstring initialDir = ToW(folder);
    std::wstring file = ToW(fileName);
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn)))
        return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return FromW(file);
}

} // namespace

std::optional<Text> WinForm1::ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                                 const Text& filter) {
    return FileDialog(Handle, false, filter, folder, fileName, nullptr);
}

std::optional<Text> WinForm1::ChooseBookFile(const Text& folder, const Text& fileName) {
    return FileDialog(Handle, true, kBookFilter, folder, fileName, L"xlsx");
}

void WinForm1::ShowError(const Text& text) {
    // The standard error report: the program's name over the error's text.
    MessageBoxW(Handle && IsWindow(Handle) ? Handle : nullptr, ToW(text).c_str(),
                reinterpret_cast<const wchar_t*>(kFormTitle), MB_OK | MB_ICONERROR);
}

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
    SetWindowPos(Handle, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ScreenSize WinForm1::ClientSize() {
    return client96_;
}

void WinForm1::SetClientSize(ScreenSize size) {
    client96_ = {std::max(size.width, kFormWidth), std::max(size.height, kFormHeight)};
    SizeFrame();
}

std::vector<ScreenRect> WinForm1::ScreenWorkAreas() {
    std::vector<ScreenRect> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& a = info.rcWork;
                reinterpret_cast<std::vector<ScreenRect>*>(data)->push_back(
                    {a.left, a.top, a.right - a.left, a.bottom - a.top});
            }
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
    SetTimer(Handle, kTimer1, static_cast<UINT>(ms), nullptr);
}

void WinForm1::StopTimer() {
    KillTimer(Handle, kTimer1);
}

} // namespace sa
