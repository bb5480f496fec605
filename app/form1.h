#pragma once
// TForm1: the tool's one window. It owns the store of the selection, runs the
// area run half a second after it is shown and again on "再計算", shows the
// four result pages, connects to the spreadsheet and exports the active page,
// and keeps the user's choices in the settings file beside the executable
// when it is closed with OK.
//
// Every event handler runs through the standard error report (error_report.h):
// an error ends the handler, its text is shown, and the window stays open.

#include <array>
#include <cstdint>
#include <memory>

#include <QString>
#include <QWidget>

#include "dat_settings.h"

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

class TJGdata;
class TPanel;
class TStringGrid;

// The spreadsheet connection, present only when the spreadsheet layer is built
// (form1_spreadsheet.cpp or its stand-in).
struct SpreadsheetLink;
struct SpreadsheetLinkDeleter {
    void operator()(SpreadsheetLink* link) const;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // exePath: the executable whose folder holds JWC_TEMP.TXT and whose
    // settings file is exePath with ".dat"; empty means the running program.
    explicit TForm1(const QString& exePath = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings file: defaults, then the file's values, into the controls,
    // Fmx and Fmy; and back. Neither ever fails outward.
    void OpenDatFile();
    void SaveDatFile();
    // The area run over JG with the choices now set in the window.
    void CalcAreas();

    // Event handlers.
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ButtonExeClick();
    void Button4Click();

    // The controls.
    TPanel* Panel1;
    TPanel* Panel2;
    TPanel* Panel3;
    TPanel* Panel4;
    TPanel* Panel5;
    TPanel* Panel6;
    TPanel* Panel7;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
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
    TStringGrid* SG1;
    TStringGrid* SG2;
    TStringGrid* SG3;
    QTimer* Timer1;
    QFileDialog* OpenDialog1;

    // State.
    QString ExeDir;  // the executable's folder, ending in '/'
    QString DatFile; // the settings file
    bool OKflag = false;
    std::int32_t Fmx = 50;
    std::int32_t Fmy = 50;
    std::unique_ptr<TJGdata> JG; // from show to close

    // The settings as the controls hold them now (Fmx, Fmy as stored), and
    // the other way round.
    DatSettings ControlSettings() const;
    void ApplySettings(const DatSettings& s);

    // Edit1 refuses a seventh typed character; a longer text set by the
    // program is still shown whole.
    static constexpr int kEdit1Limit = 6;
    void SetEdit1Text(const QString& text);

    // The spreadsheet connection, if any (null before the first "実行").
    SpreadsheetLink* Spreadsheet() const { return spreadsheet_.get(); }
    void SetSpreadsheet(std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter> link);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void BuildPanel4();
    void BuildPanel3();
    void BuildPages();
    void SetTabOrder();
    void ConnectHandlers();
    // Drops the three spreadsheet references (workbook first) without
    // telling the spreadsheet anything.
    void ReleaseSpreadsheet();
    // Runs a handler through the standard error report.
    template <class Handler> void Reported(Handler handler);

    QString exePath_;
    bool shown_ = false;
    std::unique_ptr<SpreadsheetLink, SpreadsheetLinkDeleter> spreadsheet_;
};

// The window's title, also the application's display name.
inline constexpr char16_t kFormTitle[] = u"mirt－ソリッド面積集計→EXCEL";

} // namespace sa
