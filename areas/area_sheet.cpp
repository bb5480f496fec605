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

// The fewest rows worth helper threads; a work item is a block of the grid's
// rows.
constexpr std::size_t kSheetHelpersFrom = 4096;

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

constexpr auto kBlockRows = static_cast<std::size_t>(ResultGrid::kBlockRows);
constexpr std::size_t kSheetCols = 4;

// The grid's captions (row 0) by set(col, text).
template <class SetCell> void PutCaptions(AreaUnit unit, SetCell&& set) {
    set(0, u"記号");
    set(1, u"室名");
    set(2, u"算式");
    set(3, u"面積" + UnitText(unit));
}

// A grid of the captions alone: the sheet of a stopped run.
ResultGrid CaptionsAlone(AreaUnit unit) {
    ResultGrid grid(static_cast<std::int32_t>(kSheetCols), 1);
    PutCaptions(unit, [&grid](std::int32_t c, Text t) { grid.SetCell(c, 0, std::move(t)); });
    return grid;
}

// A sheet row's cells by set(col, text); its texts are taken over where the
// sheet is not kept.
template <class SheetRowRef, class SetCell> void FillRow(SheetRowRef&& row, SetCell&& set) {
    switch (row.kind) {
    case SheetRowKind::GroupHeading:
    case SheetRowKind::LayerHeading:
        set(1, std::forward<SheetRowRef>(row).name);
        break;
    case SheetRowKind::Solid:
        set(0, IntToText(row.mark));
        set(1, std::forward<SheetRowRef>(row).name);
        set(2, std::forward<SheetRowRef>(row).formula);
        set(3, row.area.ToText());
        break;
    case SheetRowKind::LayerTotal:
        set(1, u"小計");
        set(3, row.area.ToText());
        break;
    case SheetRowKind::GroupTotal:
        set(1, u"計");
        set(3, row.area.ToText());
        break;
    case SheetRowKind::Total:
        set(1, u"合計");
        set(3, row.area.ToText());
        break;
    }
}

// The blocks of a grid of gridRows rows, none made yet.
std::vector<ResultGrid::RowBlock> GridBlocks(std::size_t gridRows) {
    return std::vector<ResultGrid::RowBlock>((gridRows + kBlockRows - 1) / kBlockRows);
}

// Block u of a grid of gridRows rows, its cells empty; the first block
// holds the captions.
ResultGrid::RowBlock NewBlock(std::size_t u, std::size_t gridRows, AreaUnit unit) {
    const std::size_t rows = std::min(kBlockRows, gridRows - u * kBlockRows);
    ResultGrid::RowBlock block;
    block.cells.resize(rows * kSheetCols);
    block.keys.resize(rows);
    if (u == 0)
        PutCaptions(unit, [&block](std::size_t c, Text t) { block.cells[c] = std::move(t); });
    return block;
}

// Grid row r (inside the block) from a sheet row.
template <class SheetRowRef>
void FillBlockRow(ResultGrid::RowBlock& block, std::size_t r, SheetRowRef&& row) {
    const std::size_t at = r % kBlockRows;
    block.keys[at] = row.key;
    FillRow(std::forward<SheetRowRef>(row), [&block, at](std::size_t c, Text t) {
        block.cells[at * kSheetCols + c] = std::move(t);
    });
}

// The grid of a sheet kept (const) or not: each block made and filled by
// one thread, the grid put together from them.
template <class Sheet> ResultGrid SheetGrid(Sheet&& sheet, std::int32_t threads) {
    const std::size_t count = sheet.rows.size();
    const std::size_t gridRows = count + 1;
    std::vector<ResultGrid::RowBlock> blocks = GridBlocks(gridRows);
    AheadWorkers workers(
        blocks.size(),
        [&sheet, &blocks, gridRows](std::size_t u) {
            ResultGrid::RowBlock block = NewBlock(u, gridRows, sheet.areaUnit);
            const std::size_t last = std::min(gridRows, (u + 1) * kBlockRows);
            for (std::size_t r = std::max<std::size_t>(u * kBlockRows, 1); r < last; ++r) {
                if constexpr (std::is_lvalue_reference_v<Sheet>)
                    FillBlockRow(block, r, sheet.rows[r - 1]);
                else
                    FillBlockRow(block, r, std::move(sheet.rows[r - 1]));
            }
            blocks[u] = std::move(block);
        },
        count >= kSheetHelpersFrom ? RunThreads(threads) : 1);
    for (std::size_t u = 0; u < blocks.size(); ++u)
        workers.Wait(u);
    return ResultGrid(static_cast<std::int32_t>(kSheetCols), std::move(blocks));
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

// Works out every row of the plan and hands each over once, whole, to sink.
// The rows are cut into items of kBlockRows from lead rows before the
// plan's first (the rows a grid keeps above them): for each item, on any
// thread and in any order, sink.Begin(u) gives what its rows go into,
// sink.Put(thatItem, row, SheetRow&&) takes each solid's row and
// sink.End(u, thatItem) the item done. sink.Frame(row, SheetRow&&) takes the
// headings and totals, on the caller's thread. False when left at a stop.
template <class Sink>
bool WorkRows(const TJGdata& store, const AreaChoices& choices, const SheetWork& work,
              SheetPlan& plan, std::size_t lead, Sink& sink) {
    const SheetNumbers numbers = NumbersOf(choices);
    const std::size_t placed = plan.rowCount + lead;
    const std::size_t items = (placed + kBlockRows - 1) / kBlockRows;
    const RoomNameFinder rooms(store);
    std::array<double, 16> scales{};
    for (std::int32_t g = 0; g < 16; ++g)
        scales[static_cast<std::size_t>(g)] = CoordinateScale(store, g);
    std::vector<ShownNumber> areas(plan.solidCount); // by mark
    std::atomic<bool> abandoned{false};
    // Each solid's row depends on its solid alone.
    AheadWorkers workers(
        items,
        [&](std::size_t u) {
            if (abandoned.load(std::memory_order_relaxed))
                return;
            const std::size_t first = std::max(u * kBlockRows, lead) - lead;
            const std::size_t last = std::min(placed, (u + 1) * kBlockRows) - lead;
            auto item = sink.Begin(u);
            RoomNameFinder::Scratch scratch;
            auto at = std::partition_point(plan.layers.begin(), plan.layers.end(),
                                           [first](const SheetPlan::Layer& layer) {
                                               return layer.firstRow + layer.solids.size() <= first;
                                           });
            for (; at != plan.layers.end() && at->firstRow < last; ++at) {
                const double scale = scales[static_cast<std::size_t>(at->group)];
                const std::size_t from = std::max(first, at->firstRow) - at->firstRow;
                const std::size_t to =
                    std::min(last, at->firstRow + at->solids.size()) - at->firstRow;
                for (std::size_t k = from; k < to; ++k) {
                    const TJwwEntNo& entry = at->solids[k];
                    SheetFigure figure = WorkSheetFigure(store, entry, scale, numbers);
                    SheetRow row = Row(SheetRowKind::Solid, RowKey::Layer(at->group, at->layer));
                    row.mark = static_cast<std::int32_t>(at->firstMark + k + 1);
                    row.entry = entry;
                    row.name = rooms.Name(entry, scratch);
                    row.formula = std::move(figure.formula);
                    row.handFormula = figure.handFormula;
                    row.area = figure.area;
                    row.dimensionLines = std::move(figure.dimensionLines);
                    areas[at->firstMark + k] = row.area;
                    sink.Put(item, at->firstRow + k, std::move(row));
                }
            }
            sink.End(u, std::move(item));
        },
        plan.solidCount >= kSheetHelpersFrom ? RunThreads(work.threads) : 1);
    std::size_t next = 0; // the first item not waited for
    auto waitUpTo = [&](std::size_t u) {
        for (; next <= u; ++next) {
            if (work.stop && work.stop->load(std::memory_order_relaxed)) {
                abandoned.store(true, std::memory_order_relaxed);
                return false;
            }
            workers.Wait(next);
        }
        return true;
    };

    // The frame meanwhile, its sums in row order as the solids come, each
    // group's added to the total in group order.
    std::array<ShownNumber, 16> groupSums;
    groupSums.fill(numbers.rounding.Zero());
    std::size_t layer = 0; // into the plan's layers
    for (std::size_t f = 0; f < plan.frame.size(); ++f) {
        SheetRow& row = plan.frame[f];
        if (row.kind == SheetRowKind::LayerTotal) {
            const SheetPlan::Layer& at = plan.layers[layer++];
            if (!waitUpTo((at.firstRow + at.solids.size() - 1 + lead) / kBlockRows))
                return false;
            ShownNumber layerSum = numbers.rounding.Zero();
            for (std::size_t k = 0; k < at.solids.size(); ++k)
                layerSum += areas[at.firstMark + k];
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
        sink.Frame(plan.frameRows[f], std::move(row));
    }
    return waitUpTo(items - 1);
}

// Rows into the sheet's own list.
struct SheetSink {
    AreaSheet& sheet;
    struct Item {};
    Item Begin(std::size_t) { return {}; }
    void Put(Item&, std::size_t r, SheetRow&& row) { sheet.rows[r] = std::move(row); }
    void End(std::size_t, Item&&) {}
    void Frame(std::size_t r, SheetRow&& row) { sheet.rows[r] = std::move(row); }
};

// Rows into blocks of a grid, a row below the captions; the frame kept for
// when the grid is put together.
struct GridSink {
    std::vector<ResultGrid::RowBlock> blocks;
    std::size_t gridRows;
    AreaUnit unit;
    std::vector<std::pair<std::size_t, SheetRow>> frame;

    ResultGrid::RowBlock Begin(std::size_t u) { return NewBlock(u, gridRows, unit); }
    void Put(ResultGrid::RowBlock& block, std::size_t r, SheetRow&& row) {
        FillBlockRow(block, r + 1, std::move(row));
    }
    void End(std::size_t u, ResultGrid::RowBlock&& block) { blocks[u] = std::move(block); }
    void Frame(std::size_t r, SheetRow&& row) { frame.emplace_back(r + 1, std::move(row)); }
};

} // namespace

AreaSheet BuildAreaSheet(const TJGdata& store, const AreaChoices& choices, const SheetWork& work) {
    SheetPlan plan = PlanSheet(store, work.threads);
    AreaSheet sheet;
    sheet.unit = choices.unit == AreaUnit::SquareMetres ? u"㎡" : u"mm²";
    sheet.areaUnit = choices.unit;
    sheet.rows.resize(plan.rowCount);
    SheetSink sink{sheet};
    if (!WorkRows(store, choices, work, plan, 0, sink))
        return {};
    return sheet;
}

ResultGrid BuildAreaSheetGrid(const TJGdata& store, const AreaChoices& choices,
                              const SheetWork& work) {
    SheetPlan plan = PlanSheet(store, work.threads);
    const std::size_t gridRows = plan.rowCount + 1;
    GridSink sink{GridBlocks(gridRows), gridRows, choices.unit, {}};
    if (!WorkRows(store, choices, work, plan, 1, sink))
        return CaptionsAlone(choices.unit);
    ResultGrid grid(static_cast<std::int32_t>(kSheetCols), std::move(sink.blocks));
    for (auto& [r, row] : sink.frame) {
        const auto at = static_cast<std::int32_t>(r);
        grid.SetKey(at, row.key);
        FillRow(std::move(row), [&grid, at](std::size_t c, Text t) {
            grid.SetCell(static_cast<std::int32_t>(c), at, std::move(t));
        });
    }
    return grid;
}

ResultGrid AreaSheetGrid(const AreaSheet& sheet, std::int32_t threads) {
    return SheetGrid(sheet, threads);
}

ResultGrid AreaSheetGrid(AreaSheet&& sheet, std::int32_t threads) {
    return SheetGrid(std::move(sheet), threads);
}

} // namespace sa
