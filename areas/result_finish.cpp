#include "result_finish.h"

#include "result_layout.h"
#include "shown_number.h"

namespace sa {

namespace {

// Rounds the cell's running sum, writes its number text, returns the rounded
// value.
double RoundCell(ResultGrid& grid, std::int32_t col, std::int32_t row, int decimals, int mode) {
    const double r = RoundValue(decimals, mode, TextToFloat(grid.Cell(col, row)));
    grid.SetCell(col, row, ShownNumber(decimals, r));
    return r;
}

} // namespace

Text KindResultCaption(std::int32_t kind, double total, int decimals, int mode,
                       const Text& unitText) {
    return Text(KindCaption(kind)) + ShownNumber(decimals, RoundValue(decimals, mode, total)) +
           u" " + unitText;
}

void FinishGroupTable(const ResultGrid& sg1, ResultGrid& sg2, int decimals, int mode) {
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        double T = 0;
        for (std::int32_t g = 0; g < 16; ++g) {
            double sum = 0;
            for (std::int32_t l = 0; l < 16; ++l)
                sum += TextToFloat(sg1.Cell(c, LayerRow(g, l)));
            const double r = RoundValue(decimals, mode, sum);
            sg2.SetCell(c, GroupRow(g), ShownNumber(decimals, r));
            T += r;
        }
        sg2.SetCell(c, kGroupTotalRow, ShownNumber(decimals, T));
    }
}

void FinishLayerTable(ResultGrid& sg1, int decimals, int mode) {
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        double T = 0;
        for (std::int32_t g = 0; g < 16; ++g) {
            double G = 0;
            for (std::int32_t l = 0; l < 16; ++l) {
                const double r = RoundCell(sg1, c, LayerRow(g, l), decimals, mode);
                G += r;
                T += r;
            }
            sg1.SetCell(c, GroupSubtotalRow(g),
                        ShownNumber(decimals, RoundValue(decimals, mode, G)));
        }
        sg1.SetCell(c, kLayerTotalRow, ShownNumber(decimals, T));
    }
}

void FinishColourTable(ResultGrid& sg3, int decimals, int mode) {
    const std::int32_t last = sg3.RowCount() - 1;
    for (std::int32_t c = 1; c <= kKindCount; ++c) {
        double T = 0;
        for (std::int32_t row = 1; row < last; ++row)
            T += RoundCell(sg3, c, row, decimals, mode);
        sg3.SetCell(c, last, ShownNumber(decimals, T));
    }
}

} // namespace sa
