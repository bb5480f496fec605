#include "result_finish.h"

#include <array>

#include "result_layout.h"
#include "shown_number.h"

namespace sa {

namespace {

// The rounding of one run. Most cells of a large colour table hold 0, which
// rounds to 0 under every mode, so its text is made once.
struct Rounding {
    int decimals;
    int mode;
    double zeroRounded;
    Text zeroText;

    Rounding(int d, int m)
        : decimals(d), mode(m), zeroRounded(RoundValue(d, m, 0.0)),
          zeroText(ShownNumber(d, zeroRounded)) {}

    // Rounds the cell's running sum, writes its number text, returns the
    // rounded value.
    double Cell(const RunningCells& sums, ResultGrid& grid, std::int32_t col,
                std::int32_t row) const {
        const double sum = sums.Value(col, row);
        if (sum == 0) { // a running sum is never -0, so this is RoundValue's +0
            grid.SetCell(col, row, zeroText);
            return zeroRounded;
        }
        const double r = RoundValue(decimals, mode, sum);
        grid.SetCell(col, row, ShownNumber(decimals, r));
        return r;
    }
};

} // namespace

Text KindResultCaption(std::int32_t kind, double total, int decimals, int mode,
                       const Text& unitText) {
    return Text(KindCaption(kind)) + ShownNumber(decimals, RoundValue(decimals, mode, total)) +
           u" " + unitText;
}

void FinishGroupTable(const RunningCells& layerSums, ResultGrid& groups, int decimals, int mode) {
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        double T = 0;
        for (std::int32_t g = 0; g < 16; ++g) {
            double sum = 0;
            for (std::int32_t l = 0; l < 16; ++l)
                sum += layerSums.Value(c, LayerRow(g, l));
            const double r = RoundValue(decimals, mode, sum);
            groups.SetCell(c, GroupRow(g), ShownNumber(decimals, r));
            T += r;
        }
        groups.SetCell(c, kGroupTotalRow, ShownNumber(decimals, T));
    }
}

void FinishLayerTable(const RunningCells& layerSums, ResultGrid& layers, int decimals, int mode) {
    const Rounding rounding(decimals, mode);
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        double T = 0;
        for (std::int32_t g = 0; g < 16; ++g) {
            double G = 0;
            for (std::int32_t l = 0; l < 16; ++l) {
                const double r = rounding.Cell(layerSums, layers, c, LayerRow(g, l));
                G += r;
                T += r;
            }
            layers.SetCell(c, GroupSubtotalRow(g),
                           ShownNumber(decimals, RoundValue(decimals, mode, G)));
        }
        layers.SetCell(c, kLayerTotalRow, ShownNumber(decimals, T));
    }
}

void FinishColourTable(const RunningCells& colourSums, ResultGrid& colours, int decimals,
                       int mode) {
    const Rounding rounding(decimals, mode);
    const std::int32_t last = colours.RowCount() - 1;
    // Row by row, as the cells lie in memory (the table may have tens of
    // thousands of rows); each column's total still adds its rows in order.
    std::array<double, kKindCount + 1> T{};
    for (std::int32_t row = 1; row < last; ++row)
        for (std::int32_t c = 1; c <= kKindCount; ++c)
            T[static_cast<std::size_t>(c)] += rounding.Cell(colourSums, colours, c, row);
    for (std::int32_t c = 1; c <= kKindCount; ++c)
        colours.SetCell(c, last, ShownNumber(decimals, T[static_cast<std::size_t>(c)]));
}

} // namespace sa
