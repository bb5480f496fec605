#pragma once
// One solid's row of the area sheet: the formula worked from the solid's own
// dimensions in real size, the area evaluated on the numbers as they are
// shown, and the dimension lines of a 三斜 figure.
//
// Lengths are shown to the millimetre: metres with three decimals when the
// areas are in ㎡, whole millimetres when they are in mm². Angles are shown
// in degrees to 0.001°, without trailing zeros. Products, sums and halves of
// shown lengths are worked out exactly as decimals; a formula with π is
// worked out in extended precision on the shown numbers. Either way the
// value is rounded once, with the user's rounding and decimals.
//
// Formulas by shape:
//   rectangle (four right angles)   a × b
//   triangle (base its longest side) 底辺 × 高さ ÷ 2
//   other simple quadrilateral      対角線 × (高さ1 + 高さ2) ÷ 2, on the
//                                   diagonal inside it; when both are, the one
//                                   both heights stand on, else the longer
//   whole circle                    r × r × π
//   whole ellipse                   a × b × π (its semi-axes)
//   whole circular ring             (R × R − r × r) × π
//   circular sector                 r × r × π × θ ÷ 360
// Every other counted solid (a self-crossing quadrilateral, segments, the
// outside of circles, parts of rings, elliptical parts) has no short hand
// formula: its row names the shape and its defining dimensions after the
// mark ※, and its area is the one the area run computes.

#include <cstdint>
#include <vector>

#include "area_sheet.h"
#include "records.h"
#include "shown_number.h"
#include "text_number.h"

namespace sa {

class TJGdata;

// How the numbers of a sheet are shown.
struct SheetNumbers {
    bool metres = false;        // lengths in metres, areas in ㎡
    Rounding rounding;          // the areas' rounding
    std::int32_t divisions = 8; // elliptical outlines, as the area run takes them
};

struct SheetFigure {
    Text formula;
    bool handFormula = true;
    ShownNumber area;
    std::vector<SheetLine> dimensionLines; // file coordinates
};

// The mark in front of a formula that only names the dimensions.
inline constexpr char16_t kNoHandFormulaMark[] = u"※";

// A corner counts as a right angle when the cosine between its sides is at
// most this (about 0.00006°): drawn rectangles that were turned keep such
// small errors in their coordinates, and the area a × b then differs from the
// exact one by a millionth of itself at most.
inline constexpr double kRightAngleCosine = 1e-6;

// The row of a counted solid (one FindCountedSolid accepted), its
// coordinates multiplied by scale to give real millimetres.
SheetFigure WorkSheetFigure(const TJGdata& store, const TJwwEntNo& entry, double scale,
                            const SheetNumbers& numbers);

} // namespace sa
