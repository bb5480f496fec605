#pragma once
// QtForm1: the Qt window of TForm1. It builds the controls, shows what the
// form layer tells it and passes its events on; every rule of the window is
// TForm1's (form/tform1.h).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "tform1.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace sa {

class TPanel;
class TStringGrid;

class QtForm1 : public QWidget, public TForm1View {
    Q_OBJECT
public:
    // exePath: the executable whose folder holds JWC_TEMP.TXT and whose
    // settings file is exePath with ".dat"; empty means the running program.
    explicit QtForm1(const QString& exePath = {}, QWidget* parent = nullptr);
    ~QtForm1() override;

    // The window's logic and state (JG, OKflag, Fmx, Fmy, the paths, the
    // spreadsheet connection, the last run).
    TForm1 Form1;

    // The controls.
    TPanel* Panel1;
    TPanel* Panel2;
    TPanel* Panel3;
    TPanel* Panel4;
    TPanel* Panel5;
    TPanel* Panel6;
    TPanel* Panel7;
    TPanel* Panel8;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* ButtonBook;
    QPushButton* ButtonExe;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QLineEdit* Edit1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* LabelFName;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* LabelM;
    std::array<QLabel*, 7> LabelS; // LabelS1 .. LabelS7
    QPlainTextEdit* Memo1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    TStringGrid* SG1;
    TStringGrid* SG2;
    TStringGrid* SG3;
    TStringGrid* SG4; // the area sheet
    QTimer* Timer1;
    // Built when first needed: building it looks its icons up in the icon
    // themes, most of the time the window takes to open.
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr; // the workbook file's
    // Any control by its row in the window's description.
    QWidget* Control(FormControl control) const { return controls_[Index(control)]; }

    // TForm1View.
    std::array<bool, 3> RadioButtons() override;
    void SetRadioButtons(const std::array<bool, 3>& checked) override;
    std::int32_t ComboIndex(FormCombo box) override;
    void SetComboIndex(FormCombo box, std::int32_t index) override;
    Text Edit1Text() override;
    void SetEdit1(const Text& text, std::int32_t maxLength) override;
    void SetEdit1MaxLength(std::int32_t maxLength) override;
    Text FileCaption() override;
    void SetFileCaption(const Text& text) override;
    void SetEnabled(FormControl control, bool enabled) override;
    ResultPage ActivePage() override;
    void SetActivePage(ResultPage page) override;
    void SetKindLabel(std::int32_t kind, const Text& caption) override;
    void SetGrid(ResultPage page, const ResultGrid& cells) override;
    void SetStatus(const StatusText& text) override;
    std::optional<CellRange> SelectedCells(ResultPage page) override;
    void CopyToClipboard(const Text& text) override;
    void ShowInformation(const Text& text, const Text& title) override;
    std::optional<Text> ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                           const Text& filter) override;
    std::optional<Text> ChooseBookFile(const Text& folder, const Text& fileName) override;
    void ShowError(const Text& text) override;
    ScreenPoint WindowPosition() override;
    ScreenSize WindowFrameSize() override;
    void MoveWindow(ScreenPoint topLeft) override;
    std::vector<ScreenRect> ScreenWorkAreas() override;
    ScreenSize ClientSize() override;
    void SetClientSize(ScreenSize size) override;
    void CloseWindow() override;
    void StartTimer(std::int32_t ms) override;
    void StopTimer() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildControl(const FormRow& row, QWidget* parent);
    void ConnectHandlers();
    QFileDialog* OpenDialog();
    QFileDialog* SaveDialog();
    // Runs a handler through the standard error report (error_report.h).
    template <class Handler> void Reported(Handler handler);

    // Memo1 gives way to page 1's labels so that every value shows whole.
    void FitMemo1();
    // The controls that follow the window's size, placed for its size now.
    void FollowWindowSize();
    // LabelM shows status_, its path shortened to the line's width, the
    // whole text as a tooltip when it is.
    void ShowStatus();
    // The page's grid; nullptr for a page without one.
    TStringGrid* GridOf(ResultPage page) const;
    // Every grid column as wide as its widest text, at least its row's least
    // width (else the default).
    static void FitGridColumns(TStringGrid* grid, const FormRow& row);

    // The frame as the window manager states it now; the client's own
    // rectangle while it states none (QWidget keeps the first frame margins
    // Qt saw, which may be a passing state of the framing). With no window
    // manager, QWidget's frame, in which move() places the window.
    QRect FrameRect() const;
    // Whether the window manager has framed the window.
    bool IsFramed() const;

    // Every control by its row, the window itself at Form1.
    std::array<QWidget*, kFormControlCount> controls_{};
    // LabelFName's whole text; the label may show it shortened.
    Text fileCaption_;
    StatusText status_;
    bool shown_ = false;
    // The frame's top-left asked for before the window manager framed the
    // window: placed again once the frame is known.
    std::optional<QPoint> pendingMove_;
};

// A "description|patterns" filter (patterns separated by ';', several pairs
// joined by '|') as Qt's file dialog takes it: "description (p1 p2)", pairs
// joined by ";;"; a description that already ends in a parenthesised pattern
// list has it replaced.
QString QtFileFilter(const std::u16string& filter);

} // namespace sa
