#pragma once
// TStringGrid: a table of texts with one fixed heading row (row 0) and one
// fixed label column (column 0), addressed like the result tables as
// (column, row). The fixed row and column are the view's headers, so they stay
// in place while the body scrolls, and the corner between them shows cell
// (0, 0) (the area sheet's 記号); the texts themselves live in a ResultGrid.
// Ranges can be selected and columns resized; nothing can be edited.

#include <optional>

#include <QAbstractTableModel>
#include <QTableView>

class QLabel;

#include "form1_layout.h"
#include "page_copy.h"
#include "result_grid.h"

namespace sa {

// Shows a ResultGrid: model cell (r, c) is grid cell (c + 1, r + 1); the
// horizontal header holds row 0 and the vertical header column 0.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(std::int32_t colCount, std::int32_t rowCount, QObject* parent = nullptr);

    const ResultGrid& Grid() const { return grid_; }
    void SetRowCount(std::int32_t rows);
    void SetCell(std::int32_t col, std::int32_t row, const std::u16string& text);
    // Takes every text and the row count of g (whose column count must match).
    void SetGrid(const ResultGrid& g);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ResultGrid grid_;
};

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    // A grid of colCount x rowCount cells, every column defaultColWidth wide
    // and every row defaultRowHeight high.
    TStringGrid(std::int32_t colCount, std::int32_t rowCount, QWidget* parent = nullptr);

    std::int32_t ColCount() const { return model_->Grid().ColCount(); }
    std::int32_t RowCount() const { return model_->Grid().RowCount(); }
    void SetRowCount(std::int32_t rows) { model_->SetRowCount(rows); }

    // The caller keeps col and row inside the grid.
    QString Cells(std::int32_t col, std::int32_t row) const;
    void SetCells(std::int32_t col, std::int32_t row, const QString& text);
    const ResultGrid& Grid() const { return model_->Grid(); }
    void SetGrid(const ResultGrid& g);
    // The corner's text as shown (cell (0, 0)).
    QString CornerText() const;

    int ColWidth(std::int32_t col) const;
    void SetColWidth(std::int32_t col, int width);

    static constexpr int kDefaultColWidth = sa::kDefaultColWidth;
    static constexpr int kDefaultRowHeight = 24;

    // The selected cells in the grid's (column, row) addressing: the range
    // around every selected cell; nothing when none is selected.
    std::optional<CellRange> SelectedCells() const;

protected:
    // Ctrl+C is the window's (the page's text goes to the clipboard), not the
    // view's own copy of the current cell.
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void ShowCorner();

    GridModel* model_;
    QLabel* corner_;
};

} // namespace sa
