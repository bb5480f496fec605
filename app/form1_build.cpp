// The window's controls, built from the rows of its description
// (form1_layout.h) at 96 dpi, not scaled.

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

// Turns the static rows of FormRows into live widgets. BuildControls walks the rows in order,
// hands each one to BuildControl with its parent widget, and files the result in controls_ under
// the row's FormControl, where later rows find their parent. Once the walk is done, the typed
// members that the handlers use are filled from that same table. Qt's parent links own the
// widgets, so the members are plain pointers. The two file dialogs stand apart from the rows and
// are made on first use.
QColor Colour(LayoutColour c) {
    return QColor(c.red, c.green, c.blue);
}

QRect Rect(const FormRow& row) {
    return QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
}

// The cast is unchecked: W must be the class BuildControl makes for that control's kind, so a
// changed kind in the rows needs the matching change where the member is filled.
template <class W> W* As(const std::array<QWidget*, kFormControlCount>& controls, FormControl c) {
    return static_cast<W*>(controls[Index(c)]);
}

// The box layout of a page, made by its first child that needs one.
template <class Box> Box* PageLayout(QWidget* page) {
    // A page without a layout gives null here, so the first caller makes the box and later callers
    // add below it. This is how a top band and the grid of one page share a single column.
    if (auto* box = qobject_cast<Box*>(page->layout()))
        return box;
    auto* box = new Box(page);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

// Inner panels keep the toolkit's own look rather than the window's green:
// every role is set explicitly so that nothing is inherited from the parent.
void UseDefaultLook(QWidget* widget) {
    QPalette standard = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing back the very brush just read looks idle, but it marks the role as set. Qt
            // fills unset roles from the parent widget, which would let the green through.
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
        // Only the height of a tab is capped, its width stays as the base style works it out: a
        // tab 30 pixels high becomes 21, one of 18 stays 18.
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            s.setHeight(std::min(s.height(), kTabHeight));
        return s;
    }
    static constexpr int kTabHeight = 21;
};

} // namespace

// Makes one widget and places it either by the row's rectangle or through a layout of its parent
// page. The parent must exist already. Name, enabled state, visibility and tab order are left to
// BuildControls, since they are handled alike for every kind.
QWidget* QtForm1::BuildControl(const FormRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* panel = new TPanel(parent, ToQ(row.caption));
        // A panel lying directly on the form skips this and so takes on the window's green.
        if (row.parent != FormControl::Form1)
            UseDefaultLook(panel);
        // A top band takes only its height from the row; its width follows the page. It stands
        // above the page's grid only if its row comes first, because the layout stacks in order of
        // adding.
        if (row.placing == Placing::TopBand) {
            panel->setFixedHeight(row.rect.height);
            PageLayout<QVBoxLayout>(parent)->addWidget(panel);
        } else {
            panel->setGeometry(Rect(row));
        }
        return panel;
    }
    case ControlKind::PageControl: {
        auto* pages = new QTabWidget(parent);
        pages->setGeometry(Rect(row));
        UseDefaultLook(pages);
        auto* tabStyle = new CompactTabStyle;
        // setStyle does not take ownership, so the style is given the tab widget as parent and is
        // deleted with it.
        tabStyle->setParent(pages);
        pages->tabBar()->setStyle(tabStyle);
        return pages;
    }
    case ControlKind::TabSheet: {
        // Made without a parent because addTab takes the sheet over. The order of the sheet rows
        // is thereby the order of the tabs, and so the page index that the export reads.
        auto* sheet = new QWidget;
        static_cast<QTabWidget*>(parent)->addTab(sheet, ToQ(row.caption));
        return sheet;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(ToQ(row.caption), parent);
        if (row.centred) {
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(Rect(row));
        } else {
            // A label that is not centred uses only the row's left and top; its size comes from
            // its text in the window's font.
            label->move(row.rect.left, row.rect.top);
            label->adjustSize();
        }
        return label;
    }
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Together with the click-only focus below, this keeps the memo out of the Tab chain: it
        // gets the focus by mouse, and Tab then moves on instead of being kept by the text.
        memo->setTabChangesFocus(true);
        memo->setFocusPolicy(Qt::ClickFocus);
        memo->setFixedWidth(row.rect.width);
        QPalette blue = memo->palette();
        blue.setColor(QPalette::Base, Colour(kLightBlue));
        memo->setPalette(blue);
        QStringList lines;
        for (const char16_t* line : row.items)
            lines << ToQ(line);
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        // The stretch before the memo takes up all spare width, so the memo stays at the right
        // edge at its fixed width while its height follows the page. The layout is made directly,
        // so this page must not have one yet.
        auto* along = new QHBoxLayout(parent);
        along->setContentsMargins(0, 0, 0, 0);
        along->addStretch(1);
        along->addWidget(memo);
        return memo;
    }
    case ControlKind::StringGrid: {
        auto* grid = new TStringGrid(row.columns, row.rows, parent);
        // The row's items are the headings: item 2 goes to column 2 of grid row 0. The other cells
        // are not touched here.
        for (std::size_t c = 0; c < row.items.size(); ++c)
            grid->SetCells(static_cast<std::int32_t>(c), 0, ToQ(row.items[c]));
        for (std::size_t c = 0; c < row.columnWidths.size(); ++c)
            grid->SetColWidth(static_cast<std::int32_t>(c), row.columnWidths[c]);
        // The stretch factor of 1 gives the grid all the height that a band of fixed height leaves
        // over.
        PageLayout<QVBoxLayout>(parent)->addWidget(grid, 1);
        return grid;
    }
    case ControlKind::ComboBox: {
        auto* box = new QComboBox(parent);
        for (const char16_t* item : row.items)
            box->addItem(ToQ(item));
        // Has to follow the adding of the items, since an index is only accepted for an item that
        // is there.
        box->setCurrentIndex(row.selected);
        box->setGeometry(Rect(row));
        return box;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(ToQ(row.caption), parent);
        edit->setGeometry(Rect(row));
        // QLineEdit cuts its text to a new limit, so a caption longer than maxLength would be
        // shortened here.
        edit->setMaxLength(row.maxLength);
        // A count is typed in plain digits: no input method for this box.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        return edit;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(ToQ(row.caption), parent);
        button->setGeometry(Rect(row));
        // Enter on a focused button presses that button, as in a dialog.
        button->setAutoDefault(true);
        // The window is a plain QWidget, not a QDialog, so this flag alone does not bring Enter
        // from other controls to the button; keyPressEvent does that, and for Button1 by name.
        button->setDefault(row.isDefault);
        if (!row.tabStop)
            button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(ToQ(row.caption), parent);
        group->setGeometry(Rect(row));
        return group;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(ToQ(row.caption), parent);
        radio->setGeometry(Rect(row));
        // Radio buttons of one parent exclude each other, so if several rows were marked checked,
        // the last one built would win.
        radio->setChecked(row.checked);
        return radio;
    }
    }
    // Reached only by a kind without a case above. BuildControls uses the result at once, so a new
    // kind needs its case here.
    return nullptr;
}

// Must run before ConnectHandlers, which connects to the widgets and the timer made here. The font
// is set before the rows are built because labels measure themselves with it.
void QtForm1::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQ(kFormTitle));
    setWindowIcon(QIcon(QStringLiteral(":/solid-area/icon.png")));
    // System menu and minimise; the border lets the window grow, never
    // below its designed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kFormWidth, kFormHeight);
    resize(kFormWidth, kFormHeight);

    QFont font(ToQ(kFormFontFamily));
    // Tahoma where it is installed; Noto Sans CJK JP draws every Japanese
    // caption (and the Latin ones too where Tahoma is missing).
    font.setFamilies({ToQ(kFormFontFamily), QStringLiteral("Noto Sans CJK JP")});
    // A size in pixels, not points, keeps the text in step with the rows' pixel rectangles
    // whatever the screen's resolution.
    font.setPixelSize(kFormFontPixels);
    setFont(font);

    QPalette green = palette();
    green.setColor(QPalette::Window, Colour(kPaleGreen));
    setPalette(green);
    setAutoFillBackground(true);

    // The window stands in the table as its own entry, so rows whose parent is Form1 need no
    // special case.
    controls_[Index(FormControl::Form1)] = this;
    QWidget* previousStop = nullptr;
    // Each row looks its parent up in controls_, so a parent's row must come before those of its
    // children.
    for (const FormRow& row : FormRows()) {
        QWidget* widget = BuildControl(row, controls_[Index(row.parent)]);
        widget->setObjectName(ToQ(row.name));
        if (!row.enabled)
            widget->setEnabled(false);
        if (!row.visible)
            widget->hide();
        if (row.tabStop) {
            // Links each tab stop to the one before: stops A, B, C give the calls (A, B) and (B,
            // C). The order of the rows is therefore the order of the Tab key.
            if (previousStop)
                setTabOrder(previousStop, widget);
            previousStop = widget;
        }
        controls_[Index(row.control)] = widget;
    }
    PageControl1 = As<QTabWidget>(controls_, FormControl::PageControl1);
    // Waits until the loop is over, since the index means nothing before the sheets have been
    // added.
    PageControl1->setCurrentIndex(RowOf(FormControl::PageControl1).selected);

    Panel1 = As<TPanel>(controls_, FormControl::Panel1);
    Panel2 = As<TPanel>(controls_, FormControl::Panel2);
    Panel3 = As<TPanel>(controls_, FormControl::Panel3);
    Panel4 = As<TPanel>(controls_, FormControl::Panel4);
    Panel5 = As<TPanel>(controls_, FormControl::Panel5);
    Panel6 = As<TPanel>(controls_, FormControl::Panel6);
    Panel7 = As<TPanel>(controls_, FormControl::Panel7);
    Panel8 = As<TPanel>(controls_, FormControl::Panel8);
    Button1 = As<QPushButton>(controls_, FormControl::Button1);
    Button2 = As<QPushButton>(controls_, FormControl::Button2);
    Button3 = As<QPushButton>(controls_, FormControl::Button3);
    Button4 = As<QPushButton>(controls_, FormControl::Button4);
    ButtonBook = As<QPushButton>(controls_, FormControl::ButtonBook);
    ButtonExe = As<QPushButton>(controls_, FormControl::ButtonExe);
    ComboBox1 = As<QComboBox>(controls_, FormControl::ComboBox1);
    ComboBox2 = As<QComboBox>(controls_, FormControl::ComboBox2);
    ComboBox3 = As<QComboBox>(controls_, FormControl::ComboBox3);
    ComboBox4 = As<QComboBox>(controls_, FormControl::ComboBox4);
    Edit1 = As<QLineEdit>(controls_, FormControl::Edit1);
    GroupBox1 = As<QGroupBox>(controls_, FormControl::GroupBox1);
    RadioButton1 = As<QRadioButton>(controls_, FormControl::RadioButton1);
    RadioButton2 = As<QRadioButton>(controls_, FormControl::RadioButton2);
    RadioButton3 = As<QRadioButton>(controls_, FormControl::RadioButton3);
    LabelFName = As<QLabel>(controls_, FormControl::LabelFName);
    Label5 = As<QLabel>(controls_, FormControl::Label5);
    Label6 = As<QLabel>(controls_, FormControl::Label6);
    Label7 = As<QLabel>(controls_, FormControl::Label7);
    Label14 = As<QLabel>(controls_, FormControl::Label14);
    Label15 = As<QLabel>(controls_, FormControl::Label15);
    LabelM = As<QLabel>(controls_, FormControl::LabelM);
    // Counts on from LabelS1, so k = 2 reads the enumerator two places after it. The label
    // enumerators must stay consecutive and in this order.
    for (std::size_t k = 0; k < LabelS.size(); ++k)
        LabelS[k] =
            As<QLabel>(controls_, static_cast<FormControl>(Index(FormControl::LabelS1) + k));
    Memo1 = As<QPlainTextEdit>(controls_, FormControl::Memo1);
    TabSheet1 = controls_[Index(FormControl::TabSheet1)];
    TabSheet2 = controls_[Index(FormControl::TabSheet2)];
    TabSheet3 = controls_[Index(FormControl::TabSheet3)];
    TabSheet4 = controls_[Index(FormControl::TabSheet4)];
    TabSheet5 = controls_[Index(FormControl::TabSheet5)];
    SG1 = As<TStringGrid>(controls_, FormControl::SG1);
    SG2 = As<TStringGrid>(controls_, FormControl::SG2);
    SG3 = As<TStringGrid>(controls_, FormControl::SG3);
    SG4 = As<TStringGrid>(controls_, FormControl::SG4);

    FollowWindowSize(); // the status line as tall as its font needs

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One timeout for each StartTimer call; without this the handler would run again at every
    // interval.
    Timer1->setSingleShot(true);
}

// Made at the first call and kept, so later calls return the same dialog with whatever was last
// set on it. The window is its parent and deletes it.
QFileDialog* QtForm1::OpenDialog() {
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        // Qt's own dialog is used so that its texts come from the translation LoadQtJapanese
        // installs.
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenDialog1->setSizeGripEnabled(true);
    }
    return OpenDialog1;
}

// Kept after the first call in the same way as the open dialog.
QFileDialog* QtForm1::SaveDialog() {
    if (!SaveDialog1) {
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
        SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave); // asks before replacing
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        // Added only when the typed name has no suffix: "total" becomes "total.xlsx".
        SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));
        SaveDialog1->setSizeGripEnabled(true);
    }
    return SaveDialog1;
}

} // namespace sa
