// The window's controls: names, texts, item lists, initial choices, colours
// and pixel positions (96 dpi, not scaled).

#include <algorithm>
#include <array>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "panel.h"
#include "qt_form1.h"
#include "qt_text.h"
#include "string_grid.h"

namespace sa {

namespace {

const QColor kPaleGreen(192, 220, 192);
const QColor kLightBlue(187, 235, 244);
constexpr int kComboHeight = 21;

template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char16_t* text, int left, int top) {
    auto* label = Named(new QLabel(ToQ(text), parent), name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

template <std::size_t N>
QComboBox* MakeCombo(QWidget* parent, const char* name, const std::array<const char16_t*, N>& items,
                     int current, int left, int top, int width) {
    auto* box = Named(new QComboBox(parent), name);
    for (const char16_t* item : items)
        box->addItem(ToQ(item));
    box->setCurrentIndex(current);
    box->setGeometry(left, top, width, kComboHeight);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char16_t* text, int left, int top,
                        int width, int height) {
    auto* button = Named(new QPushButton(ToQ(text), parent), name);
    button->setGeometry(left, top, width, height);
    // Enter on a focused button presses that button, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// Inner panels keep the toolkit's own look rather than the window's green:
// every role is set explicitly so that nothing is inherited from the parent.
void UseDefaultLook(QWidget* widget) {
    QPalette standard = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            standard.setBrush(g, r, standard.brush(g, r));
        }
    widget->setPalette(standard);
    widget->setAutoFillBackground(true);
}

// Tabs as low as the original's, so that page 1 has room for all seven
// labels under them.
class CompactTabStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            s.setHeight(std::min(s.height(), kTabHeight));
        return s;
    }
    static constexpr int kTabHeight = 21;
};

constexpr const char16_t* kMemoLines[] = {
    u"ソリッド図形",
    u"（三角形、四角形、円、扇形、",
    u"　弓形、円外側、円環）",
    u"の面積集計を行います。",
    u"　",
    u"楕円・楕円弧の場合",
    u"指定分割数による線形補間",
    u"により面積計算を行います。",
    u"その為、その分 実際の面積",
    u"より小さくなります。",
    u"（円外側は大きくなります）",
    u"分割数を多くすれば　差は",
    u"小さくなりますが計算速度が",
    u"遅くなります。",
    u"入力範囲：8～999999",
    u"　",
    u"重なりについて考慮しません",
    u"ので御注意下さい。",
    u"　",
    u"レイヤ別の面積表示、",
    u"レイヤＧ別の面積表示、",
    u"線色別の面積表示、",
    u"を行う事が出来ます",
    u"　",
    u"※Excel で罫線等は作図",
    u"　しません。文字のみです。",
    u"※Excelでの書式設定は",
    u"　表示形式の分類を",
    u"　「文字列」としています。",
    u"　",
    u"　",
    u"◆ブロック図形内のものは",
    u"　処理出来ませんので",
    u"　御注意下さい。",
    u"　ブロック編集内で行う",
    u"　場合には、本ソフトを",
    u"　Jw_cadのインストール・",
    u"　フォルダに配置して",
    u"　実行を行う必要がある",
    u"　場合があります。",
};

} // namespace

void QtForm1::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQ(kFormTitle));
    setWindowIcon(QIcon(QStringLiteral(":/solid-area/icon.png")));
    // Fixed border: system menu and minimise only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(500, 513);

    QFont font(QStringLiteral("Tahoma"));
    // Tahoma where it is installed; Noto Sans CJK JP draws every Japanese
    // caption (and the Latin ones too where Tahoma is missing).
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(13);
    setFont(font);

    QPalette green = palette();
    green.setColor(QPalette::Window, kPaleGreen);
    setPalette(green);
    setAutoFillBackground(true);

    Panel1 = Named(new TPanel(this), "Panel1");
    Panel1->setGeometry(0, 0, 500, 472);
    Panel2 = Named(new TPanel(this), "Panel2");
    Panel2->setGeometry(0, 472, 500, 41);

    Button1 = MakeButton(Panel2, "Button1", u"ＯＫ (&Y)", 4, 4, 85, 35);
    Button1->setDefault(true);
    Button2 = MakeButton(Panel2, "Button2", u"キャンセル (&N)", 100, 4, 130, 35);
    Button2->setFocusPolicy(Qt::NoFocus);
    Button2->hide();

    // Panel1 from the top: the pages, the run settings, the spreadsheet area
    // (inside its one-pixel bevel).
    PageControl1 = Named(new QTabWidget(Panel1), "PageControl1");
    PageControl1->setGeometry(1, 1, 498, 203);
    UseDefaultLook(PageControl1);
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(PageControl1);
    PageControl1->tabBar()->setStyle(tabStyle);
    Panel4 = Named(new TPanel(Panel1), "Panel4");
    Panel4->setGeometry(1, 204, 498, 94);
    UseDefaultLook(Panel4);
    Panel3 = Named(new TPanel(Panel1), "Panel3");
    Panel3->setGeometry(1, 298, 498, 173);
    UseDefaultLook(Panel3);

    BuildPages();
    BuildPanel4();
    BuildPanel3();

    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setSingleShot(true);

    SetTabOrder();
}

QFileDialog* QtForm1::OpenDialog() {
    if (!OpenDialog1) {
        OpenDialog1 = Named(new QFileDialog(this), "OpenDialog1");
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenDialog1->setSizeGripEnabled(true);
    }
    return OpenDialog1;
}

void QtForm1::BuildPages() {
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet4 = Named(new QWidget, "TabSheet4");
    PageControl1->addTab(TabSheet1, QStringLiteral("Page(&1)"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Page(&2)"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Page(&3)"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Page(&4)"));
    PageControl1->setCurrentIndex(0);

    static constexpr const char* kLabelNames[7] = {"LabelS1", "LabelS2", "LabelS3", "LabelS4",
                                                   "LabelS5", "LabelS6", "LabelS7"};
    for (std::size_t k = 0; k < 7; ++k)
        LabelS[k] =
            MakeLabel(TabSheet1, kLabelNames[k], kKindCaptions[k], 8, 8 + 24 * static_cast<int>(k));

    Memo1 = Named(new QPlainTextEdit(TabSheet1), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setFixedWidth(kMemo1Width);
    QPalette blue = Memo1->palette();
    blue.setColor(QPalette::Base, kLightBlue);
    Memo1->setPalette(blue);
    QStringList lines;
    for (const char16_t* line : kMemoLines)
        lines << ToQ(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    auto* page1 = new QHBoxLayout(TabSheet1);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->addStretch(1);
    page1->addWidget(Memo1);

    struct GridPage {
        QWidget* sheet;
        TPanel** panel;
        const char* panelName;
        const char16_t* caption;
        TStringGrid** grid;
        const char* gridName;
        int rows;
    };
    const GridPage pages[] = {
        {TabSheet2, &Panel5, "Panel5", u"レイヤグループ・レイヤ別表示", &SG1, "SG1",
         kInitialGridRows[0]},
        {TabSheet3, &Panel6, "Panel6", u"レイヤグループ別表示", &SG2, "SG2", kInitialGridRows[1]},
        {TabSheet4, &Panel7, "Panel7", u"線色別表示", &SG3, "SG3", kInitialGridRows[2]},
    };
    for (const GridPage& p : pages) {
        *p.panel = Named(new TPanel(p.sheet, ToQ(p.caption)), p.panelName);
        UseDefaultLook(*p.panel);
        (*p.panel)->setFixedHeight(25);
        *p.grid = Named(new TStringGrid(kGridColumns, p.rows, p.sheet), p.gridName);
        auto* column = new QVBoxLayout(p.sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(*p.panel);
        column->addWidget(*p.grid, 1);
    }
}

void QtForm1::BuildPanel4() {
    ComboBox1 = MakeCombo(Panel4, "ComboBox1", kComboBox1Items, 0, 8, 6, 313);
    ComboBox3 = MakeCombo(Panel4, "ComboBox3", kComboBox3Items, 2, 9, 34, 106);
    Label6 = MakeLabel(Panel4, "Label6", u"小数点以下桁数：", 121, 38);
    ComboBox4 = MakeCombo(Panel4, "ComboBox4", kComboBox4Items, 3, 240, 34, 81);
    Label7 = MakeLabel(Panel4, "Label7", u"楕円・楕円弧の分割数：", 87, 66);
    Edit1 = Named(new QLineEdit(QStringLiteral("12"), Panel4), "Edit1");
    Edit1->setGeometry(241, 62, 81, 25);
    Edit1->setMaxLength(6);
    // A count is typed in plain digits: no input method for this box.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Label5 = MakeLabel(Panel4, "Label5", u"単位：", 338, 10);
    ComboBox2 = MakeCombo(Panel4, "ComboBox2", kComboBox2Items, 0, 382, 6, 67);
    Button3 = MakeButton(Panel4, "Button3", u"再計算", 338, 47, 153, 41);
}

void QtForm1::BuildPanel3() {
    GroupBox1 = Named(new QGroupBox(ToQ(u"いずれかを選択し実行して下さい"), Panel3), "GroupBox1");
    GroupBox1->setGeometry(8, 4, 322, 113);
    RadioButton1 = Named(new QRadioButton(ToQ(u"新規でEXCEL起動"), GroupBox1), "RadioButton1");
    RadioButton1->setGeometry(8, 24, 177, 17);
    RadioButton1->setChecked(true);
    RadioButton2 =
        Named(new QRadioButton(ToQ(u"ファイル選択をしてEXCEL起動"), GroupBox1), "RadioButton2");
    RadioButton2->setGeometry(8, 48, 218, 17);
    LabelFName = MakeLabel(GroupBox1, "LabelFName", u"ファイル名：", 24, 69);
    RadioButton3 =
        Named(new QRadioButton(ToQ(u"既に起動しているEXCELと接続"), GroupBox1), "RadioButton3");
    RadioButton3->setGeometry(8, 88, 219, 17);
    ButtonExe = MakeButton(GroupBox1, "ButtonExe", u"実行", 232, 16, 81, 41);

    Button4 = MakeButton(Panel3, "Button4", u"現在PageをEXCELへ", 336, 19, 155, 41);
    Button4->setEnabled(false);
    Label14 = MakeLabel(Panel3, "Label14", u"EXCELが起動したら／EXCELと接続したら、", 8, 120);
    Label15 = MakeLabel(Panel3, "Label15",
                        u"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。",
                        8, 136);
    LabelM = Named(new QLabel(Panel3), "LabelM");
    LabelM->setAlignment(Qt::AlignCenter);
    LabelM->setGeometry(1, 173 - 1 - 16, 496, 16);
}

void QtForm1::SetTabOrder() {
    QWidget* const chain[] = {PageControl1, SG1,       SG2,          SG3,
                              ComboBox1,    ComboBox3, ComboBox4,    Edit1,
                              ComboBox2,    Button3,   RadioButton1, RadioButton2,
                              RadioButton3, ButtonExe, Button4,      Button1};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

} // namespace sa
