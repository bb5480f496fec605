#include "area_run.h"

#include <algorithm>
#include <optional>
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
// The areas of elliptical outlines (a few extended sines and the running
// sums of their arcs, many times a polygon's) are worked out ahead in units
// of this many consecutive ones; every other area is cheap enough to work
// out where it is added.
constexpr std::size_t kOutlinesPerUnit = 16;
// Below this many outlines starting helper threads costs more than it saves.
constexpr std::size_t kHelpersFrom = 128;

void Show(AreaRunObserver* observer, AreaRunProgress::Stage stage, std::int32_t entry,
          std::int32_t total) {
    if (observer)
        observer->ShowProgress(AreaRunProgress{stage, entry, total});
}

// A counted entry with an elliptical outline, in entry order.
struct Outline {
    std::int32_t entry; // position in EntNo
    std::int32_t group; // layer group, for the scale of paper-size files
};

std::vector<Outline> FindOutlines(const TJGdata& store) {
    // Room for every circle and ring solid up front: growing the list would
    // leave the blocks it outgrew in the heap for the rest of the run, and
    // what it does not fill is never touched.
    const std::int64_t solids = std::int64_t{store.EntSldCN} + store.EntSldON + store.EntSldGN;
    std::vector<Outline> outlines;
    outlines.reserve(static_cast<std::size_t>(
        std::max<std::int64_t>(0, std::min<std::int64_t>(solids, store.EntN))));
    std::int32_t group = 0;
    for (std::int32_t i = 0; i < store.EntN; ++i)
        if (CountedWithEllipticalOutline(store, store.EntNo[static_cast<std::size_t>(i)], group))
            outlines.push_back(Outline{i, group});
    return outlines;
}

// The row of each colour value, by open addressing in one array: tens of
// thousands of colours in a few hundred kilobytes, no block per colour.
class RowsByColour {
public:
    // The row of key; -1 when it has none yet.
    std::int32_t Find(std::uint32_t key) const {
        if (slots_.empty())
            return -1;
        return slots_[SlotOf(key)].row;
    }
    // key must have no row yet.
    void Add(std::uint32_t key, std::int32_t row) {
        if ((used_ + 1) * 4 > slots_.size() * 3)
            Grow();
        slots_[SlotOf(key)] = Slot{key, row};
        ++used_;
    }

private:
    struct Slot {
        std::uint32_t key = 0;
        std::int32_t row = -1; // -1: free
    };

    // Where key is, or the free slot where it would go.
    std::size_t SlotOf(std::uint32_t key) const {
        const std::size_t mask = slots_.size() - 1;
        // The high bits of a multiplicative hash, which every bit of the key
        // stirs.
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
        while (slots_[at].row >= 0 && slots_[at].key != key)
            at = (at + 1) & mask;
        return at;
    }
    void Grow() {
        bits_ = slots_.empty() ? 9 : bits_ + 1;
        std::vector<Slot> old(std::size_t{1} << bits_);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.row >= 0)
                slots_[SlotOf(slot.key)] = slot;
    }

    std::vector<Slot> slots_; // 2^bits_ of them, at most three quarters used
    std::int32_t bits_ = 0;
    std::size_t used_ = 0;
};

// The rows of the colour table as the counting finds them: the fixed row of
// a line colour, or one row per distinct colour of the colour-10 solids, in
// the order of first occurrence, after the fixed rows. Each new row is added
// to the running sums at once; the table gets its rows at the end.
class ColourRows {
public:
    ColourRows(std::int32_t firstRow, RunningCells& sums, RoundedCells& roundedSums)
        : firstRow_(firstRow), sums_(sums), roundedSums_(roundedSums) {}

    std::int32_t Row(const CountedSolid& solid) {
        if (solid.att->Col != 10)
            return FixedColourRow(solid.att->Col);
        // Each colour value has exactly one label, so this finds the same row
        // as a search by label.
        const auto key = static_cast<std::uint32_t>(solid.color);
        std::int32_t row = rows_.Find(key);
        if (row < 0) {
            row = firstRow_ + static_cast<std::int32_t>(colours_.size());
            rows_.Add(key, row);
            colours_.push_back(solid.color);
            sums_.AddRows(1);
            roundedSums_.AddRows(1);
        }
        return row;
    }

    // The rows found, then the total row, added to the table.
    void CloseTable(ResultGrid& colours, const Text& unitText) {
        rows_ = {};
        colours.ReserveRows(colours.RowCount() + static_cast<std::int32_t>(colours_.size()) + 1);
        for (const std::int32_t colour : colours_)
            AppendSolidColourRow(colours, colour);
        CloseColourTable(colours, unitText);
        sums_.AddRows(1);
        roundedSums_.AddRows(1);
    }

private:
    std::int32_t firstRow_;
    RunningCells& sums_;
    RoundedCells& roundedSums_;
    RowsByColour rows_;
    std::vector<std::int32_t> colours_;
};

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

    // The areas of the elliptical outlines are worked out ahead, unit by
    // unit, by every thread, and each is taken here in entry order.
    std::vector<Outline> outlines = FindOutlines(store);
    std::vector<double> outlineAreas(outlines.size());
    std::optional<AheadWorkers> workers;
    workers.emplace((outlines.size() + kOutlinesPerUnit - 1) / kOutlinesPerUnit,
                    [&store, &outlines, &outlineAreas, N](std::size_t u) {
                        const std::size_t last =
                            std::min(outlines.size(), (u + 1) * kOutlinesPerUnit);
                        for (std::size_t o = u * kOutlinesPerUnit; o < last; ++o)
                            outlineAreas[o] = CountedSolidArea(
                                store, store.EntNo[static_cast<std::size_t>(outlines[o].entry)], N,
                                CoordinateScale(store, outlines[o].group));
                    },
                    outlines.size() >= kHelpersFrom ? RunThreads(threads) : 1);

    const std::int32_t colourCols = result.byColour.ColCount();
    const std::int32_t fixedColourRows = result.byColour.RowCount();
    RunningCells layers(roundEach ? 0 : result.byLayer.ColCount(),
                        roundEach ? 0 : result.byLayer.RowCount());
    RunningCells colours(roundEach ? 0 : colourCols, roundEach ? 0 : fixedColourRows);
    RoundedCells roundedLayers(roundEach ? result.byLayer.ColCount() : 0,
                               roundEach ? result.byLayer.RowCount() : 0, rounding);
    RoundedCells roundedColours(roundEach ? colourCols : 0, roundEach ? fixedColourRows : 0,
                                rounding);
    ColourRows colourRows(fixedColourRows, colours, roundedColours);

    std::size_t nextOutline = 0;
    std::int32_t counted = 0;
    CountedSolid solid;
    std::int32_t i = 0;
    for (; i < store.EntN; ++i) {
        if (observer && i % kProgressEvery == 0) {
            Show(observer, AreaRunProgress::Stage::AtEntry, i, store.EntN);
            if (observer->StopRequested())
                break;
        }
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (!FindCountedSolid(store, entry, solid))
            continue;
        ++counted;
        const std::int32_t colourRow = colourRows.Row(solid);
        double v = 0;
        if (nextOutline < outlines.size() && outlines[nextOutline].entry == i) {
            if (nextOutline % kOutlinesPerUnit == 0)
                workers->Wait(nextOutline / kOutlinesPerUnit);
            v = outlineAreas[nextOutline++];
        } else {
            v = CountedSolidArea(store, entry, N, CoordinateScale(store, solid.att->LGrp));
        }
        if (metres)
            v = v / 1000000;
        const std::int32_t layerRow = LayerRow(solid.att->LGrp, solid.att->Lay);
        if (roundEach) {
            const ShownNumber r = rounding.Round(v);
            roundedTotals[static_cast<std::size_t>(solid.column)] += r;
            roundedLayers.Add(solid.column, layerRow, r);
            if (colourRow >= 0)
                roundedColours.Add(solid.column, colourRow, r);
        } else {
            totals[static_cast<std::size_t>(solid.column)] += v;
            layers.Add(solid.column, layerRow, v);
            if (colourRow >= 0)
                colours.Add(solid.column, colourRow, v);
        }
    }
    workers.reset(); // after a stop the helpers finish the unit in hand
    // Given back before the tables get their texts, which can reuse it.
    std::vector<Outline>().swap(outlines);
    std::vector<double>().swap(outlineAreas);
    result.solidsCounted = counted;
    // After a stop the rest still gives the colour table its rows and the
    // count of what there was to count.
    for (; i < store.EntN; ++i) {
        if (!FindCountedSolid(store, store.EntNo[static_cast<std::size_t>(i)], solid))
            continue;
        ++counted;
        colourRows.Row(solid);
    }
    result.solidsToCount = counted;
    colourRows.CloseTable(result.byColour, unitText);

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
    FinishColourTable(colourSums, result.byColour, [&colours, &roundedColours](std::int32_t row) {
        colours.DropRowsBefore(row + 1);
        roundedColours.DropRowsBefore(row + 1);
    });

    Show(observer, AreaRunProgress::Stage::Done, store.EntN, store.EntN);
    return result;
}

} // namespace sa
