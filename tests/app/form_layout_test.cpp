// The window as built: names, texts, item lists, initial choices, colours,
// geometry, tab order and fonts.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "form1_layout.h"
#include "panel.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace sa::test {
namespace {

using LayoutTest = WindowTest;

// The minimum size equals the opening size while the maximum stays at Qt's unlimited value, so the
// user can drag the window larger but never below 500 x 513, although it has no maximise button.
TEST_F(LayoutTest, WindowGrowsFromItsDesignedSizeWithTitleIconAndNoMaximise) {
    QtForm1 form(ExePath());
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form.windowTitle(), ToQ(kFormTitle));
    EXPECT_EQ(form.size(), QSize(500, 513));
    EXPECT_EQ(form.minimumSize(), QSize(500, 513));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form.Panel1->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form.Panel2->palette().color(QPalette::Window), QColor(192, 220, 192));
    // A child widget takes over its parent's palette unless it is given one, so this inequality
    // shows that Panel3 does not simply inherit the form's green.
    EXPECT_NE(form.Panel3->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(187, 235, 244));
}

TEST_F(LayoutTest, EveryControlHasItsNameAndKind) {
    QtForm1 form(ExePath());
    // findChild searches the whole tree below the form by object name, so controls nested in
    // panels and pages are found from here too. Renaming a control breaks this list.
    const char* const widgets[] = {
        "Panel1",    "Panel2",       "Panel3",       "Panel4",       "Panel5",     "Panel6",
        "Panel7",    "ComboBox1",    "ComboBox2",    "ComboBox3",    "ComboBox4",  "Edit1",
        "Button1",   "Button2",      "Button3",      "Button4",      "ButtonExe",  "ButtonBook",
        "GroupBox1", "RadioButton1", "RadioButton2", "RadioButton3", "LabelFName", "Label5",
        "Label6",    "Label7",       "Label14",      "Label15",      "LabelM",     "LabelS1",
        "LabelS7",   "Memo1",        "PageControl1", "TabSheet1",    "TabSheet2",  "TabSheet3",
        "TabSheet4", "SG1",          "SG2",          "SG3",          "TabSheet5",  "Panel8",
        "SG4"};
    for (const char* name : widgets)
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(form.findChild<QTabWidget*>(QStringLiteral("PageControl1")), nullptr);
    EXPECT_NE(form.findChild<TStringGrid*>(QStringLiteral("SG3")), nullptr);
    // A QTimer is not a widget, so the QWidget lookup above could not find it and it needs its own
    // typed search.
    EXPECT_NE(form.findChild<QTimer*>(QStringLiteral("Timer1")), nullptr);
    // The open dialog is built when "ファイル選択をしてEXCEL起動" first needs it.
    EXPECT_EQ(form.findChild<QFileDialog*>(QStringLiteral("OpenDialog1")), nullptr);
    // Building the form does not start the timer; the start-up test finds it running only after
    // ShowForm.
    EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(LayoutTest, TextsItemsAndInitialChoices) {
    QtForm1 form(ExePath());
    EXPECT_EQ(form.Button1->text(), ToQ(u"ＯＫ (&Y)"));
    EXPECT_EQ(form.Button2->text(), ToQ(u"キャンセル (&N)"));
    // The form is not shown in this test, so isVisible() would be false for every control.
    // isHidden() singles out the one that was hidden explicitly.
    EXPECT_TRUE(form.Button2->isHidden());
    EXPECT_EQ(form.Button3->text(), ToQ(u"再計算"));
    EXPECT_EQ(form.Button4->text(), ToQ(u"現在PageをEXCELへ"));
    EXPECT_FALSE(form.Button4->isEnabled());
    EXPECT_EQ(form.ButtonExe->text(), ToQ(u"実行"));
    EXPECT_EQ(form.GroupBox1->title(), ToQ(u"いずれかを選択し実行して下さい"));
    EXPECT_TRUE(form.RadioButton1->isChecked());
    EXPECT_EQ(form.RadioButton3->text(), ToQ(u"既に起動しているEXCELと接続"));
    EXPECT_EQ(form.LabelFName->text(), ToQ(u"ファイル名："));
    EXPECT_EQ(form.Label15->text(),
              ToQ(u"EXCELで表を挿入する位置(左上)を選択し［EXCELへ］をクリックして下さい。"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("12")); // until the settings are applied
    // Six characters are just enough for the upper end of the range that the memo states, 999999.
    EXPECT_EQ(form.Edit1->maxLength(), 6);

    const auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    };
    EXPECT_EQ(items(form.ComboBox1), QStringList({ToQ(u"各値を丸めず各合計を算出し、丸める"),
                                                  ToQ(u"各値を丸めて各合計を算出")}));
    EXPECT_EQ(items(form.ComboBox2), QStringList({QStringLiteral("mm"), ToQ(u"ｍ")}));
    EXPECT_EQ(items(form.ComboBox3),
              QStringList({ToQ(u"切り捨て"), ToQ(u"切り上げ"), ToQ(u"四捨五入")}));
    EXPECT_EQ(form.ComboBox4->count(), 9);
    // The text at index 8 is "8", which pins the list to start at zero: a list from 1 to 9 would
    // also have nine items but show "9" here.
    EXPECT_EQ(form.ComboBox4->itemText(8), QStringLiteral("8"));
    EXPECT_EQ(form.ComboBox3->currentIndex(), 2);
    EXPECT_EQ(form.ComboBox4->currentText(), QStringLiteral("3"));
    // With typing ruled out, the user can only pick a listed entry, so the saved indices always
    // refer to items of the lists.
    for (QComboBox* box : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4})
        EXPECT_FALSE(box->isEditable());

    ASSERT_EQ(form.PageControl1->count(), 5);
    // tabText() returns the raw text with its ampersand, which makes the following character the
    // Alt shortcut of the page.
    EXPECT_EQ(form.PageControl1->tabText(1), QStringLiteral("Page(&2)"));
    EXPECT_EQ(form.PageControl1->tabText(4), ToQ(u"求積表(&5)"));
    EXPECT_EQ(form.PageControl1->widget(4), form.TabSheet5);
    EXPECT_EQ(form.Panel8->Caption(), ToQ(u"求積表"));
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_EQ(form.LabelS[5]->text(), ToQ(u"円外側ソリッド面積："));
    EXPECT_EQ(form.Panel5->Caption(), ToQ(u"レイヤグループ・レイヤ別表示"));
    EXPECT_EQ(form.Panel7->Caption(), ToQ(u"線色別表示"));

    // toPlainText() separates the memo's lines with a newline. The first, the last and some inner
    // lines are compared by index, so a line added or lost anywhere shifts at least one of them or
    // changes the count of 40.
    const QStringList memo = form.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(memo.size(), 40);
    EXPECT_EQ(memo[0], ToQ(u"ソリッド図形"));
    // This line looks blank but holds one full-width space; an empty string would not match.
    EXPECT_EQ(memo[4], ToQ(u"　"));
    EXPECT_EQ(memo[14], ToQ(u"入力範囲：8～999999"));
    EXPECT_EQ(memo[39], ToQ(u"　場合があります。"));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(LayoutTest, GridsStartEmptyWithTheirDimensions) {
    QtForm1 form(ExePath());
    EXPECT_EQ(form.SG1->ColCount(), 8);
    EXPECT_EQ(form.SG1->RowCount(), 290);
    EXPECT_EQ(form.SG2->RowCount(), 18);
    EXPECT_EQ(form.SG3->RowCount(), 269);
    EXPECT_EQ(form.SG1->ColWidth(3), 92);
    // One position lies in the heading row and the other in the heading column, so both kinds of
    // heading are blank until a run fills them.
    EXPECT_EQ(form.SG1->Cells(1, 0), QString());
    EXPECT_EQ(form.SG1->Cells(0, 1), QString());
    EXPECT_EQ(form.SG1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Contiguous selection keeps the selected cells in one unbroken block, which suits copying
    // them as rows of tab-separated text.
    EXPECT_EQ(form.SG1->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(form.SG1->CornerText(), QString());

    // The area sheet shows its captions before any run, 記号 in the corner,
    // the formula column the widest.
    EXPECT_EQ(form.SG4->ColCount(), 4);
    // The single row is the caption row, so no data row exists yet.
    EXPECT_EQ(form.SG4->RowCount(), 1);
    EXPECT_EQ(form.SG4->CornerText(), ToQ(u"記号"));
    // The first of the four columns is the corner and the row headings, so header section n
    // belongs to grid column n + 1: section 0 is the second column and section 2 the fourth.
    EXPECT_EQ(form.SG4->model()->headerData(0, Qt::Horizontal).toString(), ToQ(u"室名"));
    // Before a run the caption carries no unit; the sheet copied after a run reads 面積[mm2]
    // instead.
    EXPECT_EQ(form.SG4->model()->headerData(2, Qt::Horizontal).toString(), ToQ(u"面積"));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(form.SG4->ColWidth(c), kSheetColumnWidths[static_cast<std::size_t>(c)]) << c;
}

TEST_F(LayoutTest, PixelPlaces) {
    QtForm1 form(ExePath());
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    // geometry() is relative to each control's parent. The rows fit together without gaps: 472 +
    // 41 gives the window height of 513, and 1 + 203 = 204, 204 + 94 = 298 and 298 + 173 = 471
    // stack the three blocks with a pixel left at either end of 472. Changing one height means
    // moving everything below it.
    const Place places[] = {
        {form.Panel1, {0, 0, 500, 472}},       {form.Panel2, {0, 472, 500, 41}},
        {form.Button1, {4, 4, 85, 35}},        {form.PageControl1, {1, 1, 498, 203}},
        {form.Panel4, {1, 204, 498, 94}},      {form.Panel3, {1, 298, 498, 173}},
        {form.Edit1, {241, 62, 81, 25}},       {form.Button3, {338, 47, 153, 41}},
        {form.GroupBox1, {8, 4, 322, 113}},    {form.RadioButton2, {8, 48, 218, 17}},
        {form.ButtonExe, {232, 16, 81, 41}},   {form.Button4, {336, 19, 155, 41}},
        {form.ButtonBook, {336, 68, 155, 41}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
    EXPECT_EQ(form.ComboBox1->pos(), QPoint(8, 6));
    EXPECT_EQ(form.ComboBox1->width(), 313);
    EXPECT_EQ(form.ComboBox2->geometry().topLeft(), QPoint(382, 6));
    EXPECT_EQ(form.Label7->pos(), QPoint(87, 66));
    EXPECT_EQ(form.LabelS[6]->pos(), QPoint(8, 152));
    EXPECT_EQ(form.LabelM->alignment(), Qt::AlignCenter);
    // The status line is as tall as a line of its font, Japanese glyphs
    // included, so that nothing of them is cut at the bottom.
    EXPECT_GE(form.LabelM->height(), 19);
    EXPECT_GE(form.LabelM->height(), QFontMetrics(form.LabelM->font()).height());
    // QRect::bottom() is top + height - 1, so this leaves one free pixel row under the label: with
    // Panel3 173 high, the label ends at 171 and row 172 stays clear.
    EXPECT_EQ(form.LabelM->geometry().bottom(), form.Panel3->height() - 2);
    // The bottom edge is fixed, so a taller font makes the label grow upwards. It must still begin
    // at least 17 pixels below the top of Label15, or the two texts would overlap.
    EXPECT_GE(form.LabelM->geometry().top(), form.Label15->geometry().top() + 17);
}

TEST_F(LayoutTest, TabOrderFollowsTheRows) {
    QtForm1 form(ExePath());
    const std::vector<QWidget*> expected = {
        form.ComboBox1, form.ComboBox3,    form.ComboBox4,    form.Edit1,        form.ComboBox2,
        form.Button3,   form.RadioButton1, form.RadioButton2, form.RadioButton3, form.ButtonExe,
        form.Button4,   form.ButtonBook,   form.Button1};
    std::vector<QWidget*> seen;
    QWidget* w = form.ComboBox1;
    // The focus chain is a ring that also holds controls missing from the expected list, so those
    // are skipped and each expected one is noted at its first visit. The limit of 500 steps ends
    // the walk when a control never turns up, and the shorter list then fails the comparison.
    for (int guard = 0; guard < 500 && seen.size() < expected.size(); ++guard) {
        if (std::find(expected.begin(), expected.end(), w) != expected.end() &&
            std::find(seen.begin(), seen.end(), w) == seen.end())
            seen.push_back(w);
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(seen, expected);
    // The focus chain contains widgets whatever their focus policy, so the walk above cannot tell
    // that Tab passes over the memo and Button2. Their policies are checked for that.
    EXPECT_EQ(form.Memo1->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(form.Button2->focusPolicy(), Qt::NoFocus);
}

// Tells whether a widget has the class that its row's kind calls for. The switch has no default,
// so a compiler can warn when a new kind lacks a case; a value outside the enumeration ends in
// false.
bool IsOfKind(QWidget* w, ControlKind kind) {
    switch (kind) {
    case ControlKind::Panel:
        return qobject_cast<TPanel*>(w) != nullptr;
    case ControlKind::PageControl:
        return qobject_cast<QTabWidget*>(w) != nullptr;
    case ControlKind::TabSheet:
        // Comparing meta-objects demands a plain QWidget exactly. A qobject_cast would accept any
        // control here, since all of them derive from QWidget.
        return w->metaObject() == &QWidget::staticMetaObject;
    case ControlKind::Label:
        return qobject_cast<QLabel*>(w) != nullptr;
    case ControlKind::Memo:
        // The memo must also take focus by click only, which keeps it out of the Tab order while
        // its text can still be selected and copied.
        return qobject_cast<QPlainTextEdit*>(w) != nullptr && w->focusPolicy() == Qt::ClickFocus;
    case ControlKind::StringGrid:
        return dynamic_cast<TStringGrid*>(w) != nullptr;
    case ControlKind::ComboBox:
        return qobject_cast<QComboBox*>(w) != nullptr;
    case ControlKind::Edit:
        return qobject_cast<QLineEdit*>(w) != nullptr;
    case ControlKind::Button:
        return qobject_cast<QPushButton*>(w) != nullptr;
    case ControlKind::GroupBox:
        return qobject_cast<QGroupBox*>(w) != nullptr;
    case ControlKind::RadioButton:
        return qobject_cast<QRadioButton*>(w) != nullptr;
    }
    return false;
}

// A control's caption as the user reads it (the memo: its lines).
QString CaptionOf(QWidget* w, ControlKind kind) {
    // The casts are unchecked, so the kind passed in must match the widget's real class.
    switch (kind) {
    case ControlKind::Panel:
        return static_cast<TPanel*>(w)->Caption();
    case ControlKind::Label:
        return static_cast<QLabel*>(w)->text();
    case ControlKind::Memo:
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    case ControlKind::Edit:
        return static_cast<QLineEdit*>(w)->text();
    case ControlKind::Button:
    case ControlKind::RadioButton:
        return static_cast<QAbstractButton*>(w)->text();
    case ControlKind::GroupBox:
        return static_cast<QGroupBox*>(w)->title();
    // Combo boxes, grids, page controls and tab sheets have no caption of their own here. A row of
    // the first three kinds must therefore have an empty caption to pass the comparison, and tab
    // sheets are compared through their tab text.
    default:
        return {};
    }
}

// Joins the lines with the same newline that toPlainText() puts between them, without one at the
// end, so the result compares directly with the memo's text. No lines give an empty string.
QString Joined(std::span<const char16_t* const> lines) {
    QStringList list;
    for (const char16_t* line : lines)
        list << ToQ(line);
    return list.join(QLatin1Char('\n'));
}

TEST_F(LayoutTest, EveryControlIsBuiltAsItsRowDescribesIt) {
    QtForm1 form(ExePath());
    std::vector<QWidget*> stops;
    for (const FormRow& row : FormRows()) {
        const QString name = ToQ(row.name);
        SCOPED_TRACE(name.toStdString());
        QWidget* w = form.findChild<QWidget*>(name);
        // A missing control ends the whole test here, because everything below dereferences it.
        ASSERT_NE(w, nullptr);
        // The lookup by name and the lookup by the row's identifier must lead to the same object.
        EXPECT_EQ(w, form.Control(row.control));
        EXPECT_TRUE(IsOfKind(w, row.kind));

        QWidget* parent = form.Control(row.parent);
        // QTabWidget puts its pages into an internal stack, so a page's parentWidget() is not the
        // page control. Membership is checked with indexOf() instead, which gives -1 for a page
        // that is not there.
        if (row.kind == ControlKind::TabSheet) {
            auto* pages = static_cast<QTabWidget*>(parent);
            const int index = pages->indexOf(w);
            ASSERT_GE(index, 0);
            EXPECT_EQ(pages->tabText(index), ToQ(row.caption));
        } else {
            EXPECT_EQ(w->parentWidget(), parent);
        }

        // The remaining placings depend on the size of the page, which is settled only once the
        // window is shown; the next test covers them.
        if (row.placing == Placing::Fixed) {
            EXPECT_EQ(w->geometry(),
                      QRect(row.rect.left, row.rect.top, row.rect.width, row.rect.height));
        } else if (row.placing == Placing::TextSized) {
            // The row gives only the corner of such a label. Its size follows from the text and
            // the font, so it is compared with the size hint and not with numbers.
            EXPECT_EQ(w->pos(), QPoint(row.rect.left, row.rect.top));
            EXPECT_EQ(w->size(), static_cast<QLabel*>(w)->sizeHint());
        }

        if (row.kind == ControlKind::Memo) {
            EXPECT_EQ(CaptionOf(w, row.kind), Joined(row.items));
        } else if (row.kind != ControlKind::TabSheet) {
            EXPECT_EQ(CaptionOf(w, row.kind), ToQ(row.caption));
        }
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(box->count(), static_cast<int>(row.items.size()));
            for (int i = 0; i < box->count(); ++i)
                EXPECT_EQ(box->itemText(i), ToQ(row.items[static_cast<std::size_t>(i)]));
            EXPECT_EQ(box->currentIndex(), row.selected);
        }
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            EXPECT_EQ(pages->currentIndex(), row.selected);
        }
        if (auto* grid = dynamic_cast<TStringGrid*>(w)) {
            EXPECT_EQ(grid->ColCount(), row.columns);
            EXPECT_EQ(grid->RowCount(), row.rows);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->maxLength(), row.maxLength);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->isDefault(), row.isDefault);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            EXPECT_EQ(radio->isChecked(), row.checked);
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The comparison is exact, so a label with Qt's default alignment, left and vertically
            // centred, counts as not centred.
            EXPECT_EQ(label->alignment() == Qt::AlignCenter, row.centred);
        }
        EXPECT_EQ(w->testAttribute(Qt::WA_Disabled), !row.enabled);
        if (row.kind != ControlKind::TabSheet) { // only the page shown is visible
            EXPECT_EQ(w->isHidden(), !row.visible);
        }
        // Click-only focus counts as no tab stop, because Tab never reaches such a control even
        // though it can hold the focus.
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus && w->focusPolicy() != Qt::ClickFocus,
                  row.tabStop);
        // A QTabWidget hands its focus to its tab bar, so the tab bar is what the walk below has
        // to look for.
        if (row.tabStop)
            stops.push_back(row.kind == ControlKind::PageControl ? w->focusProxy() : w);
    }

    // Tab visits the controls that take it in the rows' order.
    std::vector<QWidget*> seen;
    // Starts at the first tab stop in row order, so the rows must contain at least one. Since the
    // expected order is taken from the rows, reordering them changes the required Tab order as
    // well.
    QWidget* w = stops.front();
    for (int guard = 0; guard < 500 && seen.size() < stops.size(); ++guard) {
        if (std::find(stops.begin(), stops.end(), w) != stops.end() &&
            std::find(seen.begin(), seen.end(), w) == seen.end())
            seen.push_back(w);
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(seen, stops);
}

TEST_F(LayoutTest, ControlsOnThePagesArePlacedAsTheirRowsDescribe) {
    auto form = ShowForm();
    for (const FormRow& row : FormRows()) {
        // These two placings do not depend on the page size and were compared in the previous test
        // on a form that was not shown.
        if (row.placing == Placing::Fixed || row.placing == Placing::TextSized)
            continue;
        SCOPED_TRACE(ToQ(row.name).toStdString());
        QWidget* w = form->Control(row.control);
        // A page lays its controls out once it is shown.
        form->PageControl1->setCurrentWidget(row.kind == ControlKind::TabSheet ? w
                                                                               : w->parentWidget());
        // Layout work is queued as events; without handling them here, the control could still
        // have its old geometry.
        QApplication::processEvents();
        // Both rectangles are in the parent's coordinates, starting at 0,0, so they can be
        // compared without conversion.
        const QRect page = w->parentWidget()->rect();
        switch (row.placing) {
        case Placing::FillsPage:
            EXPECT_EQ(w->geometry(), page);
            break;
        case Placing::RightEdge:
            // Only the row's width counts here. On a page 490 wide, a control 100 wide would start
            // at 390 and run the full height.
            EXPECT_EQ(w->geometry(),
                      QRect(page.width() - row.rect.width, 0, row.rect.width, page.height()));
            break;
        case Placing::TopBand:
            EXPECT_EQ(w->geometry(), QRect(0, 0, page.width(), row.rect.height));
            break;
        case Placing::BelowBand:
            // Takes everything from the row's top to the bottom of the page. It meets a band above
            // without gap or overlap only if that band's height equals this top.
            EXPECT_EQ(w->geometry(),
                      QRect(0, row.rect.top, page.width(), page.height() - row.rect.top));
            break;
        // The two placings that could arrive here were skipped above. A new placing needs its own
        // case, or its rows would pass without any comparison.
        default:
            break;
        }
    }
}

TEST_F(LayoutTest, FontIsTahoma13PixelsWithAJapaneseFallback) {
    QtForm1 form(ExePath());
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_TRUE(form.font().families().contains(QStringLiteral("Tahoma")));
    // Every Japanese caption has its glyphs in the fallback family.
    QFont japanese(QStringLiteral("Noto Sans CJK JP"));
    japanese.setPixelSize(13);
    const QFontMetrics metrics(japanese);
    // QFontInfo gives the family that was really found, which may be a substitute. If it is not
    // among the form's families, the test stops, since the glyph checks below would then examine a
    // font the window does not use.
    ASSERT_TRUE(form.font().families().contains(QFontInfo(japanese).family()))
        << QFontInfo(japanese).family().toStdString();
    for (QLabel* label : form.findChildren<QLabel*>()) {
        for (const QChar ch : label->text())
            EXPECT_TRUE(metrics.inFont(ch)) << label->objectName().toStdString();
    }
    for (const QChar ch : form.Memo1->toPlainText()) {
        // The newline only separates lines and has no glyph to look for. For other characters a
        // failure prints the code number, as the character itself may not be displayable.
        if (ch != QLatin1Char('\n')) {
            EXPECT_TRUE(metrics.inFont(ch)) << "Memo1 " << static_cast<int>(ch.unicode());
        }
    }
}

} // namespace
} // namespace sa::test
