// The window as TForm1's view: the controls' values, the pages, the status
// line, the dialogs, the window's place.

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QWindow>

#include "column_fit.h"
#include "error_report.h"
#include "frame_extents_x11.h"
#include "path_elide.h"
#include "qt_form1.h"
#include "qt_text.h"
#include "string_grid.h"
#include "widest_columns.h"

namespace sa {

QString QtFileFilter(const std::u16string& filter) {
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList entries;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << description + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::array<bool, 3> QtForm1::RadioButtons() {
    return {RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked()};
}

void QtForm1::SetRadioButtons(const std::array<bool, 3>& checked) {
    // The state may have no button checked; an exclusive group would refuse
    // to uncheck its last button.
    QRadioButton* const radios[3] = {RadioButton1, RadioButton2, RadioButton3};
    for (QRadioButton* r : radios)
        r->setAutoExclusive(false);
    for (std::size_t k = 0; k < 3; ++k)
        radios[k]->setChecked(checked[k]);
    for (QRadioButton* r : radios)
        r->setAutoExclusive(true);
}

namespace {

QComboBox* ComboOf(const QtForm1& form, FormCombo box) {
    return static_cast<QComboBox*>(form.Control(ControlOf(box)));
}

} // namespace

std::int32_t QtForm1::ComboIndex(FormCombo box) {
    return ComboOf(*this, box)->currentIndex();
}

void QtForm1::SetComboIndex(FormCombo box, std::int32_t index) {
    ComboOf(*this, box)->setCurrentIndex(index);
}

Text QtForm1::Edit1Text() {
    return FromQ(Edit1->text());
}

void QtForm1::SetEdit1(const Text& text, std::int32_t maxLength) {
    Edit1->setMaxLength(maxLength);
    Edit1->setText(ToQ(text));
}

void QtForm1::SetEdit1MaxLength(std::int32_t maxLength) {
    Edit1->setMaxLength(maxLength);
}

Text QtForm1::FileCaption() {
    return fileCaption_;
}

void QtForm1::SetFileCaption(const Text& text) {
    // A long path keeps its file name and loses the middle of its folder;
    // the whole path is the tooltip.
    fileCaption_ = text;
    const QFontMetrics metrics(LabelFName->font());
    const int room = GroupBox1->width() - LabelFName->x() - kFileCaptionRightGap;
    const Text shown = ElidePathMiddle(
        text, room, [&metrics](const Text& t) { return metrics.horizontalAdvance(ToQ(t)); });
    LabelFName->setText(ToQ(shown));
    LabelFName->setToolTip(shown == text ? QString() : ToQ(text));
    LabelFName->adjustSize();
}

void QtForm1::SetEnabled(FormControl control, bool enabled) {
    Control(control)->setEnabled(enabled);
}

ResultPage QtForm1::ActivePage() {
    return PageOfTab(PageControl1->currentIndex()).value_or(ResultPage::KindTotals);
}

void QtForm1::SetActivePage(ResultPage page) {
    PageControl1->setCurrentIndex(TabOf(page));
}

void QtForm1::SetKindLabel(std::int32_t kind, const Text& caption) {
    LabelS[static_cast<std::size_t>(kind)]->setText(ToQ(caption));
    LabelS[static_cast<std::size_t>(kind)]->adjustSize();
    FitMemo1();
}

void QtForm1::FitMemo1() {
    int right = 0;
    for (QLabel* label : LabelS)
        right = std::max(right, label->geometry().right() + 1);
    const int page = TabSheet1->width() > 0 ? TabSheet1->width() : PageControl1->width() - 2;
    Memo1->setFixedWidth(Memo1Width(page, right));
}

TStringGrid* QtForm1::GridOf(ResultPage page) const {
    const std::optional<FormControl> grid = GridControl(page);
    return grid ? static_cast<TStringGrid*>(Control(*grid)) : nullptr;
}

void QtForm1::FitGridColumns(TStringGrid* grid, const FormRow& row) {
    // Every column as wide as its widest text in the font it is shown in
    // ("合計[mm2]", "F－計", "SXF256", colour codes, the sheet's 記号 in the
    // row captions').
    const GridFonts fonts{grid->verticalHeader()->font(), grid->horizontalHeader()->font(),
                          grid->font()};
    const ColumnPadding padding{2 * QFontMetrics(fonts.labels).averageCharWidth(),
                                2 * QFontMetrics(fonts.values).averageCharWidth()};
    const std::vector<std::int32_t> widths =
        ColumnWidthsOf(row, WidestColumns(grid->Grid(), fonts), padding, 96);
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid->SetColWidth(static_cast<std::int32_t>(c), widths[c]);
}

void QtForm1::SetGrid(ResultPage page, const ResultGrid& cells) {
    TStringGrid* g = GridOf(page);
    if (!g)
        return;
    const FormRow& row = RowOf(*GridControl(page));
    g->SetGrid(cells);
    FitGridColumns(g, row);
    if (page == ResultPage::AreaSheet) {
        // The grid fills its page, as wide as page 1; its vertical scroll bar
        // is counted whether shown yet or not.
        const int pageWidth =
            TabSheet1->width() > 0 ? TabSheet1->width() : PageControl1->width() - 2;
        const int room =
            pageWidth - 2 * g->frameWidth() - g->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int others = 0;
        for (std::int32_t c = 0; c < cells.ColCount(); ++c)
            if (c != kSheetFormulaColumn)
                others += g->ColWidth(c);
        g->SetColWidth(kSheetFormulaColumn,
                       SheetFormulaWidth(g->ColWidth(kSheetFormulaColumn), others, room));
    }
}

void QtForm1::SetStatus(const StatusText& text) {
    status_ = text;
    ShowStatus();
    LabelM->repaint();
}

void QtForm1::ShowStatus() {
    const QFontMetrics metrics(LabelM->font());
    const int room = LabelM->width() - 2 * metrics.averageCharWidth();
    const Text whole = status_.Whole();
    const Text shown = FitStatusText(
        status_, room, [&metrics](const Text& t) { return metrics.horizontalAdvance(ToQ(t)); });
    LabelM->setText(ToQ(shown));
    LabelM->setToolTip(shown == whole ? QString() : ToQ(whole));
}

void QtForm1::FollowWindowSize() {
    const int dx = width() - kFormWidth;
    const int dy = height() - kFormHeight;
    for (const FormRow& row : FormRows()) {
        if (row.follow == Follow::Stays)
            continue;
        const LayoutRect r = FollowingRect(row, dx, dy);
        QWidget* control = Control(row.control);
        if (control == LabelM) {
            // As tall as a line of its font needs, its bottom edge kept.
            const int height = std::max(r.height, QFontMetrics(LabelM->font()).height());
            LabelM->setGeometry(r.left, r.top + r.height - height, r.width, height);
        } else {
            control->setGeometry(r.left, r.top, r.width, r.height);
        }
    }
    FitMemo1();
    ShowStatus();
}

ScreenSize QtForm1::ClientSize() {
    return {width(), height()};
}

void QtForm1::SetClientSize(ScreenSize size) {
    // Asked again once the window manager has framed the window: a resize to
    // the same size then would only disturb it.
    const QSize wanted(std::max(size.width, kFormWidth), std::max(size.height, kFormHeight));
    if (wanted != this->size())
        resize(wanted);
}

std::optional<CellRange> QtForm1::SelectedCells(ResultPage page) {
    const TStringGrid* grid = GridOf(page);
    return grid ? grid->SelectedCells() : std::nullopt;
}

void QtForm1::CopyToClipboard(const Text& text) {
    QGuiApplication::clipboard()->setText(ToQ(text));
}

void QtForm1::ShowInformation(const Text& text, const Text& title) {
    QMessageBox::information(this, ToQ(title), ToQ(text));
}

std::optional<Text> QtForm1::ChooseWorkbookFile(const Text& folder, const Text& fileName,
                                                const Text& filter) {
    QFileDialog* dialog = OpenDialog();
    dialog->setNameFilter(QtFileFilter(filter));
    dialog->setDirectory(ToQ(folder));
    dialog->selectFile(ToQ(fileName));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQ(QFileInfo(dialog->selectedFiles().constFirst()).absoluteFilePath());
}

std::optional<Text> QtForm1::ChooseBookFile(const Text& folder, const Text& fileName) {
    QFileDialog* dialog = SaveDialog();
    dialog->setNameFilter(QtFileFilter(kBookFilter));
    dialog->setDirectory(ToQ(folder));
    dialog->selectFile(ToQ(fileName));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQ(QFileInfo(dialog->selectedFiles().constFirst()).absoluteFilePath());
}

void QtForm1::ShowError(const Text& text) {
    ShowErrorReport(this, ToQ(text));
}

QRect QtForm1::FrameRect() const {
    if (!WindowManagerRuns())
        return frameGeometry(); // as move() placed it
    return geometry().marginsAdded(FrameExtents(*this).value_or(QMargins()));
}

bool QtForm1::IsFramed() const {
    const std::optional<QMargins> margins = FrameExtents(*this);
    return margins && !margins->isNull();
}

ScreenPoint QtForm1::WindowPosition() {
    const QPoint p = FrameRect().topLeft();
    return {p.x(), p.y()};
}

ScreenSize QtForm1::WindowFrameSize() {
    const QSize s = FrameRect().size();
    return {s.width(), s.height()};
}

void QtForm1::MoveWindow(ScreenPoint topLeft) {
    const QPoint p(topLeft.x, topLeft.y);
    QWindow* window = windowHandle();
    if (!window || !WindowManagerRuns()) {
        move(p); // Qt's own frame rule, which FrameRect reads back
        return;
    }
    // Under a window manager the client is placed, never the frame: asked
    // for the frame's place, Qt tells the window manager to read it by the
    // window's gravity, and openbox places the client there all the same,
    // so the window crept up by its title bar at every start. A client place
    // (static gravity) means the same to every window manager; before the
    // frame is known its margins count as none, and the window is placed
    // again once it is.
    const std::optional<QMargins> margins = FrameExtents(*this);
    const bool framed = margins && !margins->isNull();
    pendingMove_.reset();
    if (!framed)
        pendingMove_ = p;
    window->setPosition(framed ? p + QPoint(margins->left(), margins->top()) : p);
}

std::vector<ScreenRect> QtForm1::ScreenWorkAreas() {
    std::vector<ScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

} // namespace sa
