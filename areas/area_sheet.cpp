/*
 * Builds the area sheet as a flat list of rows, then lays that list out as a grid of texts.
 * BuildAreaSheet first sorts the counted solids into layers, gets their room names in one call,
 * and walks the layers again to emit headings, solids and sums. The names and the second walk
 * share one running index, so both must visit the solids in the same order. AreaSheetGrid computes
 * no areas; it needs only the finished rows.
 */
#include "area_sheet.h"

#include <array>

#include "area_run.h"
#include "counted_solid.h"
#include "result_layout.h"
#include "room_names.h"
#include "sheet_figure.h"
#include "tjgdata.h"

namespace sa {

namespace {

Text HexDigit(std::int32_t v) {
    // The mask keeps the index within the 16 digits: 10 gives "A", and 16 would wrap to "0".
    return Text(1, u"0123456789ABCDEF"[v & 15]);
}

// The group's #gn name, else page 3's label "[G]".
Text GroupName(const TJGdata& store, std::int32_t group) {
    Text name = RowKeyName(RowKey::Group(group), false, store.LGrpName);
    return name.empty() ? u"[" + HexDigit(group) + u"]" : name;
}

// The layer's #gn name, else page 2's label "G-L".
Text LayerName(const TJGdata& store, std::int32_t group, std::int32_t layer) {
    Text name = RowKeyName(RowKey::Layer(group, layer), true, store.LayName);
    return name.empty() ? HexDigit(group) + u"-" + HexDigit(layer) : name;
}

SheetRow Row(SheetRowKind kind, const RowKey& key) {
    SheetRow row;
    row.kind = kind;
    row.key = key;
    return row;
}

} // namespace

AreaSheet BuildAreaSheet(const TJGdata& store, const AreaChoices& choices) {
    AreaSheet sheet;
    const bool metres = choices.unit == AreaUnit::SquareMetres;
    sheet.unit = metres ? u"㎡" : u"mm²";
    sheet.areaUnit = choices.unit;
    SheetNumbers numbers;
    numbers.metres = metres;
    numbers.rounding = choices.rounding;
    // The same bounds as in RunAreas, so both work with one division count: 5 becomes 8 here too.
    numbers.divisions = BoundedDivisions(choices.divisions);

    // The counted solids by layer, in file order inside each, then in row order.
    std::array<std::vector<TJwwEntNo>, 256> byLayer;
    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        // The slot is group * 16 + layer, so group 2, layer 3 goes to slot 35. Both must lie in 0
        // to 15 to stay within the 256 slots. solid is read only after a successful find.
        if (FindCountedSolid(store, entry, solid))
            byLayer[static_cast<std::size_t>(solid.att->LGrp * 16 + solid.att->Lay)].push_back(
                entry);
    }
    std::vector<TJwwEntNo> solids;
    for (const auto& layer : byLayer)
        solids.insert(solids.end(), layer.begin(), layer.end());
    // rooms[i] is read below as the name of solids[i], so the flattened order here must match the
    // group and layer loops.
    const std::vector<Text> rooms = RoomNames(store, solids);
    // Besides the solids there are at most 2 rows for each of 256 layers, 2 for each of 16 groups
    // and the grand total, 545 in all, so the 769 reserved are enough and the rows are never
    // reallocated.
    sheet.rows.reserve(solids.size() + 3 * 256 + 1);

    std::size_t next = 0; // into solids and rooms
    ShownNumber total = numbers.rounding.Zero();
    for (std::int32_t g = 0; g < 16; ++g) {
        std::int32_t layersUsed = 0;
        ShownNumber groupSum = numbers.rounding.Zero();
        const double scale = CoordinateScale(store, g);
        for (std::int32_t l = 0; l < 16; ++l) {
            const auto& entries = byLayer[static_cast<std::size_t>(g * 16 + l)];
            if (entries.empty())
                continue;
            // The group heading waits for the first layer that has solids, so an empty group
            // leaves no rows. The count also decides below whether the group gets its own sum.
            if (layersUsed++ == 0) {
                SheetRow heading = Row(SheetRowKind::GroupHeading, RowKey::Group(g));
                heading.name = GroupName(store, g);
                sheet.rows.push_back(std::move(heading));
            }
            SheetRow heading = Row(SheetRowKind::LayerHeading, RowKey::Layer(g, l));
            heading.name = LayerName(store, g, l);
            sheet.rows.push_back(std::move(heading));
            // Sums add the areas held in the rows themselves, so rows of 1.25 and 2.50 give 3.75.
            // The rounding policy in choices is not consulted here.
            ShownNumber layerSum = numbers.rounding.Zero();
            for (const TJwwEntNo& entry : entries) {
                SheetFigure figure = WorkSheetFigure(store, entry, scale, numbers);
                SheetRow row = Row(SheetRowKind::Solid, RowKey::Layer(g, l));
                // Marks start at 1 and run on across layers and groups. This must come before next
                // is advanced for the room name below.
                row.mark = static_cast<std::int32_t>(next + 1);
                row.entry = entry;
                row.name = rooms[next++];
                row.formula = std::move(figure.formula);
                row.handFormula = figure.handFormula;
                row.area = figure.area;
                row.dimensionLines = std::move(figure.dimensionLines);
                layerSum += row.area;
                sheet.rows.push_back(std::move(row));
            }
            SheetRow subtotal = Row(SheetRowKind::LayerTotal, RowKey::Layer(g, l));
            subtotal.area = layerSum;
            sheet.rows.push_back(std::move(subtotal));
            groupSum += layerSum;
        }
        // With a single layer the subtotal already equals the group's sum, so no extra row is
        // written; the sum still enters the grand total.
        if (layersUsed > 1) {
            SheetRow sum = Row(SheetRowKind::GroupTotal, RowKey::Group(g));
            sum.area = groupSum;
            sheet.rows.push_back(std::move(sum));
        }
        total += groupSum;
    }
    // Written even when no solid was counted; the sheet then consists of this one row with a zero
    // total.
    SheetRow last = Row(SheetRowKind::Total, RowKey());
    last.area = total;
    sheet.rows.push_back(std::move(last));
    return sheet;
}

ResultGrid AreaSheetGrid(const AreaSheet& sheet) {
    // One row more than the sheet has, because row 0 holds the column headings and sheet row i
    // goes to grid row i + 1.
    ResultGrid grid(4, static_cast<std::int32_t>(sheet.rows.size()) + 1);
    grid.SetCell(0, 0, u"記号");
    grid.SetCell(1, 0, u"室名");
    grid.SetCell(2, 0, u"算式");
    grid.SetCell(3, 0, u"面積" + UnitText(sheet.areaUnit));
    std::int32_t r = 1;
    for (const SheetRow& row : sheet.rows) {
        grid.SetKey(r, row.key);
        switch (row.kind) {
        // Headings fill only the name column.
        case SheetRowKind::GroupHeading:
        case SheetRowKind::LayerHeading:
            grid.SetCell(1, r, row.name);
            break;
        case SheetRowKind::Solid:
            grid.SetCell(0, r, IntToText(row.mark));
            grid.SetCell(1, r, row.name);
            grid.SetCell(2, r, row.formula);
            grid.SetCell(3, r, row.area.ToText());
            break;
        case SheetRowKind::LayerTotal:
            grid.SetCell(1, r, u"小計");
            grid.SetCell(3, r, row.area.ToText());
            break;
        case SheetRowKind::GroupTotal:
            grid.SetCell(1, r, u"計");
            grid.SetCell(3, r, row.area.ToText());
            break;
        case SheetRowKind::Total:
            grid.SetCell(1, r, u"合計");
            grid.SetCell(3, r, row.area.ToText());
            break;
        }
        ++r;
    }
    return grid;
}

} // namespace sa
