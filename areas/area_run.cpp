#include "area_run.h"

#include <unordered_map>

#include "counted_solid.h"
#include "result_finish.h"
#include "result_layout.h"
#include "text_number.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr std::int32_t kMinDivisions = 8;
constexpr std::int32_t kMaxDivisions = 999999;
constexpr std::int32_t kProgressEvery = 100;

std::int32_t IndexOrZero(std::int32_t index) {
    return index < 0 ? 0 : index;
}

void Show(AreaRunObserver* observer, const Text& text) {
    if (observer)
        observer->ShowStatus(text);
}

// Colour-10 rows of SG3, found by the solid's colour value (each value has
// exactly one label, so this finds the same row as a search by label).
using SolidColourRows = std::unordered_map<std::uint32_t, std::int32_t>;

// First pass: one row per distinct colour of the counted colour-10 solids, in
// the order of first occurrence.
SolidColourRows GatherSolidColourRows(const TJGdata& store, ResultGrid& sg3) {
    SolidColourRows rows;
    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        if (!FindCountedSolid(store, store.EntNo[static_cast<std::size_t>(i)], solid) ||
            solid.att->Col != 10)
            continue;
        const auto key = static_cast<std::uint32_t>(solid.color);
        if (!rows.contains(key))
            rows.emplace(key, AppendSolidColourRow(sg3, SolidColourLabel(solid.color)));
    }
    return rows;
}

std::int32_t ColourRowOf(const CountedSolid& solid, const SolidColourRows& solidRows) {
    if (solid.att->Col == 10) {
        const auto it = solidRows.find(static_cast<std::uint32_t>(solid.color));
        return it == solidRows.end() ? -1 : it->second;
    }
    return FixedColourRow(solid.att->Col);
}

} // namespace

std::int32_t BoundedDivisions(const std::u16string& text) {
    const std::int32_t n = TextToInt(text);
    if (n < kMinDivisions)
        return kMinDivisions;
    if (n > kMaxDivisions)
        return kMaxDivisions;
    return n;
}

AreaRunResult RunAreas(const TJGdata& store, const AreaChoices& choices,
                       AreaRunObserver* observer) {
    AreaRunResult result;
    Show(observer, u"面積集計を実行します");

    const bool roundEach = IndexOrZero(choices.policy) == 1;
    const bool metres = IndexOrZero(choices.unit) == 1;
    const int mode = IndexOrZero(choices.rounding);
    const int decimals = IndexOrZero(choices.decimals);
    const std::int32_t N = BoundedDivisions(choices.divisions);
    const Text unitText = UnitText(metres ? 1 : 0);
    result.divisions = N;

    for (std::int32_t k = 1; k <= kKindCount; ++k)
        result.labels[static_cast<std::size_t>(k - 1)] = Text(KindCaption(k));
    std::array<double, kKindCount + 1> totals{}; // by column; 0 unused

    PrepareLayerTable(result.SG1, unitText);
    PrepareGroupTable(result.SG2, unitText);
    PrepareColourTable(result.SG3);
    const SolidColourRows solidRows = GatherSolidColourRows(store, result.SG3);
    CloseColourTable(result.SG3, unitText);

    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        if (i % kProgressEvery == 0) {
            Show(observer,
                 u"面積集計実行中(ESC:中断)：" + IntToText(i + 1) + u"／" + IntToText(store.EntN));
            if (observer && observer->StopRequested())
                break;
        }
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (!FindCountedSolid(store, entry, solid))
            continue;
        const double s = store.LGrpScale[static_cast<std::size_t>(solid.att->LGrp)];
        double v = CountedSolidArea(store, entry, N, s);
        if (metres)
            v = v / 1000000;
        if (roundEach)
            v = RoundValue(decimals, mode, v);
        totals[static_cast<std::size_t>(solid.column)] += v;
        AddToCell(result.SG1, solid.column, LayerRow(solid.att->LGrp, solid.att->Lay), v);
        const std::int32_t colourRow = ColourRowOf(solid, solidRows);
        if (colourRow >= 0)
            AddToCell(result.SG3, solid.column, colourRow, v);
    }

    for (std::int32_t k = 1; k <= kKindCount; ++k)
        result.labels[static_cast<std::size_t>(k - 1)] =
            KindResultCaption(k, totals[static_cast<std::size_t>(k)], decimals, mode, unitText);
    FinishGroupTable(result.SG1, result.SG2, decimals, mode);
    FinishLayerTable(result.SG1, decimals, mode);
    FinishColourTable(result.SG3, decimals, mode);

    Show(observer, u"面積集計を実行しました");
    return result;
}

} // namespace sa
