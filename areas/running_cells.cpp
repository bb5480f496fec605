/*
 * Starts cells at 0.0 and passes each new sum through FloatTextValue before it is stored back.
 */
#include "running_cells.h"

#include "text_number.h"

namespace sa {

RunningCells::RunningCells(std::int32_t colCount, std::int32_t rowCount)
    : cells_(colCount, rowCount, 0.0) {}

void RunningCells::Add(std::int32_t col, std::int32_t row, double value) {
    double& cell = cells_.At(col, row);
    cell = FloatTextValue(cell + value);
}

} // namespace sa
