// The window's logic through a recording view: start-up, the settings and the
// rules of the controls' values, the area run and its status line, the ways
// of closing, and the spreadsheet buttons over an in-memory spreadsheet,
// including an office that goes away.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "area_sheet.h"
#include "counted_solid.h"
#include "escape_key.h"
#include "fake_spreadsheet.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "page_copy.h"
#include "recording_view.h"
#include "result_layout.h"
#include "save_failure_text.h"
#include "temp_folder.h"
#include "tform1.h"
#include "tjgdata.h"

namespace sa::test {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kRunDone[] = u"面積集計を実行しました";

class FormTest : public ::testing::Test {
protected:
    const fs::path& Folder() const { return folder_.Path(); }
    Text ExePath() const { return PathToText(folder_ / "solid-area"); }
    fs::path DatPath() const { return folder_ / "solid-area.dat"; }
    void WriteDat(const std::vector<Text>& lines) {
        ASSERT_TRUE(WriteTextFileLines(PathToText(DatPath()), lines, true));
    }
    void UseSampleSelection() {
        fs::copy_file(SOLID_AREA_TEST_DATA_DIR "/sample/JWC_TEMP.TXT", folder_ / "JWC_TEMP.TXT",
                      fs::copy_options::overwrite_existing);
    }
    std::string DatBytes() const {
        std::ifstream in(DatPath(), std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    // A form over the view, shown; with a fake office when asked.
    std::unique_ptr<TForm1> Show(bool withOffice = false) {
        auto form = std::make_unique<TForm1>(view, ExePath());
        if (withOffice) {
            auto host = std::make_unique<FakeHost>(office);
            host_ = host.get();
            form->SetSpreadsheetHost(std::move(host));
        }
        form->FormShow();
        return form;
    }

    RecordingView view;
    FakeOffice office;
    FakeHost* host_ = nullptr;

private:
    TempFolder folder_{"sa_form"};
};

TEST_F(FormTest, ShowWithoutSettingsAppliesTheDefaultsAndArmsTheTimer) {
    view.status = u"x";
    auto form = Show();
    // The folder ends in the system's own separator.
    EXPECT_EQ(form->ExeDir, PathToText(DatPath().parent_path()) + PathSeparators()[0]);
    EXPECT_EQ(form->DatFile, PathToText(DatPath()));
    EXPECT_EQ(view.moves, (std::vector<ScreenPoint>{{50, 50}}));
    EXPECT_EQ(view.radio, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(view.combo, (std::array<std::int32_t, 4>{0, 0, 2, 3}));
    EXPECT_EQ(view.edit1, u"3600");
    EXPECT_EQ(view.fileCaption, u"ファイル名：");
    EXPECT_EQ(view.status, u"");
    EXPECT_FALSE(form->OKflag);
    ASSERT_NE(form->JG, nullptr);
    form->FinishLoading(); // read while the timer runs
    EXPECT_EQ(form->JG->EntN, 0);
    EXPECT_EQ(view.timer, 500);
    EXPECT_TRUE(view.errors.empty());
}

// Each row: the settings file's lines, then what the controls show.
struct SettingsCase {
    const char* name;
    std::vector<Text> lines;
    ScreenPoint move;
    std::array<bool, 3> radio;
    std::array<std::int32_t, 4> combo;
    Text edit1;
    std::int32_t edit1Limit;
    Text fileCaption;
};

// "<book>" in a case stands for a workbook that exists in the test's folder.
TEST_F(FormTest, SettingsFileSetsTheControlsByTheirRules) {
    const Text book = PathToText(Folder() / fs::path(u"帳票.xlsx"));
    std::ofstream(Folder() / fs::path(u"帳票.xlsx")) << "x";
    const SettingsCase cases[] = {
        {"every value",
         {u"123", u"45", u"0", u"1", u"0", u"<book>", u"1", u"1", u"0", u"8", u"77"},
         {123, 45},
         {false, true, false},
         {1, 1, 0, 8},
         u"77",
         6,
         u"<book>"},
        {"no radio, indices outside the lists: the first way and the defaults",
         {u"0", u"0", u"0", u"0", u"0", u"ファイル名：", u"-1", u"5", u"3", u"9", u"12"},
         {0, 0},
         {true, false, false},
         {0, 0, 2, 3},
         u"12",
         6,
         u"ファイル名："},
        {"every radio line true: the last wins",
         {u"10", u"20", u"1", u"1", u"1"},
         {10, 20},
         {false, false, true},
         {0, 0, 2, 3},
         u"3600",
         6,
         u"ファイル名："},
        {"a count that is no number, a file that does not exist",
         {u"1", u"2", u"1", u"0", u"0", u"x", u"0", u"0", u"2", u"3", u"abc"},
         {1, 2},
         {true, false, false},
         {0, 0, 2, 3},
         u"3600",
         6,
         u"ファイル名："},
        {"a count above the range, garbage for every other value",
         {u"\uFFFD\x01", u"1e3", u"yes", u"no", u"-", u"\uFFFD", u"one", u"", u"2.0", u"3 ",
          u"12345678"},
         {50, 50},
         {true, false, false},
         {0, 0, 2, 3},
         u"3600",
         6,
         u"ファイル名："},
    };
    const auto withBook = [&](Text t) { return t == u"<book>" ? book : t; };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingView();
        std::vector<Text> lines;
        for (const Text& line : c.lines)
            lines.push_back(withBook(line));
        WriteDat(lines);
        auto form = Show();
        EXPECT_EQ(view.position, c.move);
        EXPECT_EQ(view.radio, c.radio);
        EXPECT_EQ(view.combo, c.combo);
        EXPECT_EQ(view.edit1, c.edit1);
        EXPECT_EQ(view.edit1MaxLength, c.edit1Limit);
        EXPECT_EQ(view.fileCaption, withBook(c.fileCaption));
        // Saved back as the controls hold them.
        form->SaveDatFile();
        DatSettings again;
        ASSERT_TRUE(ReadDatFile(PathToText(DatPath()), again));
        EXPECT_EQ(RadioButtonsFor(again.connectMode), c.radio);
        EXPECT_EQ(
            (std::array{again.roundingPolicy, again.unit, again.roundingMode, again.decimals}),
            c.combo);
        EXPECT_EQ(again.divisions, c.edit1);
        EXPECT_EQ(again.fileName, withBook(c.fileCaption));
    }
}

TEST_F(FormTest, StoredPositionOffEveryScreenIsMovedIntoTheNearestWorkArea) {
    view.workAreas = {{0, 0, 1280, 1000}, {1280, 0, 1024, 768}};
    WriteDat({u"3000", u"-400"});
    auto form = Show();
    EXPECT_EQ(view.position, (ScreenPoint{2304 - 502, 0}));
    EXPECT_EQ(form->Fmx, 3000) << "the stored value stays until the next save";
}

TEST_F(FormTest, TypingLimitFollowsALongerProgramTextDown) {
    auto form = Show();
    form->SetEdit1Text(u"1234567");
    EXPECT_EQ(view.edit1MaxLength, 7);
    form->Edit1Changed(u"123456");
    EXPECT_EQ(view.edit1MaxLength, 6);
    form->Edit1Changed(u"12");
    EXPECT_EQ(view.edit1MaxLength, 6);
}

// The division box's text is read as typed and bounded by the run, which
// shows the count it used back in the box.
TEST_F(FormTest, TheDivisionTextIsReadAndTheCountUsedShownBack) {
    UseSampleSelection();
    auto form = Show();
    const std::pair<Text, Text> cases[] = {
        {u"abc", u"8"},          {u"5", u"8"},           {u"", u"8"},
        {u"3.5", u"8"},          {u"-20", u"8"},         {u" 64", u"64"},
        {u"$20", u"32"},         {u"3600", u"3600"},     {u"999999", u"999999"},
        {u"1000000", u"999999"}, {u"99999999999", u"8"},
    };
    for (const auto& [typed, used] : cases) {
        view.edit1 = typed;
        form->Button3Click();
        EXPECT_EQ(view.edit1, used) << std::string(typed.begin(), typed.end());
        EXPECT_EQ(form->LastRun.divisions, TextToInt(used));
    }
}

TEST_F(FormTest, TimerRunsTheAreasOnceAndFillsThePages) {
    UseSampleSelection();
    auto form = Show();
    view.page = ResultPage::ByGroup;
    view.edit1 = u"5";
    form->ProgressInterval = std::chrono::milliseconds(0);
    form->Timer1Timer();
    EXPECT_FALSE(view.timer.has_value());
    EXPECT_EQ(view.page, ResultPage::KindTotals);
    EXPECT_EQ(view.edit1, u"8");
    ASSERT_GE(view.statusLog.size(), 3u);
    EXPECT_EQ(view.statusLog[1], u"面積集計を実行します");
    EXPECT_TRUE(view.statusLog[2].starts_with(u"面積集計実行中(ESC:中断)：1／"));
    EXPECT_EQ(view.status, kRunDone);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(view.labels[k], form->LastRun.kindTotals[k]);
        EXPECT_TRUE(view.labels[k].ends_with(u" [mm2]"));
    }
    EXPECT_EQ(view.grids[ResultPage::ByLayer].Cell(0, 289), u"合計[mm2]");
    EXPECT_EQ(view.grids[ResultPage::ByGroup].Cell(0, 16), u"[F]");
    EXPECT_EQ(view.grids[ResultPage::ByColour].RowCount(), form->LastRun.byColour.RowCount());
    EXPECT_TRUE(view.errors.empty());
}

// Pages 2 and 3 show the file's names after the labels of the layers and
// layer groups, without the blanks the file wrote around them; the run's own
// tables, which the export writes, keep the bare labels.
TEST_F(FormTest, LayerPagesNameTheLayersAndGroups) {
    ASSERT_TRUE(WriteTextFileLines(PathToText(Folder() / "JWC_TEMP.TXT"),
                                   {u"hq", u"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", u"lg1",
                                    u"lgn 2階 ", u"ly2", u"lyn 寝室　Ａ ", u"#",
                                    u"sl 0 0 10 0 10 10 0 10", u"lg3", u"ly0", u"sl 0 0 10 0 0 10"},
                                   true));
    auto form = Show();
    form->Timer1Timer();
    const ResultGrid& layers = view.grids[ResultPage::ByLayer];
    const ResultGrid& groups = view.grids[ResultPage::ByGroup];
    EXPECT_EQ(layers.Cell(0, LayerRow(1, 2)), u"1-2 寝室　Ａ");
    EXPECT_EQ(layers.Cell(1, LayerRow(1, 2)), u"0.000");
    EXPECT_EQ(layers.Cell(2, LayerRow(1, 2)), u"100.000");
    EXPECT_EQ(layers.Cell(0, LayerRow(3, 0)), u"3-0");
    EXPECT_EQ(layers.Cell(0, GroupSubtotalRow(1)), u"1－計");
    EXPECT_EQ(groups.Cell(0, GroupRow(1)), u"[1] 2階");
    EXPECT_EQ(groups.Cell(0, GroupRow(3)), u"[3]");
    EXPECT_EQ(groups.Cell(1, GroupRow(3)), u"50.000");
    EXPECT_EQ(groups.Cell(0, kGroupTotalRow), u"合計[mm2]");
    EXPECT_EQ(form->LastRun.byLayer.Cell(0, LayerRow(1, 2)), u"1-2");
    EXPECT_EQ(form->LastRun.byGroup.Cell(0, GroupRow(1)), u"[1]");

    view.page = ResultPage::ByLayer;
    view.selections[ResultPage::ByLayer] = CellRange{0, LayerRow(1, 2), 2, LayerRow(1, 2)};
    form->CopyPage();
    EXPECT_EQ(view.clipboard, u"1-2 寝室　Ａ\t0.000\t100.000\n");
}

// Every run fills page 5 with the sheet of the same store and choices; a run
// stopped with Esc leaves it at its captions, as it would list solids that
// the partial totals beside it leave out.
TEST_F(FormTest, EveryWholeRunFillsTheAreaSheetPage) {
    UseSampleSelection();
    auto form = Show();
    const ResultGrid before = form->LastSheet;
    ASSERT_EQ(before.RowCount(), 1);
    EXPECT_EQ(before.Cell(2, 0), u"算式");
    EXPECT_EQ(before.Cell(3, 0), u"面積");

    view.combo = {1, 1, 0, 2}; // other choices than the defaults
    form->Timer1Timer();
    const ResultGrid expected = AreaSheetGrid(BuildAreaSheet(*form->JG, form->LastRunChoices));
    EXPECT_EQ(GridCopyText(view.grids[ResultPage::AreaSheet], std::nullopt),
              GridCopyText(expected, std::nullopt));
    EXPECT_EQ(GridCopyText(form->LastSheet, std::nullopt), GridCopyText(expected, std::nullopt));
    EXPECT_EQ(view.grids[ResultPage::AreaSheet].Cell(0, 0), u"記号");
    EXPECT_EQ(view.grids[ResultPage::AreaSheet].Cell(3, 0), u"面積[㎡]");
    EXPECT_GT(view.grids[ResultPage::AreaSheet].RowCount(), 1);

    SetEscapeProbe([] { return true; });
    form->Button3Click();
    SetEscapeProbe({});
    ASSERT_TRUE(form->LastRunStopped);
    EXPECT_EQ(view.grids[ResultPage::AreaSheet].RowCount(), 1);
    EXPECT_EQ(GridCopyText(view.grids[ResultPage::AreaSheet], std::nullopt),
              u"記号\t室名\t算式\t面積[㎡]\n");
    EXPECT_TRUE(view.errors.empty());
}

// A run stopped with Esc keeps what it counted, and the status line says the
// totals are partial, after an export too, until a complete run.
TEST_F(FormTest, ARunStoppedWithEscIsMarkedPartialUntilACompleteRun) {
    UseSampleSelection();
    auto form = Show(true);
    SetEscapeProbe([] { return true; });
    form->Timer1Timer();
    SetEscapeProbe({});
    EXPECT_TRUE(form->LastRunStopped);
    // Stopped before the first entry: none of the sample's solids counted.
    const Text stopped = u"ESCで中断しました：0／" + IntToText(CountedSolids(*form->JG)) +
                         u" 個を集計（再計算で全体を集計）";
    EXPECT_EQ(view.status, stopped);
    EXPECT_EQ(view.labels[0], u"三角形ソリッド面積：0.000 [mm2]");

    form->ButtonExeClick();
    form->Button4Click();
    EXPECT_EQ(office.Text(1, 2), u"0.000 [mm2]");
    EXPECT_EQ(view.status, stopped);
    // An export that fails leaves the notice too.
    office.failAtCellCall = office.cellCalls;
    form->Button4Click();
    EXPECT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.status, stopped);
    office.failAtCellCall = -1;

    form->Button3Click();
    EXPECT_FALSE(form->LastRunStopped);
    EXPECT_EQ(view.status, kRunDone);
    EXPECT_NE(view.labels[0], u"三角形ソリッド面積：0.000 [mm2]");
    form->Button4Click();
    EXPECT_EQ(view.status, u"");
}

TEST(Memo1Width, GivesWayToLongValuesDownToItsLeast) {
    const struct {
        std::int32_t labelsRight;
        std::int32_t width;
    } cases[] = {
        {200, 209},                                   // room enough: the designed width
        {281, 209},                                   // the labels end exactly kMemo1Gap left of it
        {282, 208}, {350, 140}, {410, 80}, {480, 80}, // never narrower than the least
    };
    for (const auto& c : cases)
        EXPECT_EQ(Memo1Width(498, c.labelsRight), c.width) << c.labelsRight;
}

// Ctrl+C copies the active page of the last run: page 1 as label and value
// rows, a grid page's selected cells, or the whole page with none selected.
TEST_F(FormTest, CopyPageTakesTheSelectedCellsOrTheWholePage) {
    UseSampleSelection();
    auto form = Show();
    form->CopyPage();
    EXPECT_EQ(view.clipboard.substr(0, 11), u"三角形ソリッド面積\t\n") << "before the first run";

    form->Timer1Timer();
    view.page = ResultPage::KindTotals;
    form->CopyPage();
    EXPECT_EQ(view.clipboard, KindTotalsCopyText(form->LastRun.kindTotals));
    EXPECT_TRUE(view.clipboard.starts_with(u"三角形ソリッド面積\t3750000.000 [mm2]\n"));

    view.page = ResultPage::ByGroup;
    form->CopyPage();
    EXPECT_EQ(view.clipboard, GridCopyText(view.grids[ResultPage::ByGroup], std::nullopt))
        << "as shown";
    EXPECT_TRUE(view.clipboard.starts_with(u"\t三角SLD\t")) << "the headings too";
    EXPECT_NE(view.clipboard.find(u"\n[0] 1階平面図\t1875000.000\t"), Text::npos);
    EXPECT_NE(view.clipboard.find(u"\n合計[mm2]\t"), Text::npos);

    view.page = ResultPage::ByLayer;
    view.selections[ResultPage::ByLayer] = CellRange{1, 1, 2, 1};
    form->CopyPage();
    EXPECT_EQ(view.clipboard,
              form->LastRun.byLayer.Cell(1, 1) + u"\t" + form->LastRun.byLayer.Cell(2, 1) + u"\n");

    // What the grids were clicked into meanwhile does not matter: the last
    // run's table is copied.
    view.grids[ResultPage::ByColour].SetCell(1, 1, u"x");
    view.page = ResultPage::ByColour;
    form->CopyPage();
    EXPECT_EQ(view.clipboard, GridCopyText(form->LastRun.byColour, std::nullopt));

    view.page = ResultPage::AreaSheet;
    form->CopyPage();
    EXPECT_EQ(view.clipboard, GridCopyText(form->LastSheet, std::nullopt));
    EXPECT_TRUE(view.clipboard.starts_with(u"記号\t室名\t算式\t面積[mm2]\n"));
    view.selections[ResultPage::AreaSheet] = CellRange{2, 0, 3, 0};
    form->CopyPage();
    EXPECT_EQ(view.clipboard, u"算式\t面積[mm2]\n");
    EXPECT_TRUE(view.errors.empty());
}

TEST(RunEndStatus, SaysWhetherTheRunWasStoppedAndHowFarItGot) {
    AreaRunResult run;
    run.solidsCounted = 12345;
    run.solidsToCount = 1000000;
    EXPECT_EQ(RunEndStatus(run, false), u"面積集計を実行しました");
    EXPECT_EQ(RunEndStatus(run, true),
              u"ESCで中断しました：12,345／1,000,000 個を集計（再計算で全体を集計）");
    run.solidsCounted = 0;
    run.solidsToCount = 999;
    EXPECT_EQ(RunEndStatus(run, true), u"ESCで中断しました：0／999 個を集計（再計算で全体を集計）");
}

TEST(GroupedCount, PutsACommaBetweenEachThreeDigits) {
    const std::pair<std::int32_t, const char16_t*> cases[] = {
        {0, u"0"},
        {7, u"7"},
        {999, u"999"},
        {1000, u"1,000"},
        {12345, u"12,345"},
        {100000, u"100,000"},
        {1234567, u"1,234,567"},
        {2147483647, u"2,147,483,647"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(GroupedCount(count), text) << count;
}

TEST_F(FormTest, ProgressTextIsRepaintedAtMostOncePerInterval) {
    // 250 entities: progress texts before entries 0, 100 and 200.
    std::vector<Text> lines;
    for (int i = 0; i < 250; ++i)
        lines.push_back(u"sl 0 0 1 0 1 1");
    ASSERT_TRUE(
        WriteTextFileLines(PathToText(DatPath().parent_path() / "JWC_TEMP.TXT"), lines, true));
    auto form = Show();
    form->FinishLoading();
    ASSERT_EQ(form->JG->EntN, 250);
    const struct {
        std::chrono::milliseconds interval;
        std::vector<Text> texts;
    } cases[] = {
        {std::chrono::milliseconds(0),
         {u"面積集計を実行します", u"面積集計実行中(ESC:中断)：1／250",
          u"面積集計実行中(ESC:中断)：101／250", u"面積集計実行中(ESC:中断)：201／250", kRunDone}},
        {std::chrono::hours(1),
         {u"面積集計を実行します", u"面積集計実行中(ESC:中断)：1／250", kRunDone}},
    };
    for (const auto& c : cases) {
        view.statusLog.clear();
        form->ProgressInterval = c.interval;
        form->Button3Click();
        EXPECT_EQ(view.statusLog, c.texts);
    }
}

TEST_F(FormTest, EscKeyIsReadAtMostOncePerIntervalAndStopsTheRun) {
    // 250 triangles of area 0.5: the key may be read before entries 0, 100
    // and 200.
    std::vector<Text> lines;
    for (int i = 0; i < 250; ++i)
        lines.push_back(u"sl 0 0 1 0 1 1");
    ASSERT_TRUE(
        WriteTextFileLines(PathToText(DatPath().parent_path() / "JWC_TEMP.TXT"), lines, true));
    auto form = Show();
    const struct {
        std::chrono::milliseconds interval;
        int downAtRead; // the read at which the key is down; 0 never
        int reads;
        const char16_t* triangles;
    } cases[] = {
        {std::chrono::milliseconds(0), 0, 3, u"三角形ソリッド面積：125.000 [mm2]"},
        {std::chrono::milliseconds(0), 2, 2, u"三角形ソリッド面積：50.000 [mm2]"},
        {std::chrono::hours(1), 0, 1, u"三角形ソリッド面積：125.000 [mm2]"},
        {std::chrono::hours(1), 1, 1, u"三角形ソリッド面積：0.000 [mm2]"},
    };
    for (const auto& c : cases) {
        int reads = 0;
        SetEscapeProbe([&] { return ++reads == c.downAtRead; });
        form->KeyInterval = c.interval;
        form->Button3Click();
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(form->LastRun.kindTotals[0], c.triangles);
    }
    SetEscapeProbe(SystemEscapeProbe());
}

TEST_F(FormTest, OkSavesTheWindowsFramePositionAndOtherClosesSaveNothing) {
    {
        auto form = Show();
        form->Button2Click();
        EXPECT_EQ(view.closes, 1);
        form->FormClose();
        EXPECT_EQ(DatBytes(), "<missing>");
        EXPECT_EQ(form->JG, nullptr);
    }
    auto form = Show();
    view.position = {321, 123};
    view.combo[3] = 5;
    form->Button1Click();
    EXPECT_TRUE(form->OKflag);
    EXPECT_EQ(view.closes, 2);
    form->FormClose();
    EXPECT_FALSE(view.timer.has_value());
    DatSettings saved;
    ASSERT_TRUE(ReadDatFile(PathToText(DatPath()), saved));
    EXPECT_EQ(saved.Fmx, 321);
    EXPECT_EQ(saved.Fmy, 123);
    EXPECT_EQ(saved.decimals, 5);
}

// The window's size is kept with "ＯＫ" beside its position and comes back
// before the window is placed (the place is worked out for the frame of that
// size); a file of the eleven older lines opens it at the designed size.
TEST_F(FormTest, OkKeepsTheWindowsSizeAndTheNextStartGivesItBack) {
    {
        auto form = Show();
        EXPECT_EQ(view.clientSize, (ScreenSize{500, 513}));
        view.SetClientSize({900, 700});
        view.position = {40, 30};
        form->Button1Click();
        form->FormClose();
    }
    DatSettings saved;
    ASSERT_TRUE(ReadDatFile(PathToText(DatPath()), saved));
    EXPECT_EQ(saved.Fmw, 900);
    EXPECT_EQ(saved.Fmh, 700);

    view = RecordingView();
    view.workAreas = {{0, 0, 1280, 800}};
    WriteDat({u"600", u"300", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"12",
              u"900", u"700"});
    auto form = Show();
    EXPECT_EQ(view.clientSize, (ScreenSize{900, 700}));
    EXPECT_EQ(view.position, (ScreenPoint{600, 300}));

    view = RecordingView();
    WriteDat({u"60", u"30", u"1", u"0", u"0", u"ファイル名：", u"0", u"0", u"2", u"3", u"12"});
    auto older = Show();
    EXPECT_EQ(view.clientSize, (ScreenSize{500, 513}));
    EXPECT_EQ(view.position, (ScreenPoint{60, 30}));
}

// "ＯＫ" where the settings cannot be written: one Japanese message with the
// file and the reason, and the window closes all the same.
TEST_F(FormTest, OkTellsWhyTheSettingsCouldNotBeSaved) {
    fs::create_directory(DatPath());
    auto form = Show();
    form->Button1Click();
    form->FormClose();
    EXPECT_EQ(view.closes, 1);
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0],
              u"設定を保存できませんでした。今回の選択と画面の位置は次回に引き継がれません。\n" +
                  PathToText(DatPath()) + u"\n理由：同じ名前のフォルダがあります");
    EXPECT_TRUE(fs::is_directory(DatPath()));
}

TEST(SaveFailureText, SaysTheReasonInJapanese) {
    const struct {
        const char* why;
        Text text;
    } cases[] = {
        {reason::kNoSuchFile, u"保存先のフォルダがありません"},
        {reason::kIsAFolder, u"同じ名前のフォルダがあります"},
        {reason::kPermissionDenied, u"書き込みが許可されていません"},
        {reason::kInUse, u"ほかのプログラムが使用中です"},
        {"no space left on device", u"no space left on device"},
        {"\xE3\x83\x87\xE3\x82\xA3\xE3\x82\xB9\xE3\x82\xAF", u"ディスク"},
        {"", u"不明なエラー"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WritingReasonText(c.why), c.text) << c.why;
}

TEST_F(FormTest, WithoutASpreadsheetBindingExeReportsItInJapanese) {
    auto form = Show();
    form->ButtonExeClick();
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0], kNoSpreadsheetText);
    EXPECT_FALSE(view.Enabled(FormControl::Button4));
}

TEST_F(FormTest, ConnectingLocksTheChoiceAndTheExportTakesTheLastRun) {
    UseSampleSelection();
    auto form = Show(true);
    form->Timer1Timer();
    form->ButtonExeClick();
    EXPECT_TRUE(view.Enabled(FormControl::Button4));
    for (FormControl c :
         {FormControl::GroupBox1, FormControl::RadioButton1, FormControl::RadioButton2,
          FormControl::RadioButton3, FormControl::ButtonExe, FormControl::LabelFName})
        EXPECT_FALSE(view.Enabled(c));

    // What the view shows is not read back: the export writes the run's texts.
    view.labels[0] = u"something else";
    view.grids[ResultPage::ByLayer] = ResultGrid(8, 290);
    view.page = ResultPage::ByLayer;
    office.selection = {1, 1};
    form->Button4Click();
    EXPECT_EQ(office.Text(2, 1), u"0-0");
    EXPECT_EQ(office.Text(2, 3), form->LastRun.byLayer.Cell(1, 1));
    EXPECT_EQ(office.Text(290, 3), form->LastRun.byLayer.Cell(1, 289));
    view.page = ResultPage::KindTotals;
    form->Button4Click();
    const Text& caption = form->LastRun.kindTotals[0];
    EXPECT_EQ(office.Text(1, 2), caption.substr(caption.find(u"面積：") + 3));

    // Page 5: the sheet of the run, every row, at the selected cell.
    view.grids[ResultPage::AreaSheet] = ResultGrid(4, 1);
    view.page = ResultPage::AreaSheet;
    office.selection = {3, 2};
    form->Button4Click();
    const ResultGrid& sheet = form->LastSheet;
    for (std::int32_t r = 0; r < sheet.RowCount(); ++r)
        for (std::int32_t c = 0; c < sheet.ColCount(); ++c)
            EXPECT_EQ(office.Text(3 + r, 2 + c), sheet.Cell(c, r)) << r << " " << c;
    EXPECT_EQ(office.Text(3, 4), u"算式");
    EXPECT_EQ(view.status, u"");
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(FormTest, ExportBeforeTheFirstRunWritesTheEmptyPage) {
    auto form = Show(true);
    form->ButtonExeClick();
    view.page = ResultPage::KindTotals;
    form->Button4Click();
    EXPECT_EQ(office.Text(1, 1), u"三角形ソリッド");
    EXPECT_TRUE(office.Written(1, 2));
    EXPECT_EQ(office.Text(1, 2), u"");
}

TEST_F(FormTest, AnExportFailureKeepsTheConnectionAndTheStatus) {
    auto form = Show(true);
    form->ButtonExeClick();
    office.selectionIsCells = false;
    form->Button4Click();
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0], u"fake: the selection is not a cell range");
    EXPECT_EQ(view.status, u"EXCELへデータ送信中です");
    EXPECT_TRUE(view.Enabled(FormControl::Button4));
    EXPECT_FALSE(view.Enabled(FormControl::ButtonExe));
    EXPECT_TRUE(form->Connection()->HasApplication());
}

TEST_F(FormTest, AnOfficeThatWentAwayIsDroppedAndExeConnectsAgain) {
    auto form = Show(true);
    form->ButtonExeClick();
    ASSERT_TRUE(view.Enabled(FormControl::Button4));

    office.applicationAlive = false;
    office.failAtCellCall = office.cellCalls;
    testing::internal::CaptureStderr();
    form->Button4Click();
    const std::string logged = testing::internal::GetCapturedStderr();
    // The office's own words, then the way out; what the failing call said
    // goes to the standard error stream only.
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0], u"fake: the office went away.\n" + Text(kReconnectText));
    EXPECT_EQ(logged, "solid-area: fake: the workbook was closed\n");
    EXPECT_EQ(view.status, u"");
    EXPECT_FALSE(form->Connection()->HasApplication());
    EXPECT_FALSE(view.Enabled(FormControl::Button4));
    for (FormControl c :
         {FormControl::GroupBox1, FormControl::RadioButton1, FormControl::RadioButton2,
          FormControl::RadioButton3, FormControl::ButtonExe, FormControl::LabelFName})
        EXPECT_TRUE(view.Enabled(c));

    // "実行" starts a new application with a new workbook; the export lands.
    office.failAtCellCall = -1;
    form->ButtonExeClick();
    EXPECT_EQ(office.workbooksAdded, 2);
    EXPECT_TRUE(view.Enabled(FormControl::Button4));
    office.selection = {4, 4};
    form->Button4Click();
    EXPECT_EQ(office.Text(4, 4), u"三角形ソリッド");
    EXPECT_EQ(view.errors.size(), 1u);
}

// A worksheet whose every call fails with one error.
class ThrowingSheet final : public Worksheet {
public:
    explicit ThrowingSheet(SpreadsheetError error) : error_(std::move(error)) {}
    void SetRangeTextFormat(const std::u16string&, const std::u16string&) override { throw error_; }
    void SetCellRightAligned(std::int32_t, std::int32_t) override { throw error_; }
    void SetCellText(std::int32_t, std::int32_t, const std::u16string&) override { throw error_; }
    void Activate() override { throw error_; }

private:
    SpreadsheetError error_;
};

// A lost connection the binding reported itself: its words stay, the
// technical detail goes to the standard error stream, not into the box.
TEST_F(FormTest, TheBindingNamesTheOfficeThatWentAwayAndTheDetailGoesToStderr) {
    struct Case {
        const char* name;
        SpreadsheetError error;
        Text shown;
        std::string logged;
    } cases[] = {
        {"flagged by the binding",
         SpreadsheetError("エクセルとの接続が切れました。", "Range.Value: 0x800706BA", true),
         u"エクセルとの接続が切れました。\n" + Text(kReconnectText),
         "solid-area: Range.Value: 0x800706BA\n"},
        {"an ordinary failure of a live office", SpreadsheetError("書けません。", "code 5"),
         u"書けません。", "solid-area: code 5\n"},
        {"no detail", SpreadsheetError("書けません。"), u"書けません。", ""},
    };
    for (const Case& c : cases) {
        view.errors.clear();
        auto form = Show(true);
        form->ButtonExeClick();
        ASSERT_TRUE(view.Enabled(FormControl::Button4)) << c.name;
        testing::internal::CaptureStderr();
        form->Connection()->worksheet = std::make_unique<ThrowingSheet>(c.error);
        form->Button4Click();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.logged) << c.name;
        ASSERT_EQ(view.errors.size(), 1u) << c.name;
        EXPECT_EQ(view.errors[0], c.shown) << c.name;
        EXPECT_EQ(form->Connection()->HasApplication(), !c.error.ConnectionLost()) << c.name;
    }
}

TEST_F(FormTest, AttachWithoutARunningSpreadsheetShowsTheOneMessageBox) {
    auto form = Show(true);
    host_->window.reset();
    view.radio = {false, false, false};
    form->ButtonExeClick();
    EXPECT_EQ(view.informations, (std::vector<Text>{u"エクセルは起動していません|情報"}));
    EXPECT_FALSE(view.Enabled(FormControl::Button4));
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(FormTest, FileModeStartsInTheExecutablesFolderThenAtTheLastPath) {
    auto form = Show(true);
    view.radio = {false, true, false};
    form->ButtonExeClick(); // cancelled
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0], form->ExeDir + u"|");
    EXPECT_EQ(view.fileCaption, u"ファイル名：");
    EXPECT_EQ(office.log.size(), 0u);

    view.chosenFile = u"/data/表/集計.xlsx";
    form->ButtonExeClick();
    EXPECT_EQ(view.fileCaption, u"/data/表/集計.xlsx");
    EXPECT_EQ(office.opened, (std::vector<Text>{u"/data/表/集計.xlsx"}));
    EXPECT_TRUE(view.Enabled(FormControl::Button4));
}

// The workbook named in LabelFName (kept from an earlier start) is where the
// dialog opens while its folder is there, with the office's own files; the
// caption for "no file" is never taken for a file name.
TEST_F(FormTest, FileModeStartsAtTheWorkbookTheLabelNames) {
    auto form = Show(true);
    view.radio = {false, true, false};
    const fs::path books = Folder() / "表";
    fs::create_directory(books);
    const Text folder = PathToText(books) + PathSeparators()[0];
    view.fileCaption = folder + u"集計.xlsx";
    form->ButtonExeClick(); // cancelled
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0], folder + u"|集計.xlsx");
    EXPECT_EQ(view.dialogFilter, u"fake books (*.fk)|*.fk");
    // The folder has gone (moved, a stick pulled out): the program's folder.
    fs::remove(books);
    form->ButtonExeClick();
    ASSERT_EQ(view.dialogs.size(), 2u);
    EXPECT_EQ(view.dialogs[1], form->ExeDir + u"|");
    EXPECT_EQ(ChosenWorkbook(kNoFileCaption), std::nullopt);
    EXPECT_EQ(ChosenWorkbook(u"/data/表/集計.xlsx"), Text(u"/data/表/集計.xlsx"));
}

// Without the office a chosen file could not be opened: the user learns it
// before looking for one, and nothing is started.
TEST_F(FormTest, FileModeWithoutTheOfficeSaysSoBeforeTheDialog) {
    auto form = Show(true);
    view.radio = {false, true, false};
    office.installed = false;
    view.chosenFile = u"/data/集計.xlsx";
    form->ButtonExeClick();
    EXPECT_TRUE(view.dialogs.empty());
    EXPECT_EQ(view.errors, (std::vector<Text>{u"fake: not installed"}));
    EXPECT_EQ(view.fileCaption, u"ファイル名：");
    EXPECT_TRUE(office.log.empty());
    EXPECT_FALSE(view.Enabled(FormControl::Button4));

    office.installed = true;
    form->ButtonExeClick();
    EXPECT_EQ(view.dialogs.size(), 1u);
    EXPECT_TRUE(view.Enabled(FormControl::Button4));
}

TEST(ConnectMode, RadioButtonsChooseTheMode) {
    struct Case {
        bool r1, r2, r3;
        ConnectMode mode;
    } cases[] = {
        {true, false, false, ConnectMode::NewWorkbook},
        {false, true, false, ConnectMode::OpenFile},
        {false, false, true, ConnectMode::AttachRunning},
        {false, false, false, ConnectMode::AttachRunning},
        {true, true, true, ConnectMode::NewWorkbook},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModeFromRadioButtons(c.r1, c.r2, c.r3), c.mode);
}

TEST_F(FormTest, CloseAfterConnectingReleasesWithoutCallingTheSpreadsheet) {
    auto form = Show(true);
    form->ButtonExeClick();
    const std::size_t calls = office.log.size();
    form->Button2Click();
    form->FormClose();
    EXPECT_FALSE(form->Connection()->HasApplication());
    EXPECT_EQ(office.log.size(), calls);
    EXPECT_EQ(office.workbooksClosed, 0);
}

// A box with nothing chosen (-1) counts as its first item in the run: the
// sums rounded, mm, truncated, no decimals.
TEST_F(FormTest, ABoxWithNothingChosenCountsAsItsFirstItem) {
    UseSampleSelection();
    auto form = Show();
    form->Timer1Timer();
    const std::array<Text, 7> defaults = view.labels;
    view.combo = {0, 0, 0, 0};
    form->Button3Click();
    const std::array<Text, 7> firstItems = view.labels;
    view.combo = {-1, -1, -1, -1};
    form->Button3Click();
    EXPECT_EQ(view.labels, firstItems);
    EXPECT_NE(view.labels, defaults);
    EXPECT_EQ(view.labels[0], u"三角形ソリッド面積：3750000 [mm2]");
    EXPECT_TRUE(view.errors.empty());
}

} // namespace
} // namespace sa::test

namespace sa::test {
namespace {

// The workbook file: the save dialog starts in the executable's folder, then
// where the last file went; the file holds the last run; a cancel writes
// nothing.
TEST_F(FormTest, BookIsSavedWhereTheUserSaysAndTheFolderIsRemembered) {
    UseSampleSelection();
    auto form = Show();
    form->ProgressInterval = std::chrono::milliseconds(0);
    form->Timer1Timer();
    form->ButtonBookClick(); // cancelled
    ASSERT_EQ(view.bookDialogs.size(), 1u);
    EXPECT_EQ(view.bookDialogs[0], form->ExeDir + u"|ソリッド面積集計.xlsx");
    EXPECT_EQ(view.status, kRunDone);

    fs::create_directory(Folder() / "表");
    const Text file = PathToText(Folder() / "表" / "集計.xlsx");
    view.bookFile = file;
    form->ButtonBookClick();
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(view.status, kBookSavedText + file);
    std::ifstream in(Folder() / "表" / "集計.xlsx", std::ios::binary);
    std::string head(2, '\0');
    in.read(head.data(), 2);
    EXPECT_EQ(head, "PK");

    view.bookFile.reset();
    form->ButtonBookClick();
    EXPECT_EQ(view.bookDialogs.back(),
              PathToText(Folder() / "表") + PathSeparators()[0] + u"|ソリッド面積集計.xlsx");
}

// A file that cannot be written: the error report names it and says why,
// and the old file stays as it was.
TEST_F(FormTest, BookThatCannotBeWrittenIsReportedAndTheOldFileKept) {
    auto form = Show();
    fs::create_directory(Folder() / "集計.xlsx");
    view.bookFile = PathToText(Folder() / "集計.xlsx");
    form->ButtonBookClick();
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0], BookNotSavedText(*view.bookFile, reason::kIsAFolder));
    EXPECT_EQ(view.errors[0], u"ブックを保存できませんでした。\n" + *view.bookFile +
                                  u"\n同じ名前のフォルダがあります");
    EXPECT_TRUE(fs::is_directory(Folder() / "集計.xlsx"));
}

} // namespace
} // namespace sa::test
