#pragma once
// WinForm1: the Win32 window of TForm1. It builds the controls, shows what
// the form layer tells it and passes its events on; every rule of the window
// is TForm1's (form/tform1.h).
//
// Its files: win_form1.cpp its messages; win_form1_keys.cpp the dialog keys
// and the message loop; win_form1_build.cpp the controls and their places;
// win_form1_controls.cpp, _pages.cpp, _texts.cpp, _dialogs.cpp and
// _place.cpp the view, as grouped below.

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tform1.h"

namespace sa {

class WinStringGrid;

class WinForm1 : public TForm1View {
public:
    // exePath: the executable whose folder holds JWC_TEMP.TXT and whose
    // settings file is exePath with ".dat"; empty means the running program.
    explicit WinForm1(std::wstring exePath = {}, TForm1::HostFactory hostFactory = {});
    ~WinForm1() override;
    WinForm1(const WinForm1&) = delete;
    WinForm1& operator=(const WinForm1&) = delete;

    // Registers the window classes once per process.
    static void RegisterClasses(HINSTANCE instance);
    // Creates the window and its controls and shows it (FormShow runs on the
    // first show).
    HWND Create(int showCommand = SW_SHOWNORMAL);
    // The dialog keys (Tab, Enter, arrows, mnemonics) of one queued message:
    // true when it was handled and must not be dispatched.
    bool PreTranslate(MSG& msg);
    // Runs the message loop until the window is gone; the process's exit code.
    static int RunMessageLoop(WinForm1& form);

    // The window's logic and state.
    TForm1 Form1;

    // The controls.
    HWND Handle = nullptr;
    HWND Panel1 = nullptr, Panel2 = nullptr, Panel3 = nullptr, Panel4 = nullptr;
    HWND Panel5 = nullptr, Panel6 = nullptr, Panel7 = nullptr, Panel8 = nullptr;
    HWND Button1 = nullptr, Button2 = nullptr, Button3 = nullptr, Button4 = nullptr;
    HWND ButtonBook = nullptr;
    HWND ButtonExe = nullptr;
    HWND ComboBox1 = nullptr, ComboBox2 = nullptr, ComboBox3 = nullptr, ComboBox4 = nullptr;
    HWND Edit1 = nullptr;
    HWND GroupBox1 = nullptr;
    HWND RadioButton1 = nullptr, RadioButton2 = nullptr, RadioButton3 = nullptr;
    HWND LabelFName = nullptr, Label5 = nullptr, Label6 = nullptr, Label7 = nullptr;
    HWND Label14 = nullptr, Label15 = nullptr, LabelM = nullptr;
    std::array<HWND, 7> LabelS{}; // LabelS1 .. LabelS7
    HWND Memo1 = nullptr;
    HWND PageControl1 = nullptr;
    std::array<HWND, kResultPageCount> TabSheet{}; // TabSheet1 .. TabSheet5
    WinStringGrid* SG1 = nullptr;
    WinStringGrid* SG2 = nullptr;
    WinStringGrid* SG3 = nullptr;
    WinStringGrid* SG4 = nullptr; // the area sheet
    static constexpr UINT_PTR kTimer1 = 1;

    // Any control by its row in the window's description; Form1 is Handle.
    HWND Control(FormControl control) const { return controls_[Index(control)]; }
    // The controls that take the focus, in their tab order.
    std::vector<HWND> TabOrder() const;
    // The window's dpi (96 at 100 %).
    int Dpi() const { return dpi_; }

    // TForm1View: the choices' controls, enabled controls, kind labels
    // (win_form1_controls.cpp).
    std::array<bool, 3> RadioButtons() override;
    void SetRadioButtons(const std::array<bool, 3>& checked) override;
    std::int32_t ComboIndex(FormCombo box) override;
    void SetComboIndex(FormCombo box, std::int32_t index) override;
    Text Edit1Text() override;
    void SetEdit1(const Text& text, std::int32_t maxLength) override;
    void SetEdit1MaxLength(std::int32_t maxLength) override;
    void SetEnabled(FormControl control, bool enabled) override;
    void SetKindLabel(std::int32_t kind, const Text& caption) override;
    // The result pages, their grids, the clipboard (win_form1_pages.cpp).
    ResultPage ActivePage() override;
    void SetActivePage(ResultPage page) override;
    void SetGrid(ResultPage page, const ResultGrid& cells) override;
    std::optional<CellRange> SelectedCells(ResultPage page) override;
    void CopyToClipboard(const Text& text) override;
    // The shortened texts and their tooltips (win_form1_texts.cpp).
    Text FileCaption() override;
    void SetFileCaption(const Text& text) override;
    void SetStatus(const StatusText& text) override;
    // The tooltip of LabelFName: the whole path while the label shows it
    // shortened, else empty; and LabelM's, the whole status text.
    Text FileCaptionTip() const;
    Text StatusTip() const;
    // Message boxes and file dialogs (win_form1_dialogs.cpp).
    void ShowInformation(const Text& text, const Text& title) override;
    std::optional<Text> ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                           const Text& filter) override;
    std::optional<Text> ChooseBookFile(const Text& folder, const Text& fileName) override;
    void ShowError(const Text& text) override;
    // The window's place, close and timer (win_form1_place.cpp).
    ScreenPoint WindowPosition() override;
    ScreenSize WindowFrameSize() override;
    void MoveWindow(ScreenPoint topLeft) override;
    std::vector<ScreenRect> ScreenWorkAreas() override;
    ScreenSize ClientSize() override;
    void SetClientSize(ScreenSize size) override;
    void CloseWindow() override;
    void StartTimer(std::int32_t ms) override;
    void StopTimer() override;

private:
    struct Placed {
        HWND hwnd;
        const FormRow* row; // its place at 96 dpi, following the window's size
    };

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
    void OnCommand(int id, int code, HWND control);
    HBRUSH ControlColor(HDC dc, HWND control);

    HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style,
               FormControl control, DWORD exStyle = 0);
    // A panel, a page or the group box.
    HWND Container(HWND parent, const FormRow& row);
    HWND BuildControl(const FormRow& row, HWND parent);
    void Place(const FormRow& row, HWND hwnd);
    void BuildControls();
    void NameControls();

    // Fonts, sizes and places for the window's dpi.
    void ApplyDpi(int dpi);
    void Layout();
    // The frame around a client area of size (96 dpi) at the window's dpi.
    SIZE FrameFor(ScreenSize size) const;
    // The frame for client96_, and the controls' places in it.
    void SizeFrame();
    void PlaceControls();
    // LabelM shows status_, its path shortened to the line, the whole text
    // as its tooltip when it is.
    void ShowStatus();
    // A label's tooltip (empty: none), and its text.
    void SetTip(HWND label, const Text& text);
    Text TipOf(HWND label) const;
    void LayoutPages();
    void FitLabel(HWND label);
    // Memo1 gives way to page 1's labels so that every value shows whole.
    void FitMemo1();
    // LabelFName shows fileCaption_, shortened to its room, the whole as a tooltip.
    void ShowFileCaption();
    // The width of a text in the window's font, in pixels.
    int TextWidth(HWND hwnd, const std::wstring& text) const;
    int Px(int logical) const { return MulDiv(logical, dpi_, 96); }
    void ShowPage(ResultPage page);
    void MoveFocus(bool backwards);
    // Runs a handler of the form layer, showing what a view call throws.
    void Reported(const std::function<void()>& handler);

    std::array<HWND, kFormControlCount> controls_{};
    // The page's grid; nullptr for a page without one.
    WinStringGrid* GridOf(ResultPage page) const;
    std::vector<WinStringGrid*> grids_; // SG1 .. SG4, as built
    std::wstring exePath_;
    Text fileCaption_ = RowOf(FormControl::LabelFName).caption;
    StatusText status_;
    std::map<HWND, HWND> tips_; // a label's tooltip control
    ScreenSize client96_{kFormWidth, kFormHeight};
    std::vector<Placed> placed_;
    HFONT font_ = nullptr;
    HBRUSH paleGreen_ = nullptr;
    HBRUSH lightBlue_ = nullptr;
    int dpi_ = 96;
    bool shown_ = false;
    bool settingEdit1_ = false; // Edit1's text set by the program, not typed
    HWND lastFocus_ = nullptr;  // the focus to give back when the window is active again
};

inline COLORREF ColorOf(LayoutColour c) {
    return RGB(c.red, c.green, c.blue);
}

// The dpi of a window (96 where the system cannot tell).
int GetDpiForWindowOr96(HWND hwnd);

} // namespace sa
