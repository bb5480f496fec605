/*
 * Writes the fixed parts of the result tables: headings, row labels, row keys and blank data
 * cells. The layer and group tables have a set shape and are prepared in one call each. The colour
 * table grows instead: PrepareColourTable cuts it back to its fixed rows, AppendSolidColourRow
 * adds one row per call, and CloseColourTable puts the total last and blanks the data cells. Sums
 * written to the colour table before it is closed would be wiped by that last step.
 */
#include "result_layout.h"

#include <array>

namespace sa {

namespace {

constexpr std::array<std::u16string_view, kKindCount> kHeadings = {
    u"三角SLD", u"四角SLD", u"全円SLD", u"扇形SLD", u"弓形SLD", u"円外SLD", u"円環SLD",
};

// The mask keeps the index within 0..15, so 10 gives "A" and 16 wraps to "0".
Text HexDigit(std::int32_t v) {
    return Text(1, u"0123456789ABCDEF"[v & 15]);
}

Text TotalLabel(const Text& unitText) {
    return u"合計" + unitText;
}

void WriteHeadings(ResultGrid& grid) {
    for (std::int32_t c = 1; c <= kKindCount; ++c)
        grid.SetCell(c, 0, Text(KindHeading(c)));
}

// Empties columns 1..7 of rows first..last.
void EmptyDataCells(ResultGrid& grid, std::int32_t first, std::int32_t last) {
    for (std::int32_t row = first; row <= last; ++row)
        for (std::int32_t c = 1; c <= kKindCount; ++c)
            grid.SetCell(c, row, Text());
}

} // namespace

std::u16string_view KindCaption(std::int32_t kind) {
    return kKindCaptions[static_cast<std::size_t>(kind - 1)];
}

std::u16string_view KindHeading(std::int32_t col) {
    return kHeadings[static_cast<std::size_t>(col - 1)];
}

Text UnitText(AreaUnit unit) {
    return unit == AreaUnit::SquareMetres ? u"[㎡]" : u"[mm2]";
}

std::int32_t FixedColourRow(std::int32_t col) {
    if (col >= 1 && col <= 9)
        return col;
    // Colour 101 lands on row 11 and 356 on row 266, the last one before kFirstSolidColourRow.
    if (col >= 101 && col <= 356)
        return col - 90;
    return -1;
}

Text SolidColourLabel(std::int32_t color) {
    // Upper-case hexadecimal of at least six digits; a negative value shows
    // its 32-bit pattern. Written by hand: a large colour table has tens of
    // thousands of these labels.
    auto bits = static_cast<std::uint32_t>(color);
    // Eight places are enough for 32 bits at four bits a digit.
    char16_t buf[8];
    int n = 0;
    // Digits come out lowest first: 255 gives F, F and four zeros, which are then read from the
    // end as 0000FF.
    do {
        buf[n++] = u"0123456789ABCDEF"[bits & 15];
        bits >>= 4;
    } while (bits != 0 || n < 6);
    Text hex;
    hex.reserve(static_cast<std::size_t>(n));
    while (n > 0)
        hex.push_back(buf[--n]);
    return hex;
}

void PrepareLayerTable(ResultGrid& layers, const Text& unitText) {
    WriteHeadings(layers);
    // Each group takes 18 rows, so layer 0 of group 1 is on row 19, after the subtotal on 17 and
    // the spacer on 18.
    for (std::int32_t g = 0; g < 16; ++g) {
        for (std::int32_t l = 0; l < 16; ++l) {
            layers.SetCell(0, LayerRow(g, l), HexDigit(g) + u"-" + HexDigit(l));
            layers.SetKey(LayerRow(g, l), RowKey::Layer(g, l));
        }
        layers.SetCell(0, GroupSubtotalRow(g), HexDigit(g) + u"－計");
    }
    layers.SetCell(0, kLayerTotalRow, TotalLabel(unitText));
    EmptyDataCells(layers, 1, layers.RowCount() - 1);
}

void PrepareGroupTable(ResultGrid& groups, const Text& unitText) {
    WriteHeadings(groups);
    for (std::int32_t g = 0; g < 16; ++g) {
        groups.SetCell(0, GroupRow(g), u"[" + HexDigit(g) + u"]");
        groups.SetKey(GroupRow(g), RowKey::Group(g));
    }
    groups.SetCell(0, kGroupTotalRow, TotalLabel(unitText));
    EmptyDataCells(groups, 1, kGroupTotalRow);
}

void PrepareColourTable(ResultGrid& colours) {
    colours.SetRowCount(kFirstSolidColourRow);
    WriteHeadings(colours);
    for (std::int32_t n = 1; n <= 10; ++n) {
        colours.SetCell(0, n, u"線色" + IntToText(n));
        colours.SetKey(n, RowKey::LineColour(n));
    }
    // The row is 10 + n but the key is 100 + n, matching FixedColourRow.
    for (std::int32_t n = 1; n <= 256; ++n) {
        colours.SetCell(0, 10 + n, u"SXF" + IntToText(n));
        colours.SetKey(10 + n, RowKey::LineColour(100 + n));
    }
}

namespace {

std::int32_t AppendRow(ResultGrid& colours, const Text& label, const RowKey& key) {
    // Rows count from 0, so the old row count is the index of the new row.
    const std::int32_t row = colours.RowCount();
    colours.SetRowCount(row + 1);
    colours.SetCell(0, row, label);
    colours.SetKey(row, key);
    return row;
}

} // namespace

std::int32_t AppendSolidColourRow(ResultGrid& colours, std::int32_t color) {
    return AppendRow(colours, SolidColourLabel(color), RowKey::SolidColour(color));
}

void CloseColourTable(ResultGrid& colours, const Text& unitText) {
    AppendRow(colours, TotalLabel(unitText), {});
    EmptyDataCells(colours, 1, colours.RowCount() - 1);
}

void AddToCell(ResultGrid& grid, std::int32_t col, std::int32_t row, double value) {
    grid.SetCell(col, row, FloatToText(TextToFloat(grid.Cell(col, row)) + value));
}

} // namespace sa
