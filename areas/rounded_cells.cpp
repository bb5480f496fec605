/*
 * Starts every cell at the rounding's zero, so sums begin with its decimals.
 */
#include "rounded_cells.h"

namespace sa {

RoundedCells::RoundedCells(std::int32_t colCount, std::int32_t rowCount, const Rounding& rounding)
    : cells_(colCount, rowCount, rounding.Zero()) {}

} // namespace sa
