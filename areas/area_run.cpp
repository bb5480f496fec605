#include "area_run.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ahead_workers.h"
#include "counted_solid.h"
#include "result_finish.h"
#include "result_layout.h"
#include "rounded_cells.h"
#include "running_cells.h"
#include "shown_number.h"
#include "text_number.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr std::int32_t kMinDivisions = 8;
constexpr std::int32_t kMaxDivisions = 999999;
constexpr std::int32_t kProgressEvery = 100;
// Areas are worked out ahead in units of consecutive counted entries, weighed
// by what their areas cost whatever N is: a polygon or a circle 1, an
// elliptical outline (a few extended sines and the running sums of its arcs)
// kOutlineWeight.
constexpr std::int32_t kOutlineWeight = 32;
constexpr std::int32_t kUnitWeight = 512;
// Below this total weight starting helper threads costs more than it saves.
constexpr std::int64_t kHelpersFrom = 4096;

void Show(AreaRunObserver* observer, AreaRunProgress::Stage stage, std::int32_t entry,
          std::int32_t total) {
    if (observer)
        observer->ShowProgress(AreaRunProgress{stage, entry, total});
}

// A counted entry as the first pass found it: where its area goes.
struct CountedEntry {
    std::int32_t entry;     // position in EntNo
    std::int32_t colourRow; // row of the colour table, -1 for none
    std::int16_t layerRow;  // row of the layer table
    std::int8_t column;     // 1..7
    std::int8_t group;      // layer group, for the scale of paper-size files
};

// A stretch of counted entries [first, last) whose areas one thread works out
// in one go.
struct Unit {
    std::int32_t first;
    std::int32_t last;
};

struct FirstPass {
    std::vector<CountedEntry> counted;
    std::vector<Unit> units;
    std::int64_t weight = 0; // of all units
};

// First pass: one row per distinct colour of the counted colour-10 solids, in
// the order of first occurrence; where each counted entry adds its area; and
// the units in which the areas are worked out.
FirstPass Prepare(const TJGdata& store, ResultGrid& colours) {
    FirstPass pass;
    // Colour-10 rows by the solid's colour value (each value has exactly one
    // label, so this finds the same row as a search by label).
    std::unordered_map<std::uint32_t, std::int32_t> colourRows;
    // Room for every entry up front: growing these copies megabytes.
    pass.counted.reserve(static_cast<std::size_t>(store.EntN > 0 ? store.EntN : 0));
    pass.units.reserve(static_cast<std::size_t>(store.EntN > 0 ? store.EntN : 0) /
                           (kUnitWeight / kOutlineWeight) +
                       1);
    CountedSolid solid;
    std::int32_t unitWeight = 0; // of the last unit
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (!FindCountedSolid(store, entry, solid))
            continue;
        std::int32_t colourRow = FixedColourRow(solid.att->Col);
        if (solid.att->Col == 10) {
            const auto key = static_cast<std::uint32_t>(solid.color);
            auto it = colourRows.find(key);
            if (it == colourRows.end())
                it = colourRows.emplace(key, AppendSolidColourRow(colours, solid.color)).first;
            colourRow = it->second;
        }
        const auto c = static_cast<std::int32_t>(pass.counted.size());
        pass.counted.push_back(CountedEntry{
            i, colourRow, static_cast<std::int16_t>(LayerRow(solid.att->LGrp, solid.att->Lay)),
            static_cast<std::int8_t>(solid.column), static_cast<std::int8_t>(solid.att->LGrp)});

        const std::int32_t weight = HasEllipticalOutline(store, entry) ? kOutlineWeight : 1;
        pass.weight += weight;
        if (unitWeight > 0 && unitWeight + weight <= kUnitWeight) {
            ++pass.units.back().last;
            unitWeight += weight;
        } else {
            pass.units.push_back(Unit{c, c + 1});
            unitWeight = weight;
        }
    }
    return pass;
}

} // namespace

std::int32_t BoundedDivisions(std::int32_t count) {
    return std::clamp(count, kMinDivisions, kMaxDivisions);
}

AreaRunResult RunAreas(const TJGdata& store, const AreaChoices& choices, AreaRunObserver* observer,
                       std::int32_t threads) {
    AreaRunResult result;
    Show(observer, AreaRunProgress::Stage::Started, 0, store.EntN);

    const bool roundEach = choices.policy == RoundingPolicy::RoundEachValue;
    const bool metres = choices.unit == AreaUnit::SquareMetres;
    const Rounding& rounding = choices.rounding;
    const std::int32_t N = BoundedDivisions(choices.divisions);
    const Text unitText = UnitText(choices.unit);
    result.divisions = N;

    for (std::int32_t k = 1; k <= kKindCount; ++k)
        result.kindTotals[static_cast<std::size_t>(k - 1)] = Text(KindCaption(k));
    std::array<double, kKindCount + 1> totals{}; // by column; 0 unused
    // Under RoundEachValue the rounded values are added exactly instead.
    std::array<ShownNumber, kKindCount + 1> roundedTotals;
    roundedTotals.fill(rounding.Zero());

    PrepareLayerTable(result.byLayer, unitText);
    PrepareGroupTable(result.byGroup, unitText);
    PrepareColourTable(result.byColour);
    const FirstPass pass = Prepare(store, result.byColour);
    CloseColourTable(result.byColour, unitText);

    // The areas are worked out ahead, unit by unit, by every thread, and each
    // is taken here in entry order.
    std::vector<double> areas(pass.counted.size());
    const bool helpers = pass.weight >= kHelpersFrom;
    std::optional<AheadWorkers> workers;
    workers.emplace(
        pass.units.size(),
        [&store, &pass, &areas, N](std::size_t u) {
            const Unit& unit = pass.units[u];
            for (std::int32_t c = unit.first; c < unit.last; ++c) {
                const CountedEntry& at = pass.counted[static_cast<std::size_t>(c)];
                areas[static_cast<std::size_t>(c)] =
                    CountedSolidArea(store, store.EntNo[static_cast<std::size_t>(at.entry)], N,
                                     CoordinateScale(store, at.group));
            }
        },
        helpers ? RunThreads(threads) : 1);

    std::size_t nextCounted = 0;
    std::size_t nextUnit = 0;
    RunningCells layers(roundEach ? 0 : result.byLayer.ColCount(),
                        roundEach ? 0 : result.byLayer.RowCount());
    RunningCells colours(roundEach ? 0 : result.byColour.ColCount(),
                         roundEach ? 0 : result.byColour.RowCount());
    RoundedCells roundedLayers(roundEach ? result.byLayer.ColCount() : 0,
                               roundEach ? result.byLayer.RowCount() : 0, rounding);
    RoundedCells roundedColours(roundEach ? result.byColour.ColCount() : 0,
                                roundEach ? result.byColour.RowCount() : 0, rounding);
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        if (observer && i % kProgressEvery == 0) {
            Show(observer, AreaRunProgress::Stage::AtEntry, i, store.EntN);
            if (observer->StopRequested())
                break;
        }
        if (nextCounted == pass.counted.size() || pass.counted[nextCounted].entry != i)
            continue;
        const auto c = static_cast<std::int32_t>(nextCounted);
        if (pass.units[nextUnit].first == c)
            workers->Wait(nextUnit);
        const CountedEntry& at = pass.counted[nextCounted++];
        if (pass.units[nextUnit].last == c + 1)
            ++nextUnit;
        double v = areas[static_cast<std::size_t>(c)];
        if (metres)
            v = v / 1000000;
        if (roundEach) {
            const ShownNumber r = rounding.Round(v);
            roundedTotals[static_cast<std::size_t>(at.column)] += r;
            roundedLayers.Add(at.column, at.layerRow, r);
            if (at.colourRow >= 0)
                roundedColours.Add(at.column, at.colourRow, r);
        } else {
            totals[static_cast<std::size_t>(at.column)] += v;
            layers.Add(at.column, at.layerRow, v);
            if (at.colourRow >= 0)
                colours.Add(at.column, at.colourRow, v);
        }
    }
    workers.reset(); // after a stop the helpers finish the unit in hand
    result.solidsToCount = static_cast<std::int32_t>(pass.counted.size());
    result.solidsCounted = static_cast<std::int32_t>(nextCounted);

    for (std::int32_t k = 1; k <= kKindCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const ShownNumber total = roundEach ? roundedTotals[at] : rounding.Round(totals[at]);
        result.kindTotals[at - 1] = KindResultCaption(k, total, unitText);
    }
    const TableSums layerSums =
        roundEach ? TableSums(roundedLayers, rounding) : TableSums(layers, rounding);
    const TableSums colourSums =
        roundEach ? TableSums(roundedColours, rounding) : TableSums(colours, rounding);
    FinishGroupTable(layerSums, result.byGroup);
    FinishLayerTable(layerSums, result.byLayer);
    FinishColourTable(colourSums, result.byColour);

    Show(observer, AreaRunProgress::Stage::Done, store.EntN, store.EntN);
    return result;
}

} // namespace sa
