/*
 * Shows a ResultGrid in a Qt table view whose headers stand in for the grid's fixed first row and
 * first column. Writes go from the view to the model, which stores the text and emits the signal
 * that makes the view read it again through data or headerData. Grid indices are one higher than
 * model indices, so nearly every step here adds or subtracts 1. Cell (0, 0) belongs to neither
 * header nor body; a label laid over the corner shows it and has to be refreshed separately.
 */
#include "string_grid.h"

#include <algorithm>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>

#include "qt_text.h"

namespace sa {

GridModel::GridModel(std::int32_t colCount, std::int32_t rowCount, QObject* parent)
    : QAbstractTableModel(parent), grid_(colCount, rowCount) {}

// The model counts body rows only, one fewer than the grid. Going from 5 grid rows to 8 inserts
// model rows 4 to 6; going from 5 to 3 removes model rows 2 and 3. The grid changes between the
// begin and end calls, because views expect the old count at the first and the new one at the
// second. An unchanged count signals nothing.
void GridModel::SetRowCount(std::int32_t rows) {
    if (rows < 1)
        rows = 1; // the fixed heading row always stays
    const int oldBody = grid_.RowCount() - 1;
    const int newBody = rows - 1;
    if (newBody > oldBody) {
        beginInsertRows({}, oldBody, newBody - 1);
        grid_.SetRowCount(rows);
        endInsertRows();
    } else if (newBody < oldBody) {
        beginRemoveRows({}, newBody, oldBody - 1);
        grid_.SetRowCount(rows);
        endRemoveRows();
    }
}

// Exactly one signal fits each cell except (0, 0), which has no model index: nothing is emitted
// for it, and TStringGrid::SetCells updates the corner label instead.
void GridModel::SetCell(std::int32_t col, std::int32_t row, const std::u16string& text) {
    grid_.SetCell(col, row, text);
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0 && col > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

void GridModel::SetGrid(const ResultGrid& g) {
    // Rows are inserted or removed rather than the model reset, which would
    // also throw away the column widths the user has dragged. The new grid
    // comes in between, so the old one is not first grown to its size.
    const int oldBody = grid_.RowCount() - 1;
    const int newBody = std::max(g.RowCount(), 1) - 1;
    if (newBody > oldBody) {
        beginInsertRows({}, oldBody, newBody - 1);
        grid_ = g;
        endInsertRows();
    } else if (newBody < oldBody) {
        beginRemoveRows({}, newBody, oldBody - 1);
        grid_ = g;
        endRemoveRows();
    } else {
        grid_ = g;
    }
    // The row signals cover only added or removed rows, while the rows that stay may hold new
    // texts too, so both headers and the whole body are announced as changed. The checks avoid
    // ranges that end at -1.
    const int cols = grid_.ColCount() - 1;
    const int rows = grid_.RowCount() - 1;
    if (cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    if (rows > 0)
        emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    if (cols > 0 && rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
}

// A table's cells have no children, so a valid parent gets 0.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.RowCount() - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.ColCount() - 1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return ToQ(grid_.Cell(index.column() + 1, index.row() + 1));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    // A section past the grid's end gets an empty value rather than a read outside the grid.
    if (orientation == Qt::Horizontal)
        return section + 1 < grid_.ColCount() ? ToQ(grid_.Cell(section + 1, 0)) : QVariant();
    return section + 1 < grid_.RowCount() ? ToQ(grid_.Cell(0, section + 1)) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TStringGrid::TStringGrid(std::int32_t colCount, std::int32_t rowCount, QWidget* parent)
    : QTableView(parent), model_(new GridModel(colCount, rowCount, this)),
      corner_(new QLabel(this)) {
    // Both members exist by now: calls from here on can lead to updateGeometries, which uses them.
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Scrolling by whole columns would make the parts of a column wider than the view hard to
    // reach.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* top = horizontalHeader();
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setMinimumSectionSize(8);
    top->setDefaultSectionSize(kDefaultColWidth);
    top->setFixedHeight(kDefaultRowHeight);
    top->setHighlightSections(false);
    top->setSectionsClickable(false);

    QHeaderView* left = verticalHeader();
    left->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setSectionResizeMode(QHeaderView::Fixed);
    left->setMinimumSectionSize(8);
    left->setDefaultSectionSize(kDefaultRowHeight);
    left->setFixedWidth(kDefaultColWidth);
    left->setHighlightSections(false);
    left->setSectionsClickable(false);

    // Over the disabled corner button, aligned as the headers' texts.
    corner_->setObjectName(QStringLiteral("corner"));
    corner_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    corner_->setIndent(4);
    corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowCorner();
}

void TStringGrid::SetGrid(const ResultGrid& g) {
    model_->SetGrid(g);
    ShowCorner();
}

QString TStringGrid::CornerText() const {
    return corner_->text();
}

// The label is a child of the view itself, not of its viewport, so its position starts inside the
// frame, where the headers begin. With an empty text it is hidden.
void TStringGrid::ShowCorner() {
    const QString text = ToQ(model_->Grid().Cell(0, 0));
    corner_->setText(text);
    corner_->setVisible(!text.isEmpty());
    const int frame = frameWidth();
    corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

// The base class sizes the headers first; the corner then takes its size from them.
void TStringGrid::updateGeometries() {
    QTableView::updateGeometries();
    ShowCorner();
}

QString TStringGrid::Cells(std::int32_t col, std::int32_t row) const {
    return ToQ(model_->Grid().Cell(col, row));
}

void TStringGrid::SetCells(std::int32_t col, std::int32_t row, const QString& text) {
    model_->SetCell(col, row, FromQ(text));
    if (col == 0 && row == 0)
        ShowCorner();
}

// setFixedWidth sets minimum and maximum alike, so the minimum is the label column's width as last
// set.
int TStringGrid::ColWidth(std::int32_t col) const {
    return col == 0 ? verticalHeader()->minimumWidth() : horizontalHeader()->sectionSize(col - 1);
}

void TStringGrid::SetColWidth(std::int32_t col, int width) {
    if (col == 0) {
        verticalHeader()->setFixedWidth(width);
        ShowCorner();
    } else
        horizontalHeader()->resizeSection(col - 1, width);
}

// The indexes come in no promised order, so the bounds are taken over all of them. Model rows 1 to
// 2 in columns 0 to 1 give left 1, right 2, top 2, bottom 3. Left and top are at least 1: the
// fixed row and column are never included.
std::optional<CellRange> TStringGrid::SelectedCells() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    CellRange range{selected.front().column() + 1, selected.front().row() + 1,
                    selected.front().column() + 1, selected.front().row() + 1};
    for (const QModelIndex& index : selected) {
        range.left = std::min(range.left, index.column() + 1);
        range.right = std::max(range.right, index.column() + 1);
        range.top = std::min(range.top, index.row() + 1);
        range.bottom = std::max(range.bottom, index.row() + 1);
    }
    return range;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // An ignored key event goes on to the parent widget; the base class would put the current
        // cell on the clipboard and accept it.
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace sa
