// Runs the area totals over a store read from fuzzed bytes. The first byte
// picks the choices and a small division count, so that elliptical solids
// stay cheap while every branch of the run is reachable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "area_run.h"
#include "tjgdata.h"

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
    choices.divisions = std::u16string(u"8");
    if (pick & 0x80)
        choices.divisions = u"64";
    const sa::AreaRunResult result = sa::RunAreas(store, choices);
    return result.SG3.RowCount() < 268 ? 1 : 0;
}
