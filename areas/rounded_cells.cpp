/*
 * Allocates the whole table up front, so later additions only index into it and never resize.
 */
#include "rounded_cells.h"

namespace sa {

RoundedCells::RoundedCells(std::int32_t colCount, std::int32_t rowCount, const Rounding& rounding)
    : colCount_(colCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount),
             rounding.Zero()) {}

} // namespace sa
