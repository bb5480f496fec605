// TForm1View: the texts that are shortened to their room (the file caption,
// the status line), with the whole text as the label's tooltip.

#include <windows.h>

#include <commctrl.h>

#include "path_elide.h"
#include "win_form1.h"
#include "win_text.h"

namespace sa {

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

} // namespace sa
