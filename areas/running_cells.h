#pragma once
// Running sums of the table cells during the counting pass.
//
// Each addition must behave as cell = FloatToText(TextToFloat(cell) + v), an
// empty cell reading as 0, and the finishing reads TextToFloat(cell). A cell
// therefore keeps only the value its text would read back as: FloatTextValue
// of the last sum, the same double as the round trip through the text. No
// text is written, since the finishing replaces every data cell anyway.

#include "row_blocks.h"
#include <cstdint>

namespace sa {

class RunningCells {
public:
    RunningCells(std::int32_t colCount, std::int32_t rowCount);

    // Adds rows at the end that received nothing (a table whose rows are
    // found during the pass).
    void AddRows(std::int32_t count) { cells_.AddRows(count); }

    // Gives back the rows before row, which are read no more (a large
    // table's finishing gives its rows back as it writes them).
    void DropRowsBefore(std::int32_t row) { cells_.DropRowsBefore(row); }

    // The caller keeps col and row inside the table, row not dropped.
    void Add(std::int32_t col, std::int32_t row, double value);
    // What TextToFloat would read from the cell's text: 0 for a cell that
    // received nothing.
    double Value(std::int32_t col, std::int32_t row) const { return cells_.At(col, row); }

private:
    RowBlocks<double> cells_;
};

} // namespace sa
