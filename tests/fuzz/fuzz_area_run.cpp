// Runs the area totals and the area sheet over a store read from fuzzed bytes. The first byte
// picks the choices and the division count: the least, 64, the most, and one
// above it. The tables keep their shape whatever the store holds, and the
// sheet numbers every counted solid once and ends in its total; a broken
// shape traps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "area_run.h"
#include "area_sheet.h"
#include "counted_solid.h"
#include "fuzz_common.h"
#include "tjgdata.h"

using sa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = sa::fuzz::SplitPick(data, size);
    if (!input)
        return 0;
    const std::uint8_t pick = input->pick;
    sa::TJGdata store;
    store.OpenTempBytes(input->rest);

    sa::AreaChoices choices;
    choices.policy = static_cast<sa::RoundingPolicy>(pick & 1);
    choices.unit = static_cast<sa::AreaUnit>((pick >> 1) & 1);
    choices.rounding =
        sa::Rounding(static_cast<sa::RoundingMode>((pick >> 2) % 3), (pick >> 4) % 9);
    // "abc" reads as 0 and is raised to 8; 1000000 is lowered to 999999.
    const char16_t* divisions[4] = {u"abc", u"64", u"999999", u"1000000"};
    const std::int32_t bounded[4] = {8, 64, 999999, 999999};
    choices.divisions = sa::TextToInt(divisions[pick >> 6]);
    const sa::AreaRunResult result = sa::RunAreas(store, choices);

    Check(result.divisions == bounded[pick >> 6]);
    Check(result.byLayer.RowCount() == 290 && result.byGroup.RowCount() == 18);
    // The colour table: the fixed rows, one row per distinct RGB colour, the total.
    Check(result.byColour.RowCount() >= 268 && result.byColour.RowCount() <= 268 + store.EntN);
    for (const std::u16string& label : result.kindTotals)
        Check(!label.empty());

    const sa::AreaSheet sheet = sa::BuildAreaSheet(store, choices);
    std::int32_t marks = 0;
    for (const sa::SheetRow& row : sheet.rows)
        if (row.kind == sa::SheetRowKind::Solid)
            Check(row.mark == ++marks && !row.formula.empty());
    Check(marks == sa::CountedSolids(store));
    Check(!sheet.rows.empty() && sheet.rows.back().kind == sa::SheetRowKind::Total);
    Check(sa::AreaSheetGrid(sheet).RowCount() == static_cast<std::int32_t>(sheet.rows.size()) + 1);
    return 0;
}
