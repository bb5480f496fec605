#include "result_finish.h"

#include <vector>

#include "result_layout.h"

namespace sa {

namespace {

// Writes the cells of one table. Most cells of a large colour table show 0,
// so that text is made once.
class CellWriter {
public:
    CellWriter(ResultGrid& grid, const Rounding& rounding)
        : grid_(grid), zeroText_(rounding.Zero().ToText()) {}

    // Writes the value's text; false for an exact 0, which adds nothing.
    bool Write(std::int32_t col, std::int32_t row, const ShownNumber& value) {
        if (value.IsExact() && value.IsZero()) {
            grid_.SetCell(col, row, zeroText_);
            return false;
        }
        grid_.SetCell(col, row, value.ToText());
        return true;
    }

private:
    ResultGrid& grid_;
    Text zeroText_;
};

} // namespace

ShownNumber TableSums::Cell(std::int32_t col, std::int32_t row) const {
    if (rounded_)
        return rounded_->Value(col, row);
    const double sum = unrounded_->Value(col, row);
    return sum == 0 ? rounding_.Zero() : rounding_.Round(sum);
}

ShownNumber TableSums::RoundedSum(std::int32_t col, std::int32_t first, std::int32_t count) const {
    if (rounded_) {
        ShownNumber sum = rounding_.Zero();
        for (std::int32_t row = first; row < first + count; ++row)
            sum += rounded_->Value(col, row);
        return sum;
    }
    double sum = 0;
    for (std::int32_t row = first; row < first + count; ++row)
        sum += unrounded_->Value(col, row);
    return rounding_.Round(sum);
}

Text KindResultCaption(std::int32_t kind, const ShownNumber& total, const Text& unitText) {
    return Text(KindCaption(kind)) + total.ToText() + u" " + unitText;
}

void FinishGroupTable(const TableSums& layerSums, ResultGrid& groups) {
    CellWriter cells(groups, layerSums.CellRounding());
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        ShownNumber T = layerSums.CellRounding().Zero();
        for (std::int32_t g = 0; g < 16; ++g) {
            const ShownNumber r = layerSums.RoundedSum(c, LayerRow(g, 0), 16);
            cells.Write(c, GroupRow(g), r);
            T += r;
        }
        cells.Write(c, kGroupTotalRow, T);
    }
}

void FinishLayerTable(const TableSums& layerSums, ResultGrid& layers) {
    CellWriter cells(layers, layerSums.CellRounding());
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        ShownNumber T = layerSums.CellRounding().Zero();
        for (std::int32_t g = 0; g < 16; ++g) {
            ShownNumber G = layerSums.CellRounding().Zero();
            for (std::int32_t l = 0; l < 16; ++l) {
                const ShownNumber r = layerSums.Cell(c, LayerRow(g, l));
                cells.Write(c, LayerRow(g, l), r);
                G += r;
                T += r;
            }
            // A sum of shown values has their decimals already: rounding it
            // again would leave it as it is.
            cells.Write(c, GroupSubtotalRow(g), G);
        }
        cells.Write(c, kLayerTotalRow, T);
    }
}

void FinishColourTable(const TableSums& colourSums, ResultGrid& colours,
                       const std::function<void(std::int32_t)>& rowDone) {
    CellWriter cells(colours, colourSums.CellRounding());
    const std::int32_t last = colours.RowCount() - 1;
    // Row by row, as the cells lie in memory (the table may have tens of
    // thousands of rows); each column's total still adds its rows in order.
    std::vector<ShownNumber> T(kKindCount + 1, colourSums.CellRounding().Zero());
    for (std::int32_t row = 1; row < last; ++row) {
        for (std::int32_t c = 1; c <= kKindCount; ++c) {
            const ShownNumber r = colourSums.Cell(c, row);
            if (cells.Write(c, row, r))
                T[static_cast<std::size_t>(c)] += r;
        }
        if (rowDone)
            rowDone(row);
    }
    for (std::int32_t c = 1; c <= kKindCount; ++c)
        cells.Write(c, last, T[static_cast<std::size_t>(c)]);
}

} // namespace sa
