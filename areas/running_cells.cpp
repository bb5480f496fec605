/*
 * Adds values into a row-major table of doubles that start at 0.
 */
#include "running_cells.h"

#include "text_number.h"

namespace sa {

RunningCells::RunningCells(std::int32_t colCount, std::int32_t rowCount)
    : colCount_(colCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)) {}

void RunningCells::Add(std::int32_t col, std::int32_t row, double value) {
    double& cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                          static_cast<std::size_t>(col)];
    // The conversion follows every addition, since converting just the final sum could give
    // another value.
    cell = FloatTextValue(cell + value);
}

} // namespace sa
