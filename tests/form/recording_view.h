#pragma once
// A window for TForm1 without a toolkit: it keeps what it is told, answers
// the dialogs from scripted replies and logs every call that shows
// something, so a test can see what the user would have seen, in order.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tform1_view.h"

namespace sa::test {

class RecordingView : public TForm1View {
public:
    std::array<bool, 3> RadioButtons() override { return radio; }
    void SetRadioButtons(const std::array<bool, 3>& checked) override { radio = checked; }
    std::int32_t ComboIndex(FormCombo box) override { return combo.at(ComboSlot(box)); }
    void SetComboIndex(FormCombo box, std::int32_t index) override {
        combo.at(ComboSlot(box)) = index;
    }
    Text Edit1Text() override { return edit1; }
    void SetEdit1(const Text& text, std::int32_t maxLength) override {
        edit1 = text;
        edit1MaxLength = maxLength;
    }
    void SetEdit1MaxLength(std::int32_t maxLength) override { edit1MaxLength = maxLength; }
    Text FileCaption() override { return fileCaption; }
    void SetFileCaption(const Text& text) override { fileCaption = text; }
    void SetEnabled(FormControl control, bool on) override { enabled[control] = on; }
    // As last set, else as the window's description builds it.
    bool Enabled(FormControl control) const {
        const auto it = enabled.find(control);
        return it == enabled.end() ? RowOf(control).enabled : it->second;
    }

    ResultPage ActivePage() override { return page; }
    void SetActivePage(ResultPage p) override { page = p; }
    void SetKindLabel(std::int32_t kind, const Text& caption) override {
        labels.at(static_cast<std::size_t>(kind)) = caption;
    }
    void SetGrid(ResultPage p, const ResultGrid& cells) override {
        if (GridControl(p))
            grids[p] = cells;
    }
    void SetStatus(const StatusText& text) override {
        status = text.Whole();
        statusPath = text.path;
        statusLog.push_back(status);
    }

    std::optional<CellRange> SelectedCells(ResultPage p) override {
        const auto it = selections.find(p);
        return it == selections.end() ? std::nullopt : it->second;
    }
    void CopyToClipboard(const Text& text) override { clipboard = text; }

    void ShowInformation(const Text& text, const Text& title) override {
        informations.push_back(text + u"|" + title);
    }
    std::optional<Text> ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                           const Text& filter) override {
        dialogs.push_back(folder + u"|" + fileName);
        dialogFilter = filter;
        return chosenFile;
    }
    std::optional<Text> ChooseBookFile(const Text& folder, const Text& fileName) override {
        bookDialogs.push_back(folder + u"|" + fileName);
        return bookFile;
    }
    void ShowError(const Text& text) override { errors.push_back(text); }

    ScreenPoint WindowPosition() override { return position; }
    ScreenSize WindowFrameSize() override { return frameSize; }
    void MoveWindow(ScreenPoint topLeft) override {
        position = topLeft;
        moves.push_back(topLeft);
    }
    std::vector<ScreenRect> ScreenWorkAreas() override { return workAreas; }
    ScreenSize ClientSize() override { return clientSize; }
    void SetClientSize(ScreenSize size) override {
        frameSize.width += size.width - clientSize.width;
        frameSize.height += size.height - clientSize.height;
        clientSize = size;
    }
    void CloseWindow() override { ++closes; }
    void StartTimer(std::int32_t ms) override { timer = ms; }
    void StopTimer() override { timer.reset(); }

    // The controls as a freshly built window has them.
    std::array<bool, 3> radio{true, false, false};
    std::array<std::int32_t, 4> combo{0, 0, 2, 3};
    Text edit1 = u"12";
    std::int32_t edit1MaxLength = 6;
    Text fileCaption = u"ファイル名：";
    std::map<FormControl, bool> enabled;
    ResultPage page = ResultPage::KindTotals;
    std::array<Text, 7> labels;
    // The grids of the pages that have one, as the window is built.
    std::map<ResultPage, ResultGrid> grids{{ResultPage::ByLayer, ResultGrid(8, 290)},
                                           {ResultPage::ByGroup, ResultGrid(8, 18)},
                                           {ResultPage::ByColour, ResultGrid(8, 269)},
                                           {ResultPage::AreaSheet, ResultGrid(4, 1)}};
    Text status;
    Text statusPath; // the part of status that is a file's path
    std::vector<Text> statusLog;
    std::map<ResultPage, std::optional<CellRange>> selections;
    Text clipboard;
    std::vector<Text> informations;
    std::vector<Text> dialogs;
    std::optional<Text> chosenFile;
    Text dialogFilter;             // of the last dialog
    std::vector<Text> bookDialogs; // "folder|file name" of each save dialog
    std::optional<Text> bookFile;  // the save dialog's answer
    std::vector<Text> errors;
    ScreenPoint position;
    ScreenSize frameSize{502, 538};
    ScreenSize clientSize{500, 513};
    std::vector<ScreenPoint> moves;
    std::vector<ScreenRect> workAreas{{0, 0, 1280, 1024}};
    int closes = 0;
    std::optional<std::int32_t> timer;

private:
    // The boxes are numbered from 1.
    static std::size_t ComboSlot(FormCombo box) { return static_cast<std::size_t>(box) - 1; }
};

} // namespace sa::test
