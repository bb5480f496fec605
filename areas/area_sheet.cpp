#include "area_sheet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <type_traits>
#include <utility>

#include "ahead_workers.h"
#include "area_run.h"
#include "counted_solid.h"
#include "layer_solids.h"
#include "result_layout.h"
#include "room_names.h"
#include "sheet_figure.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Solids per work item, and the fewest worth helper threads.
constexpr std::size_t kSheetStretch = 1024;
constexpr std::size_t kSheetHelpersFrom = 4096;

Text HexDigit(std::int32_t v) {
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

// The grid's captions, its rows still blank.
ResultGrid SheetCaptions(AreaUnit unit, std::size_t rows) {
    ResultGrid grid(4, static_cast<std::int32_t>(rows) + 1);
    grid.SetCell(0, 0, u"記号");
    grid.SetCell(1, 0, u"室名");
    grid.SetCell(2, 0, u"算式");
    grid.SetCell(3, 0, u"面積" + UnitText(unit));
    return grid;
}

// Row r of the grid from a sheet row; its texts are taken over where the
// sheet is not kept.
template <class SheetRowRef> void FillGridRow(ResultGrid& grid, std::int32_t r, SheetRowRef&& row) {
    grid.SetKey(r, row.key);
    switch (row.kind) {
    case SheetRowKind::GroupHeading:
    case SheetRowKind::LayerHeading:
        grid.SetCell(1, r, std::forward<SheetRowRef>(row).name);
        break;
    case SheetRowKind::Solid:
        grid.SetCell(0, r, IntToText(row.mark));
        grid.SetCell(1, r, std::forward<SheetRowRef>(row).name);
        grid.SetCell(2, r, std::forward<SheetRowRef>(row).formula);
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
}

// The grid of a sheet kept (const) or not; each thread fills its own rows'
// cells, in a new grid that no other shares.
template <class Sheet> ResultGrid SheetGrid(Sheet&& sheet, std::int32_t threads) {
    ResultGrid grid = SheetCaptions(sheet.areaUnit, sheet.rows.size());
    const std::size_t count = sheet.rows.size();
    const std::size_t items = (count + kSheetStretch - 1) / kSheetStretch;
    AheadWorkers workers(
        items,
        [&sheet, &grid, count](std::size_t u) {
            const std::size_t last = std::min(count, (u + 1) * kSheetStretch);
            for (std::size_t k = u * kSheetStretch; k < last; ++k) {
                const auto r = static_cast<std::int32_t>(k) + 1;
                if constexpr (std::is_lvalue_reference_v<Sheet>)
                    FillGridRow(grid, r, sheet.rows[k]);
                else
                    FillGridRow(grid, r, std::move(sheet.rows[k]));
            }
        },
        count >= kSheetHelpersFrom ? RunThreads(threads) : 1);
    for (std::size_t u = 0; u < items; ++u)
        workers.Wait(u);
    return grid;
}

SheetRow Row(SheetRowKind kind, const RowKey& key) {
    SheetRow row;
    row.kind = kind;
    row.key = key;
    return row;
}

SheetNumbers NumbersOf(const AreaChoices& choices) {
    SheetNumbers numbers;
    numbers.metres = choices.unit == AreaUnit::SquareMetres;
    numbers.rounding = choices.rounding;
    numbers.divisions = BoundedDivisions(choices.divisions);
    return numbers;
}

// Where every row of the sheet goes: the headings and totals (their areas
// still to come) each at its row, and each layer's solids from a row on.
struct SheetPlan {
    struct Layer {
        std::int32_t group;
        std::int32_t layer;
        std::vector<TJwwEntNo> solids; // in file order
        std::size_t firstRow;          // its first solid's row
        std::size_t firstMark;         // its first solid's place among all solids
    };
    std::vector<Layer> layers;          // in row order
    std::vector<SheetRow> frame;        // headings and totals, in row order
    std::vector<std::size_t> frameRows; // the row of each
    std::size_t rowCount = 0;
    std::size_t solidCount = 0;
};

SheetPlan PlanSheet(const TJGdata& store, std::int32_t threads) {
    SolidsByLayer byLayer = CountedSolidsByLayer(store, threads);
    SheetPlan plan;
    auto frame = [&plan](SheetRow row) {
        plan.frame.push_back(std::move(row));
        plan.frameRows.push_back(plan.rowCount++);
    };
    for (std::int32_t g = 0; g < 16; ++g) {
        std::int32_t layersUsed = 0;
        for (std::int32_t l = 0; l < 16; ++l) {
            auto& entries = byLayer[static_cast<std::size_t>(g * 16 + l)];
            if (entries.empty())
                continue;
            if (layersUsed++ == 0) {
                SheetRow heading = Row(SheetRowKind::GroupHeading, RowKey::Group(g));
                heading.name = GroupName(store, g);
                frame(std::move(heading));
            }
            SheetRow heading = Row(SheetRowKind::LayerHeading, RowKey::Layer(g, l));
            heading.name = LayerName(store, g, l);
            frame(std::move(heading));
            const std::size_t count = entries.size();
            plan.layers.push_back({g, l, std::move(entries), plan.rowCount, plan.solidCount});
            plan.rowCount += count;
            plan.solidCount += count;
            frame(Row(SheetRowKind::LayerTotal, RowKey::Layer(g, l)));
        }
        if (layersUsed > 1)
            frame(Row(SheetRowKind::GroupTotal, RowKey::Group(g)));
    }
    frame(Row(SheetRowKind::Total, RowKey()));
    return plan;
}

// Works out every row of the plan and hands each over once, whole:
// putSolid(row, SheetRow&&) for the solids' rows, from any thread and in
// any order; putFrame(row, SheetRow&&) for the headings and totals, on the
// caller's thread. False when left at a stop.
template <class PutSolid, class PutFrame>
bool WorkRows(const TJGdata& store, const AreaChoices& choices, const SheetWork& work,
              SheetPlan& plan, PutSolid&& putSolid, PutFrame&& putFrame) {
    const SheetNumbers numbers = NumbersOf(choices);
    // The solids' rows, a stretch of one layer at a time, by every thread:
    // each row depends on its solid alone.
    struct Stretch {
        std::size_t layer; // into layers
        std::size_t first; // into the layer's solids
        std::size_t last;
    };
    std::vector<Stretch> stretches;
    for (std::size_t k = 0; k < plan.layers.size(); ++k) {
        const std::size_t n = plan.layers[k].solids.size();
        for (std::size_t first = 0; first < n; first += kSheetStretch)
            stretches.push_back({k, first, std::min(n, first + kSheetStretch)});
    }
    const RoomNameFinder rooms(store);
    std::array<double, 16> scales{};
    for (std::int32_t g = 0; g < 16; ++g)
        scales[static_cast<std::size_t>(g)] = CoordinateScale(store, g);
    std::vector<ShownNumber> areas(plan.solidCount); // by mark
    std::atomic<bool> abandoned{false};
    AheadWorkers workers(
        stretches.size(),
        [&](std::size_t u) {
            if (abandoned.load(std::memory_order_relaxed))
                return;
            const Stretch& stretch = stretches[u];
            const SheetPlan::Layer& at = plan.layers[stretch.layer];
            const double scale = scales[static_cast<std::size_t>(at.group)];
            RoomNameFinder::Scratch scratch;
            for (std::size_t k = stretch.first; k < stretch.last; ++k) {
                const TJwwEntNo& entry = at.solids[k];
                SheetFigure figure = WorkSheetFigure(store, entry, scale, numbers);
                SheetRow row = Row(SheetRowKind::Solid, RowKey::Layer(at.group, at.layer));
                row.mark = static_cast<std::int32_t>(at.firstMark + k + 1);
                row.entry = entry;
                row.name = rooms.Name(entry, scratch);
                row.formula = std::move(figure.formula);
                row.handFormula = figure.handFormula;
                row.area = figure.area;
                row.dimensionLines = std::move(figure.dimensionLines);
                areas[at.firstMark + k] = row.area;
                putSolid(at.firstRow + k, std::move(row));
            }
        },
        plan.solidCount >= kSheetHelpersFrom ? RunThreads(work.threads) : 1);

    // The frame meanwhile, its sums in row order as the solids come, each
    // group's added to the total in group order.
    std::array<ShownNumber, 16> groupSums;
    groupSums.fill(numbers.rounding.Zero());
    std::size_t layer = 0; // into the plan's layers
    std::size_t next = 0;  // into stretches
    for (std::size_t f = 0; f < plan.frame.size(); ++f) {
        SheetRow& row = plan.frame[f];
        if (row.kind == SheetRowKind::LayerTotal) {
            const SheetPlan::Layer& at = plan.layers[layer++];
            ShownNumber layerSum = numbers.rounding.Zero();
            for (std::size_t k = 0; k < at.solids.size(); ++k) {
                if (k % kSheetStretch == 0) {
                    if (work.stop && work.stop->load(std::memory_order_relaxed)) {
                        abandoned.store(true, std::memory_order_relaxed);
                        return false;
                    }
                    workers.Wait(next++);
                }
                layerSum += areas[at.firstMark + k];
            }
            row.area = layerSum;
            groupSums[static_cast<std::size_t>(row.key.group)] += layerSum;
        } else if (row.kind == SheetRowKind::GroupTotal) {
            row.area = groupSums[static_cast<std::size_t>(row.key.group)];
        } else if (row.kind == SheetRowKind::Total) {
            ShownNumber total = numbers.rounding.Zero();
            for (const ShownNumber& sum : groupSums)
                total += sum;
            row.area = total;
        }
        putFrame(plan.frameRows[f], std::move(row));
    }
    return true;
}

} // namespace

AreaSheet BuildAreaSheet(const TJGdata& store, const AreaChoices& choices, const SheetWork& work) {
    SheetPlan plan = PlanSheet(store, work.threads);
    AreaSheet sheet;
    sheet.unit = choices.unit == AreaUnit::SquareMetres ? u"㎡" : u"mm²";
    sheet.areaUnit = choices.unit;
    sheet.rows.resize(plan.rowCount);
    auto put = [&sheet](std::size_t r, SheetRow&& row) { sheet.rows[r] = std::move(row); };
    if (!WorkRows(store, choices, work, plan, put, put))
        return {};
    return sheet;
}

ResultGrid BuildAreaSheetGrid(const TJGdata& store, const AreaChoices& choices,
                              const SheetWork& work) {
    SheetPlan plan = PlanSheet(store, work.threads);
    // A new grid holds its texts alone: each thread writes its own rows.
    ResultGrid grid = SheetCaptions(choices.unit, plan.rowCount);
    auto put = [&grid](std::size_t r, SheetRow&& row) {
        FillGridRow(grid, static_cast<std::int32_t>(r) + 1, std::move(row));
    };
    if (!WorkRows(store, choices, work, plan, put, put))
        return SheetCaptions(choices.unit, 0);
    return grid;
}

ResultGrid AreaSheetGrid(const AreaSheet& sheet, std::int32_t threads) {
    return SheetGrid(sheet, threads);
}

ResultGrid AreaSheetGrid(AreaSheet&& sheet, std::int32_t threads) {
    return SheetGrid(std::move(sheet), threads);
}

} // namespace sa
