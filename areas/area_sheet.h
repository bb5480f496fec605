#pragma once
// The area sheet (求積表) an architect hands in with a plan: one row per
// counted solid, numbered, with the formula worked from the solid's own
// dimensions in real size, grouped by layer group and layer with their
// subtotals, and the total. Every row's area is its formula evaluated on the
// numbers as shown, then rounded as the user chose; every subtotal and the
// total are sums of the shown row areas, so each line checks by hand.

#include <atomic>
#include <cstdint>
#include <vector>

#include "area_choices.h"
#include "records.h"
#include "result_grid.h"
#include "shown_number.h"
#include "text_number.h"

namespace sa {

class TJGdata;

enum class SheetRowKind {
    GroupHeading, // a layer group: its name
    LayerHeading, // a layer of that group: its name
    Solid,        // one counted solid
    LayerTotal,   // 小計 of a layer
    GroupTotal,   // 計 of a layer group with more than one layer
    Total,        // 合計
};

// A point or a line in the selection's own coordinates (paper or real size,
// as the file has them), for drawing into the solid.
struct SheetPoint {
    double x = 0;
    double y = 0;
};
struct SheetLine {
    SheetPoint from;
    SheetPoint to;
};

struct SheetRow {
    SheetRowKind kind = SheetRowKind::Solid;
    RowKey key;              // the row's layer group and layer (-1 where none)
    std::int32_t mark = 0;   // 記号 of a solid row: 1, 2, 3, ... in row order
    TJwwEntNo entry;         // the solid of a solid row
    Text name;               // a heading's name; a solid row's 室名
    Text formula;            // 算式 of a solid row
    bool handFormula = true; // false: the area is the run's, no hand formula
    ShownNumber area;        // the row's area as shown (every row but headings)
    // A 三斜 row's dimension lines: the base or diagonal and each height from
    // its apex to its foot.
    std::vector<SheetLine> dimensionLines;
};

struct AreaSheet {
    std::vector<SheetRow> rows;
    Text unit;                                       // the unit text of the areas ("㎡", "mm²")
    AreaUnit areaUnit = AreaUnit::SquareMillimetres; // the unit chosen
};

// The sheet of every counted solid of the store, with the user's unit,
// rounding, decimals and divisions (sheet_figure.h: the formulas, the
// numbers and the rows marked ※ that take the run's area). Rows come as page
// 2 groups them: per layer group with a solid, its heading (its #gn name,
// else "[G]"), then per layer with a solid its heading (its name, else
// "G-L"), its solids in file order, numbered on from 1 through the sheet,
// and its 小計; a 計 after a group of more than one layer; 合計 last, also
// for a sheet without solids. Every row is rounded, whatever the rounding
// policy: the totals are exact sums of the rows shown.
//
// The solids' rows are worked out by work.threads threads (0: one per core);
// the sheet is the same for any number. Once *work.stop is set the work is
// left and an empty sheet comes back.
struct SheetWork {
    std::int32_t threads = 0;
    const std::atomic<bool>* stop = nullptr;
};
AreaSheet BuildAreaSheet(const TJGdata& store, const AreaChoices& choices,
                         const SheetWork& work = {});

// The sheet as a grid of texts, as the window's pages and the exports take
// it: row 0 the captions 記号, 室名, 算式, 面積; then one row per sheet row.
// The 面積 caption carries the unit as the other pages write it ("面積[㎡]",
// "面積[mm2]": code page 932 has no ²). Headings show their names and the
// total rows 小計, 計 and 合計 in the 室名 column; every row carries its key.
// Its rows are filled by that many threads (0: one per core), the same for
// any number.
ResultGrid AreaSheetGrid(const AreaSheet& sheet, std::int32_t threads = 0);
// The same from a sheet not kept: its texts move into the grid.
ResultGrid AreaSheetGrid(AreaSheet&& sheet, std::int32_t threads = 0);

// AreaSheetGrid(BuildAreaSheet(store, choices, work)) without the sheet's
// rows in between: each row goes into the grid as it is worked out. Left at
// a stop, the captions alone.
ResultGrid BuildAreaSheetGrid(const TJGdata& store, const AreaChoices& choices,
                              const SheetWork& work = {});

} // namespace sa
