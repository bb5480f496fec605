#pragma once
// The finishing of a run: the running sums of the tables become the shown
// numbers of their cells, and the grand totals add up the numbers shown
// above them, exactly (so a grand total is not rounded again and may differ
// from the page-1 caption of the same kind, which rounds the kind total as it
// was added up). Every number is a ShownNumber of the run's rounding.

#include <cstdint>
#include <functional>

#include "result_grid.h"
#include "rounded_cells.h"
#include "running_cells.h"
#include "shown_number.h"

namespace sa {

// The page-1 text of kind <kind>: its caption, the shown total, a blank and
// the unit text, e.g. "三角形ソリッド面積：12.500 [mm2]".
Text KindResultCaption(std::int32_t kind, const ShownNumber& total, const Text& unitText);

// A table's running sums as the finishing reads them: either the values as
// computed (each cell shows its sum rounded) or the values rounded before
// they were added (each cell shows its exact sum, which rounding again would
// leave as it is).
class TableSums {
public:
    TableSums(const RunningCells& unrounded, const Rounding& rounding)
        : unrounded_(&unrounded), rounding_(rounding) {}
    TableSums(const RoundedCells& rounded, const Rounding& rounding)
        : rounded_(&rounded), rounding_(rounding) {}

    const Rounding& CellRounding() const { return rounding_; }
    // What the cell shows.
    ShownNumber Cell(std::int32_t col, std::int32_t row) const;
    // The sum of the cells of rows first..first+count-1, rounded once: sums
    // of values as computed are added as they are and rounded, sums of
    // rounded values are added exactly.
    ShownNumber RoundedSum(std::int32_t col, std::int32_t first, std::int32_t count) const;

private:
    const RunningCells* unrounded_ = nullptr;
    const RoundedCells* rounded_ = nullptr;
    Rounding rounding_;
};

// Every data cell of the tables is written here.

// The per-group table from the per-layer running sums: each group value is the
// rounded sum of its 16 layer sums; row 17 sums the group values.
void FinishGroupTable(const TableSums& layerSums, ResultGrid& groups);

// Per layer: each layer cell its shown sum; each subtotal the sum of the
// group's shown cells; row 289 the sum of all shown layer cells. Spacer rows
// stay empty.
void FinishLayerTable(const TableSums& layerSums, ResultGrid& layers);

// Per colour: rows 1 to the second-last their shown sums; the last row their
// sum. rowDone(row), when given, is called once each of those rows is
// written, which reads its sums no more, in row order: a table of tens of
// thousands of rows can give its sums back while its texts are made.
void FinishColourTable(const TableSums& colourSums, ResultGrid& colours,
                       const std::function<void(std::int32_t)>& rowDone = {});

} // namespace sa
