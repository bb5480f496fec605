#pragma once
// TForm1: the tool's one window without its toolkit. It holds the window's
// state (the store JG, OKflag, Fmx/Fmy, the paths, the spreadsheet connection,
// the last area run) and every handler's logic: show, the start-up timer, the
// area run, the buttons, the spreadsheet, close and the settings file. A
// window (TForm1View) shows what it is told and calls the handlers on its
// events.
//
// No handler throws: an error ends the handler and goes to the view's error
// report, and the window stays open.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "area_run.h"
#include "dat_settings.h"
#include "excel_connection.h"
#include "page_export.h"
#include "progress_text.h"
#include "selection_source.h"
#include "tform1_view.h"

namespace sa {

class TJGdata;

// The number of items of a list box (the settings file checks its choices
// against the same counts).
std::int32_t ComboItemCount(FormCombo box);
// A settings file's default size (the smallest) is the designed one.
static_assert(kMinWindowWidth == kFormWidth && kMinWindowHeight == kFormHeight);
static_assert(kComboItemCounts ==
              std::array<std::int32_t, 4>{kComboBox1Items.size(), kComboBox2Items.size(),
                                          kComboBox3Items.size(), kComboBox4Items.size()});

// What the window shows before its first run: the captions alone and grids
// without a text; the area sheet with its caption row alone (the unit not
// yet known).
AreaRunResult InitialResult();
ResultGrid InitialSheet();

// Told to the user on the line after the office's own words
// (SpreadsheetHost::ConnectionLostText) when it has gone away.
inline constexpr char16_t kReconnectText[] = u"「実行」でもう一度接続して下さい。";
inline constexpr char16_t kNoSpreadsheetText[] = u"このプログラムには表計算との連携がありません。";

// LabelFName's caption while no workbook file has been chosen; the settings
// file keeps the caption as it is shown.
inline constexpr const char16_t* kNoFileCaption = kNoWorkbookLine;
// The workbook file LabelFName names: nothing while it shows kNoFileCaption.
std::optional<Text> ChosenWorkbook(const Text& fileCaption);
// RadioButton1 gives NewWorkbook, else RadioButton2 OpenFile, else (the third
// or none checked) AttachRunning.
ConnectMode ModeFromRadioButtons(bool radio1, bool radio2, bool radio3);

// The status line at the end of a run: done, or stopped with Esc, when the
// totals cover only the solids counted so far and the line says how many of
// how many ("ESCで中断しました：12,345／1,000,000 個を集計（再計算で全体を集計）").
Text RunEndStatus(const AreaRunResult& run, bool stoppedWithEsc);
// A count (never negative) with a comma between each three digits:
// 1234567 -> "1,234,567".
Text GroupedCount(std::int32_t count);

// The workbook file: the name offered, what the status line says after a
// save, and the error report's text when the file could not be written
// (the file, then the reason in the user's words).
inline constexpr char16_t kBookFileName[] = u"ソリッド面積集計.xlsx";
inline constexpr char16_t kBookSavedText[] = u"ブックに保存しました：";
Text BookNotSavedText(const Text& file, const std::string& why);

class TForm1 {
public:
    // Makes the spreadsheet host at the first "実行"; empty: no spreadsheet.
    using HostFactory = std::function<std::unique_ptr<SpreadsheetHost>()>;

    // exePath: the executable whose folder holds JWC_TEMP.TXT and whose
    // settings file is exePath with ".dat". The view must outlive the form.
    TForm1(TForm1View& view, Text exePath, HostFactory hostFactory = {});
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Where FormShow reads the selection from (default: JWC_TEMP.TXT beside
    // the executable). Set before the window is shown.
    void SetSelectionSource(SelectionSource source) { selectionSource_ = std::move(source); }
    // The selection is read while the start-up timer runs, so the first run
    // starts after the longer of the two, not after both. Every handler that
    // needs JG waits for it here first; so must a caller that reads JG or
    // the load right after show.
    void FinishLoading();
    const SelectionLoad& LastSelectionLoad() {
        FinishLoading();
        return selectionLoad_;
    }

    // Event handlers.
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ButtonExeClick();
    void Button4Click();
    // Saves every page of the last run as a workbook file the user names.
    void ButtonBookClick();
    // The user changed Edit1's text (typing, pasting, deleting).
    void Edit1Changed(const Text& text);
    // Ctrl+C outside the text boxes: the active page of the last run goes to
    // the clipboard, its selected cells or, with none selected, all of it.
    void CopyPage();

    // The settings file: defaults, then the file's values, into the controls,
    // Fmx and Fmy; and back. Neither ever fails outward: a save that fails is
    // told in the error report, and the window closes all the same.
    void OpenDatFile();
    void SaveDatFile();
    // Gives the window the client size Fmw x Fmh and puts it at Fmx, Fmy,
    // or into the nearest work area when its title bar would be on no screen
    // there. Called at show, and by a view
    // again once the window manager has framed the window, when the frame's
    // real size is known.
    void PlaceWindow();
    // The area run over JG with the choices now set in the window.
    void CalcAreas();

    // The settings as the controls hold them now (Fmx, Fmy as stored), and
    // the other way round.
    DatSettings ControlSettings();
    void ApplySettings(const DatSettings& s);

    // Edit1 refuses a seventh typed character; a longer text set by the
    // program is still shown whole, and the user can shorten it.
    static constexpr std::int32_t kEdit1Limit = kEdit1MaxLength;
    void SetEdit1Text(const Text& text);

    // The spreadsheet: a host of the caller's instead of the factory's (tests),
    // and the connection once there is one.
    void SetSpreadsheetHost(std::unique_ptr<SpreadsheetHost> host);
    ExcelConnection* Connection() const { return connection_.get(); }

    // The progress text of a run is repainted at most once per interval (the
    // first one always); the Esc key is still read before every 100 entries.
    std::chrono::milliseconds ProgressInterval{40};
    // The Esc key is read at the same moments, at most once per interval
    // (the first one always).
    std::chrono::milliseconds KeyInterval{10};

    // State.
    Text ExeDir;  // the executable's folder, ending in its separator
    Text DatFile; // the settings file
    bool OKflag = false;
    std::int32_t Fmx = 50;
    std::int32_t Fmy = 50;
    std::int32_t Fmw = kFormWidth; // the client size kept with "ＯＫ"
    std::int32_t Fmh = kFormHeight;
    std::unique_ptr<TJGdata> JG; // from show to close
    AreaRunResult LastRun;       // what the pages show; the export's source
    ResultGrid LastSheet;        // the area sheet of the same run (page 5)
    bool LastRunStopped = false; // LastRun was stopped with Esc: it is partial
    AreaChoices LastRunChoices;  // the choices LastRun was made with
    Text BookFolder;             // where the last workbook file went; empty: ExeDir

private:
    // Runs a handler: an error goes to the view's error report.
    template <class Handler> void Reported(Handler handler);
    // The office went away: drop the references, clear the status line and
    // unlock the choice of connection.
    void DropLostConnection();
    // The status line between actions: empty, or the notice of a partial run.
    void ShowRestingStatus();
    template <class Call> void SpreadsheetCall(Call call);
    ExportSource ExportSourceOfLastRun() const;

    TForm1View& view_;
    Text exePath_;
    HostFactory hostFactory_;
    std::unique_ptr<SpreadsheetHost> host_;
    std::unique_ptr<ExcelConnection> connection_; // built on host_
    SelectionSource selectionSource_;
    SelectionLoad selectionLoad_;
    std::future<SelectionLoad> loading_; // the read started at show, until FinishLoading
    StatusText selectionProblem_;        // of the last run; empty when there was none
};

} // namespace sa
