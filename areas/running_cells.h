#pragma once
// Running sums of the table cells during the counting pass.
//
// Each addition must behave as cell = FloatToText(TextToFloat(cell) + v), an
// empty cell reading as 0, and the finishing reads TextToFloat(cell). A cell
// therefore keeps only the value its text would read back as: FloatTextValue
// of the last sum, the same double as the round trip through the text. No
// text is written, since the finishing replaces every data cell anyway.

#include <cstdint>
#include <vector>

namespace sa {

class RunningCells {
public:
    RunningCells(std::int32_t colCount, std::int32_t rowCount);

    // The caller keeps col and row inside the table.
    void Add(std::int32_t col, std::int32_t row, double value);
    // What TextToFloat would read from the cell's text: 0 for a cell that
    // received nothing.
    double Value(std::int32_t col, std::int32_t row) const {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
                      static_cast<std::size_t>(col)];
    }

private:
    std::int32_t colCount_;
    std::vector<double> cells_; // row-major
};

} // namespace sa
