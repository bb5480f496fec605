#pragma once
// Layout of the result tables: the captions of the seven kinds, the column
// headings, the row positions and labels, and the preparation that every run
// starts with. Every row of a layer group, layer or colour carries it as its
// row key; the labels are for reading.
//
// Per layer group and layer (page 2): 290 rows. Row 0 headings; layer rows
// "G-L"; a subtotal row "G－計" after each group's 16 layers; an empty spacer
// row after each subtotal; row 289 the grand total "合計[unit]".
// Per layer group (page 3): 18 rows. Row 0 headings; rows 1..16 "[G]"; row 17
// the grand total.
// Per line colour (page 4): rows 1..10 "線色n", rows 11..266 "SXFn", then one row
// per distinct colour-10 solid colour (its hexadecimal RGB), then the grand
// total in the last row.
//
// Column 0 of the window's grids is 48 pixels wide after each run; widths are
// the window's business, not the table's.

#include <array>
#include <cstdint>
#include <string_view>

#include "area_choices.h"
#include "result_grid.h"
#include "text_number.h"

namespace sa {

constexpr std::int32_t kKindCount = 7; // the seven counted kinds, columns 1..7

// The captions of the seven kinds, kind 1..7 at [kind - 1]; the window's
// page-1 labels show them before any run.
inline constexpr std::array<const char16_t*, kKindCount> kKindCaptions = {
    u"三角形ソリッド面積：", u"四角形ソリッド面積：", u"全円ソリッド面積：", u"扇形ソリッド面積：",
    u"弓形ソリッド面積：",   u"円外側ソリッド面積：", u"円環ソリッド面積："};
// Caption of kind, kind 1..7 ("三角形ソリッド面積：" ...).
std::u16string_view KindCaption(std::int32_t kind);
// Heading of grid column col, 1..7 ("三角SLD" ...).
std::u16string_view KindHeading(std::int32_t col);
// "[mm2]" or "[㎡]".
Text UnitText(AreaUnit unit);

// Per-layer rows.
constexpr std::int32_t kLayerTableRows = 290;
constexpr std::int32_t kLayerTotalRow = 289;
constexpr std::int32_t LayerRow(std::int32_t group, std::int32_t layer) {
    return group * 18 + layer + 1;
}
constexpr std::int32_t GroupSubtotalRow(std::int32_t group) {
    return group * 18 + 17;
}

// Per-group rows.
constexpr std::int32_t kGroupTableRows = 18;
constexpr std::int32_t kGroupTotalRow = 17;
constexpr std::int32_t GroupRow(std::int32_t group) {
    return group + 1;
}

// Per-colour rows: the fixed colour rows end before this row, where the colour-10
// rows begin.
constexpr std::int32_t kFirstSolidColourRow = 267;
// The fixed row of a line colour: 1..9 -> row 1..9, 101..356 -> row 11..266;
// -1 for every other colour (10 has rows of its own, the rest none).
std::int32_t FixedColourRow(std::int32_t col);
// Label of the row of a colour-10 solid: its RGB value in upper-case
// hexadecimal, at least six digits (0000FF).
Text SolidColourLabel(std::int32_t color);

// Headings, labels, row keys and total label written, data cells emptied.
// The row count stays as it is (290).
void PrepareLayerTable(ResultGrid& layers, const Text& unitText);
// The same for the 18 rows of the per-group table.
void PrepareGroupTable(ResultGrid& groups, const Text& unitText);
// Row count set to 267 (colour rows of an earlier run dropped); headings and
// the 266 fixed labels and keys written.
void PrepareColourTable(ResultGrid& colours);
// Adds the row of colour-10 solids of color at the end (labelled
// SolidColourLabel(color)); returns its row.
std::int32_t AppendSolidColourRow(ResultGrid& colours, std::int32_t color);
// Adds the total row at the end and empties every data cell.
void CloseColourTable(ResultGrid& colours, const Text& unitText);

// Running sums kept as texts: the cell becomes FloatToText(TextToFloat(cell)
// + value); an empty cell reads as 0.
void AddToCell(ResultGrid& grid, std::int32_t col, std::int32_t row, double value);

} // namespace sa
