#include "tform1.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "area_sheet.h"
#include "codepage.h"
#include "console.h"
#include "error_text.h"
#include "escape_key.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "named_rows.h"
#include "page_copy.h"
#include "save_failure_text.h"
#include "selection_status.h"
#include "settings_choices.h"
#include "tjgdata.h"
#include "workbook.h"

namespace sa {

namespace {

// A totals page's grid as the window shows it: on pages 2 and 3 the file's
// names follow the labels of the layers and layer groups. The other pages
// have none here.
ResultGrid ShownGrid(const AreaRunResult& run, const TJGdata* store, ResultPage page) {
    static const std::vector<Text> none;
    switch (page) {
    case ResultPage::ByLayer:
        return WithRowNames(run.byLayer, true, store ? store->LayName : none);
    case ResultPage::ByGroup:
        return WithRowNames(run.byGroup, false, store ? store->LGrpName : none);
    case ResultPage::ByColour:
        return run.byColour;
    case ResultPage::KindTotals:
    case ResultPage::AreaSheet:
        break;
    }
    return {};
}

// The pages whose grid ShownGrid gives.
constexpr ResultPage kTotalsGridPages[] = {ResultPage::ByLayer, ResultPage::ByGroup,
                                           ResultPage::ByColour};

// The run does not return to the window's event loop: each status text that
// is passed on is repainted at once. Progress texts come every 100 entries,
// far more often than anyone can read them, so they are passed on at most
// once per interval. Reading the Esc key is a round trip to the X server, as
// dear as the areas of 100 elliptical solids, so the key is read at most once
// per key interval, still far more often than a press can be short.
class StatusLineObserver : public AreaRunObserver {
public:
    StatusLineObserver(TForm1View& view, std::chrono::milliseconds interval,
                       std::chrono::milliseconds keyInterval)
        : view_(view), interval_(interval), keyInterval_(keyInterval) {}

    void ShowProgress(const AreaRunProgress& progress) override {
        // The end of the run is told by the window (RunEndStatus), which
        // knows whether the run was stopped.
        if (progress.stage == AreaRunProgress::Stage::Done)
            return;
        if (progress.stage == AreaRunProgress::Stage::AtEntry) {
            const auto now = std::chrono::steady_clock::now();
            if (shownProgress_ && now - lastShown_ < interval_)
                return;
            shownProgress_ = true;
            lastShown_ = now;
        }
        view_.SetStatus(ProgressText(progress));
    }
    bool StopRequested() override {
        if (stopped_)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (readKey_ && now - lastRead_ < keyInterval_)
            return false;
        readKey_ = true;
        lastRead_ = now;
        if (EscapePressed())
            stopped_ = true;
        return stopped_;
    }
    // The run ended early on Esc.
    bool Stopped() const { return stopped_; }

private:
    TForm1View& view_;
    std::chrono::milliseconds interval_;
    std::chrono::milliseconds keyInterval_;
    bool stopped_ = false;
    bool shownProgress_ = false;
    std::chrono::steady_clock::time_point lastShown_{};
    bool readKey_ = false;
    std::chrono::steady_clock::time_point lastRead_{};
};

// The connection's questions answered by the window.
class ViewConnection : public ConnectionView {
public:
    explicit ViewConnection(TForm1View& view) : view_(view) {}

    std::optional<std::u16string> ChooseWorkbookFile(const std::u16string& folder,
                                                     const std::u16string& fileName,
                                                     const std::u16string& filter) override {
        return view_.ChooseWorkbookFile(folder, fileName, filter);
    }
    void ShowChosenWorkbook(const std::u16string& path) override { view_.SetFileCaption(path); }
    void ShowInformation(const std::u16string& text, const std::u16string& title) override {
        view_.ShowInformation(text, title);
    }
    DesktopRect ToolWindowFrame() override {
        const ScreenPoint at = view_.WindowPosition();
        const ScreenSize size = view_.WindowFrameSize();
        return {at.x, at.y, size.width, size.height};
    }
    // Connected: Button4 is enabled and the way of connecting locked;
    // otherwise the other way round.
    void SetConnected(bool connected) override {
        view_.SetEnabled(FormControl::Button4, connected);
        for (FormControl c :
             {FormControl::GroupBox1, FormControl::RadioButton1, FormControl::RadioButton2,
              FormControl::RadioButton3, FormControl::ButtonExe, FormControl::LabelFName})
            view_.SetEnabled(c, !connected);
    }

private:
    TForm1View& view_;
};

} // namespace

ConnectMode ModeFromRadioButtons(bool radio1, bool radio2, bool /*radio3*/) {
    if (radio1)
        return ConnectMode::NewWorkbook;
    if (radio2)
        return ConnectMode::OpenFile;
    return ConnectMode::AttachRunning;
}

std::array<bool, 3> RadioButtonsFor(ConnectMode mode) {
    return {mode == ConnectMode::NewWorkbook, mode == ConnectMode::OpenFile,
            mode == ConnectMode::AttachRunning};
}

std::optional<Text> ChosenWorkbook(const Text& fileCaption) {
    if (fileCaption == kNoFileCaption)
        return std::nullopt;
    return fileCaption;
}

Text GroupedCount(std::int32_t count) {
    const Text digits = IntToText(std::max(count, 0));
    Text out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(u',');
        out.push_back(digits[i]);
    }
    return out;
}

Text RunEndStatus(const AreaRunResult& run, bool stoppedWithEsc) {
    if (!stoppedWithEsc)
        return kRunDoneText;
    return u"ESCで中断しました：" + GroupedCount(run.solidsCounted) + u"／" +
           GroupedCount(run.solidsToCount) + u" 個を集計（再計算で全体を集計）";
}

AreaRunResult InitialResult() {
    AreaRunResult r;
    for (std::size_t k = 0; k < r.kindTotals.size(); ++k)
        r.kindTotals[k] = kKindCaptions[k];
    r.byLayer = ResultGrid(kGridColumns, kInitialGridRows[0]);
    r.byGroup = ResultGrid(kGridColumns, kInitialGridRows[1]);
    r.byColour = ResultGrid(kGridColumns, kInitialGridRows[2]);
    return r;
}

ResultGrid InitialSheet() {
    const FormRow& row = RowOf(FormControl::SG4);
    ResultGrid grid(row.columns, row.rows);
    for (std::size_t c = 0; c < row.items.size(); ++c)
        grid.SetCell(static_cast<std::int32_t>(c), 0, row.items[c]);
    return grid;
}

TForm1::TForm1(TForm1View& view, Text exePath, HostFactory hostFactory)
    : LastRun(InitialResult()), LastSheet(InitialSheet()), view_(view),
      exePath_(std::move(exePath)), hostFactory_(std::move(hostFactory)) {}

TForm1::~TForm1() {
    // The reader writes into JG: it ends before the store goes.
    if (loading_.valid())
        loading_.wait();
}

template <class Handler> void TForm1::Reported(Handler handler) {
    try {
        handler();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // The box shows plain words only; the technical detail is kept for
        // whoever looks into the failure.
        const std::string detail = ErrorDetail(error);
        if (!detail.empty())
            WriteText(stderr, "solid-area: " + detail + "\n");
        view_.ShowError(ErrorReportText(error));
    }
}

void TForm1::FormShow() {
    Reported([this] {
        ExeDir = SplitPath(exePath_).folder;
        DatFile = DatPathFor(exePath_);
        OpenDatFile();
        PlaceWindow();
        view_.SetStatus(u"");
        OKflag = false;
        FinishLoading(); // a show before the last read ended
        JG = std::make_unique<TJGdata>();
        TJGdata* const store = JG.get();
        loading_ =
            std::async(std::launch::async, [store, source = selectionSource_, exeDir = ExeDir] {
                SelectionLoad load = LoadSelection(*store, source, exeDir);
                store->S_Init();
                return load;
            });
        view_.StartTimer(500);
    });
}

void TForm1::FinishLoading() {
    if (!loading_.valid())
        return;
    // An error of the read (no memory) comes out here, once, in the handler
    // that waited; the store is then empty or partly read, as a failed read
    // at show left it before.
    std::future<SelectionLoad> loading = std::move(loading_);
    selectionLoad_ = loading.get();
}

void TForm1::PlaceWindow() {
    view_.SetClientSize({Fmw, Fmh});
    // The frame's top-left, as saved at close; a place where the title bar
    // would be on no screen is moved into the nearest one.
    view_.MoveWindow(
        KeepTitleBarOnScreen({Fmx, Fmy}, view_.WindowFrameSize(), view_.ScreenWorkAreas()));
}

void TForm1::Timer1Timer() {
    Reported([this] {
        view_.StopTimer();
        CalcAreas(); // waits for the read begun at show
    });
}

void TForm1::Button1Click() {
    OKflag = true;
    view_.CloseWindow();
}

void TForm1::Button2Click() {
    OKflag = false;
    view_.CloseWindow();
}

void TForm1::Button3Click() {
    Reported([this] { CalcAreas(); });
}

void TForm1::FormClose() {
    Reported([this] {
        view_.StopTimer();
        FinishLoading(); // the reader must be done with JG before it goes
        if (OKflag) {
            const ScreenPoint at = view_.WindowPosition();
            Fmx = at.x;
            Fmy = at.y;
            const ScreenSize size = view_.ClientSize();
            Fmw = size.width;
            Fmh = size.height;
            SaveDatFile();
        }
        JG.reset();
        // Only the references are dropped: the office keeps its documents.
        if (connection_ && connection_->HasApplication())
            connection_->Release();
    });
}

void TForm1::CopyPage() {
    Reported([this] {
        const ResultPage page = view_.ActivePage();
        FinishLoading(); // the names are JG's
        switch (page) {
        case ResultPage::KindTotals:
            view_.CopyToClipboard(KindTotalsCopyText(LastRun.kindTotals));
            break;
        case ResultPage::ByLayer:
        case ResultPage::ByGroup:
        case ResultPage::ByColour:
            view_.CopyToClipboard(
                GridCopyText(ShownGrid(LastRun, JG.get(), page), view_.SelectedCells(page)));
            break;
        case ResultPage::AreaSheet:
            view_.CopyToClipboard(GridCopyText(LastSheet, view_.SelectedCells(page)));
            break;
        }
    });
}

void TForm1::Edit1Changed(const Text& text) {
    // The typing limit follows the text down once the user shortens a longer
    // text that the program put there.
    view_.SetEdit1MaxLength(std::max(kEdit1Limit, TextLength(text)));
}

void TForm1::SetEdit1Text(const Text& text) {
    view_.SetEdit1(text, std::max(kEdit1Limit, TextLength(text)));
}

DatSettings TForm1::ControlSettings() {
    DatSettings s;
    s.Fmx = Fmx;
    s.Fmy = Fmy;
    s.Fmw = Fmw;
    s.Fmh = Fmh;
    const std::array<bool, 3> radio = view_.RadioButtons();
    s.connectMode = ModeFromRadioButtons(radio[0], radio[1], radio[2]);
    s.fileName = view_.FileCaption();
    s.roundingPolicy = view_.ComboIndex(FormCombo::ComboBox1);
    s.unit = view_.ComboIndex(FormCombo::ComboBox2);
    s.roundingMode = view_.ComboIndex(FormCombo::ComboBox3);
    s.decimals = view_.ComboIndex(FormCombo::ComboBox4);
    s.divisions = view_.Edit1Text();
    return s;
}

void TForm1::ApplySettings(const DatSettings& s) {
    Fmx = s.Fmx;
    Fmy = s.Fmy;
    Fmw = s.Fmw;
    Fmh = s.Fmh;
    view_.SetRadioButtons(RadioButtonsFor(s.connectMode));
    view_.SetFileCaption(s.fileName);
    const std::pair<FormCombo, std::int32_t> chosen[] = {{FormCombo::ComboBox1, s.roundingPolicy},
                                                         {FormCombo::ComboBox2, s.unit},
                                                         {FormCombo::ComboBox3, s.roundingMode},
                                                         {FormCombo::ComboBox4, s.decimals}};
    for (const auto& [box, index] : chosen) {
        // An index outside the list leaves the box with nothing selected.
        const std::size_t items = RowOf(ControlOf(box)).items.size();
        view_.SetComboIndex(box,
                            index >= 0 && static_cast<std::size_t>(index) < items ? index : -1);
    }
    SetEdit1Text(s.divisions);
}

void TForm1::OpenDatFile() {
    DatSettings s; // the defaults
    ReadDatFile(DatFile, s);
    ApplySettings(s);
}

void TForm1::SaveDatFile() {
    // A failed write leaves the previous file in place; the user is told, so
    // that nobody expects the choices back at the next start.
    std::string why;
    if (!WriteDatFile(DatFile, ControlSettings(), &why))
        view_.ShowError(SettingsNotSavedText(DatFile, why));
}

void TForm1::CalcAreas() {
    FinishLoading();
    if (!JG)
        return;
    view_.SetActivePage(ResultPage::KindTotals);
    // The choices the settings file would keep, read as the drawing program
    // reads that file.
    const AreaChoices choices = SettingsChoices(ControlSettings());
    // The sheet depends on the store and the choices alone: it is worked out
    // while the run goes, and left when the run stops or fails (the future
    // waits for it to end when it goes).
    std::atomic<bool> sheetLeft{false};
    std::future<ResultGrid> sheet =
        std::async(std::launch::async | std::launch::deferred, [this, &choices, &sheetLeft] {
            return BuildAreaSheetGrid(*JG, choices, {0, &sheetLeft});
        });
    struct LeaveSheet {
        std::atomic<bool>& left;
        ~LeaveSheet() { left.store(true, std::memory_order_relaxed); }
    } leaveSheet{sheetLeft};
    StatusLineObserver observer(view_, ProgressInterval, KeyInterval);
    LastRun = RunAreas(*JG, choices, &observer);
    LastRunChoices = choices;
    LastRunStopped = observer.Stopped();
    // The sheet of a run stopped with Esc would list solids that the totals
    // beside it leave out: it waits for a whole run, showing its captions.
    // Until the whole sheet is in, the captions stand for it, so that no
    // sheet of an earlier run outlives this one.
    AreaSheet captions;
    captions.areaUnit = choices.unit;
    LastSheet = AreaSheetGrid(captions);
    if (LastRunStopped)
        sheetLeft.store(true, std::memory_order_relaxed);
    // Zeros from a missing or unreadable file, or from a selection without
    // solids, must not read as a successful run.
    selectionProblem_ = SelectionProblemStatus(selectionLoad_, LastRun.solidsToCount);
    view_.SetStatus(selectionProblem_.Whole().empty()
                        ? StatusText(RunEndStatus(LastRun, LastRunStopped))
                        : selectionProblem_);

    SetEdit1Text(IntToText(LastRun.divisions));
    for (std::size_t k = 0; k < LastRun.kindTotals.size(); ++k)
        view_.SetKindLabel(static_cast<std::int32_t>(k), LastRun.kindTotals[k]);
    for (const ResultPage page : kTotalsGridPages)
        view_.SetGrid(page, ShownGrid(LastRun, JG.get(), page));
    // The other pages are filled while the sheet is still being worked out.
    if (!LastRunStopped)
        LastSheet = sheet.get();
    view_.SetGrid(ResultPage::AreaSheet, LastSheet);
}

void TForm1::SetSpreadsheetHost(std::unique_ptr<SpreadsheetHost> host) {
    connection_.reset();
    host_ = std::move(host);
    if (host_)
        connection_ = std::make_unique<SpreadsheetConnection>(*host_);
}

void TForm1::ShowRestingStatus() {
    // A partial run stays marked as partial until a complete one, and a
    // selection that gave nothing to total stays said.
    if (!selectionProblem_.Whole().empty())
        view_.SetStatus(selectionProblem_);
    else
        view_.SetStatus(LastRunStopped ? RunEndStatus(LastRun, true) : Text());
}

void TForm1::DropLostConnection() {
    connection_->Release();
    ShowRestingStatus();
    ViewConnection(view_).SetConnected(false);
}

// A spreadsheet failure: when the office has gone away the connection is
// dropped so that "実行" connects again, and the user reads that in plain
// words; any other failure is reported as it is.
template <class Call> void TForm1::SpreadsheetCall(Call call) {
    try {
        call();
    } catch (const SpreadsheetError& e) {
        const bool lost =
            e.ConnectionLost() || (connection_->application && !connection_->application->Alive());
        if (!lost)
            throw;
        DropLostConnection();
        // The binding names its office; a failure that only revealed the loss
        // afterwards said something else, which goes with the detail.
        const std::string said = e.ConnectionLost() ? e.UserText() : host_->ConnectionLostText();
        std::string detail = e.Detail();
        if (!e.ConnectionLost())
            detail = detail.empty() ? e.UserText() : e.UserText() + " (" + detail + ")";
        throw SpreadsheetError(said + "\n" + EncodeUtf8(kReconnectText), detail, true);
    }
}

void TForm1::ButtonExeClick() {
    Reported([this] {
        if (!connection_) {
            if (!hostFactory_)
                throw SpreadsheetError(EncodeUtf8(kNoSpreadsheetText));
            SetSpreadsheetHost(hostFactory_());
        }
        ViewConnection connectionView(view_);
        const std::array<bool, 3> radio = view_.RadioButtons();
        const ConnectMode mode = ModeFromRadioButtons(radio[0], radio[1], radio[2]);
        SpreadsheetCall([&] {
            connection_->Connect(mode, ChosenWorkbook(view_.FileCaption()), ExeDir, connectionView);
        });
    });
}

ExportSource TForm1::ExportSourceOfLastRun() const {
    ExportSource source;
    source.activePage = view_.ActivePage();
    source.kindTotals = LastRun.kindTotals;
    source.byLayer = &LastRun.byLayer;
    source.byGroup = &LastRun.byGroup;
    source.byColour = &LastRun.byColour;
    source.sheet = &LastSheet;
    source.layerNames = &JG->LayName;
    source.groupNames = &JG->LGrpName;
    return source;
}

void TForm1::Button4Click() {
    Reported([this] {
        FinishLoading();
        if (!connection_ || !JG)
            return;
        const ExportSource source = ExportSourceOfLastRun();
        try {
            SpreadsheetCall([&] {
                ExportPage(*connection_, source,
                           [this](const std::u16string& text) { view_.SetStatus(text); });
            });
        } catch (...) {
            if (LastRunStopped)
                ShowRestingStatus();
            throw;
        }
        if (LastRunStopped)
            ShowRestingStatus();
    });
}

Text BookNotSavedText(const Text& file, const std::string& why) {
    return u"ブックを保存できませんでした。\n" + file + u"\n" + WritingReasonText(why);
}

void TForm1::ButtonBookClick() {
    Reported([this] {
        const std::optional<Text> file =
            view_.ChooseBookFile(BookFolder.empty() ? ExeDir : BookFolder, kBookFileName);
        if (!file)
            return;
        if (Text folder = SplitPath(*file).folder; !folder.empty())
            BookFolder = std::move(folder);
        WorkbookSource source;
        source.selectionFile = selectionLoad_.file;
        source.date = TodayText();
        source.choices = LastRunChoices;
        source.areaSheet = &LastSheet;
        if (JG) {
            source.layerNames = &JG->LayName;
            source.groupNames = &JG->LGrpName;
        }
        std::string why;
        if (!SaveWorkbook(*file, ResultSheets(LastRun, source), &why)) {
            view_.ShowError(BookNotSavedText(*file, why));
            return;
        }
        view_.SetStatus(kBookSavedText + *file);
    });
}

} // namespace sa
