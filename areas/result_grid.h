#pragma once
// A table of cell texts laid out like the window's string grids: columns and
// rows 0-based, row 0 and column 0 are the fixed heading row and label column.
// Each row also carries what it stands for (RowKey), so that readers need not
// decode its label.
//
// Copies share their texts until one of them is written: the window keeps a
// run's grid beside the one its page shows, and a sheet of a million rows is
// then not copied text by text. A grid written by several threads at once
// (each its own cells) must be its texts' only holder, as a new grid is.
//
// The rows are kept in blocks of kBlockRows, so that a large grid can be put
// together from blocks made on several threads at once instead of being
// made empty first and then written over.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sa {

// What a result row stands for. Rows that stand for no single layer group,
// layer or colour (headings, subtotals, totals, spacers) keep the defaults.
struct RowKey {
    std::int32_t group = -1;      // layer group 0..15
    std::int32_t layer = -1;      // layer 0..15 of that group
    std::int32_t lineColour = -1; // line colour 1..10 or SXF 101..356
    // The colour of a colour-10 solid row (its RGB value).
    std::optional<std::int32_t> solidColour;

    static RowKey Layer(std::int32_t group, std::int32_t layer) {
        RowKey k;
        k.group = group;
        k.layer = layer;
        return k;
    }
    static RowKey Group(std::int32_t group) { return Layer(group, -1); }
    static RowKey LineColour(std::int32_t colour) {
        RowKey k;
        k.lineColour = colour;
        return k;
    }
    // A row of colour-10 solids of one colour.
    static RowKey SolidColour(std::int32_t rgb) {
        RowKey k = LineColour(10);
        k.solidColour = rgb;
        return k;
    }
    friend bool operator==(const RowKey&, const RowKey&) = default;
};

class ResultGrid {
public:
    static constexpr std::int32_t kBlockRows = 1024;
    // Rows in a row, row-major cells and one key per row.
    struct RowBlock {
        std::vector<std::u16string> cells;
        std::vector<RowKey> keys;
    };

    ResultGrid(std::int32_t colCount = 8, std::int32_t rowCount = 0);
    // The grid of these rows: every block holds kBlockRows rows of colCount
    // cells but the last, which holds one to kBlockRows.
    ResultGrid(std::int32_t colCount, std::vector<RowBlock> blocks);

    std::int32_t ColCount() const { return colCount_; }
    std::int32_t RowCount() const { return rowCount_; }
    // Rows added are empty, with default keys; rows dropped lose their texts.
    void SetRowCount(std::int32_t rows);
    // Room for rows in all, so that adding rows one by one up to there copies
    // nothing.
    void ReserveRows(std::int32_t rows);

    // The caller keeps col and row inside the grid.
    const std::u16string& Cell(std::int32_t col, std::int32_t row) const;
    void SetCell(std::int32_t col, std::int32_t row, std::u16string text);
    const RowKey& Key(std::int32_t row) const;
    void SetKey(std::int32_t row, const RowKey& key);

private:
    std::int32_t colCount_;
    std::int32_t rowCount_;
    struct Body {
        std::vector<RowBlock> blocks;
        std::size_t reservedRows = 0; // capacity a new block is given up to
    };
    // The body, for writing: copied first where another grid shares it.
    Body& Own();

    std::shared_ptr<Body> body_;
};

// Whether row holds a value other than zero in a column past the labels; the
// tables that leave rows of zeros out ask this.
bool RowHoldsAValue(const ResultGrid& grid, std::int32_t row);

// The file's name (#gn) of what a row stands for: its layer, with names
// indexed group * 16 + layer, or (layers false) its layer group, with names
// indexed by group; empty for rows of no single one and for indices names
// lacks. The store keeps a name as the file wrote it ("lgn 1階" gives
// " 1階"); it is shown without the blanks around it, which would break
// look-ups in a sheet.
std::u16string RowKeyName(const RowKey& key, bool layers, const std::vector<std::u16string>& names);

} // namespace sa
