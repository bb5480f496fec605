#pragma once
// What TForm1 needs of a window: the controls' values, the result pages, the
// status line, the dialogs, the window's place and its timer. A view only
// shows and reports; every rule of the window lives in TForm1.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "form1_layout.h"
#include "page_copy.h"
#include "result_grid.h"
#include "status_text.h"
#include "text_number.h"
#include "window_place.h"

namespace sa {

// The save dialog's filter for the workbook file: description|pattern.
inline constexpr char16_t kBookFilter[] = u"エクセルブック (*.xlsx)|*.xlsx";

class TForm1View {
public:
    virtual ~TForm1View() = default;

    // The radio buttons of GroupBox1, 0..2 for RadioButton1..3. Any state can
    // be set, none checked included; the user still checks one at a time.
    virtual std::array<bool, 3> RadioButtons() = 0;
    virtual void SetRadioButtons(const std::array<bool, 3>& checked) = 0;
    // Selected item of a list box, -1 for none; SetComboIndex gets only
    // indices inside the list, or -1.
    virtual std::int32_t ComboIndex(FormCombo box) = 0;
    virtual void SetComboIndex(FormCombo box, std::int32_t index) = 0;
    // Edit1: its text, and the most characters the user may type into it.
    virtual Text Edit1Text() = 0;
    virtual void SetEdit1(const Text& text, std::int32_t maxLength) = 0;
    virtual void SetEdit1MaxLength(std::int32_t maxLength) = 0;
    // LabelFName.
    virtual Text FileCaption() = 0;
    virtual void SetFileCaption(const Text& text) = 0;
    // Any control of the window (not Form1 itself).
    virtual void SetEnabled(FormControl control, bool enabled) = 0;

    // The result page whose tab is shown.
    virtual ResultPage ActivePage() = 0;
    virtual void SetActivePage(ResultPage page) = 0;
    // LabelS1..LabelS7 (kind 0..6).
    virtual void SetKindLabel(std::int32_t kind, const Text& caption) = 0;
    // The page's grid (GridControl) takes every text and the row count; each
    // column as wide as its widest text, never below its row's columnWidths.
    // A page without a grid takes nothing.
    virtual void SetGrid(ResultPage page, const ResultGrid& cells) = 0;
    // LabelM takes the text and is repainted at once: the caller may hold the
    // thread for a long time afterwards. A path in it too long for the line
    // loses its middle (FitStatusText), the whole text then being LabelM's
    // tooltip.
    virtual void SetStatus(const StatusText& text) = 0;
    // The cells the user selected in the page's grid; nothing when none are
    // or the page has no grid.
    virtual std::optional<CellRange> SelectedCells(ResultPage page) = 0;
    // The clipboard takes the text as plain text (each line ended by "\n").
    virtual void CopyToClipboard(const Text& text) = 0;

    // A modal box with the information icon and an OK button.
    virtual void ShowInformation(const Text& text, const Text& title) = 0;
    // The file-open dialog for workbooks, starting in folder with fileName
    // preselected, offering the files of filter ("description|patterns");
    // the chosen file's full path, or nothing when cancelled.
    virtual std::optional<Text> ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                                   const Text& filter) = 0;
    // The file-save dialog for the workbook file (filter kBookFilter, asks
    // before replacing a file), starting in folder with fileName; the chosen
    // file's full path, or nothing when cancelled.
    virtual std::optional<Text> ChooseBookFile(const Text& folder, const Text& fileName) = 0;
    // The standard error report: a modal box with the error's text.
    virtual void ShowError(const Text& text) = 0;

    // The window's frame (title bar and border included): its top-left on the
    // desktop and its outer size. MoveWindow puts the frame's top-left there.
    virtual ScreenPoint WindowPosition() = 0;
    virtual ScreenSize WindowFrameSize() = 0;
    virtual void MoveWindow(ScreenPoint topLeft) = 0;
    // The work areas of every screen (the desktop without task bars).
    virtual std::vector<ScreenRect> ScreenWorkAreas() = 0;
    // The client area's size in layout pixels (96 dpi), and a new one (never
    // below kFormWidth x kFormHeight); the controls follow it as their rows'
    // Follow says.
    virtual ScreenSize ClientSize() = 0;
    virtual void SetClientSize(ScreenSize size) = 0;
    // Closes the window; its close handler then calls TForm1::FormClose.
    virtual void CloseWindow() = 0;

    // Timer1: one tick after ms milliseconds, calling TForm1::Timer1Timer.
    virtual void StartTimer(std::int32_t ms) = 0;
    virtual void StopTimer() = 0;
};

} // namespace sa
