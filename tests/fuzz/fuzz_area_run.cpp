// Runs the area totals over a store read from fuzzed bytes. The first byte
// picks the choices and a small division count, so that elliptical solids
// stay cheap while every branch of the run is reachable. The tables keep their
// shape whatever the store holds; a broken shape traps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "area_run.h"
#include "tjgdata.h"

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t pick = data[0];
    sa::TJGdata store;
    store.OpenTempBytes(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    sa::AreaChoices choices;
    choices.policy = pick & 1;
    choices.unit = (pick >> 1) & 1;
    choices.rounding = (pick >> 2) % 3;
    choices.decimals = (pick >> 4) % 9;
    choices.divisions = (pick & 0x80) ? u"64" : u"abc"; // "abc" reads as 0, raised to 8
    const sa::AreaRunResult result = sa::RunAreas(store, choices);

    Check(result.divisions == ((pick & 0x80) ? 64 : 8));
    Check(result.SG1.RowCount() == 290 && result.SG2.RowCount() == 18);
    // The colour table: the fixed rows, one row per distinct RGB colour, the total.
    Check(result.SG3.RowCount() >= 268 && result.SG3.RowCount() <= 268 + store.EntN);
    for (const std::u16string& label : result.labels)
        Check(!label.empty());
    return 0;
}
