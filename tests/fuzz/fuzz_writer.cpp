// Re-emits a store read from fuzzed bytes through the drawing-command writer
// and reads the written lines back. The first byte picks the overrides of the
// re-emission (own attributes, or forced layer group, colour, RGB, width, text
// colour and "cc") and whether polylines are rebuilt. Every re-emitted entity
// gives at most one entity when read back (degenerate figures and block
// inserts give none), so the second store never holds more; more traps.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "files.h"
#include "fuzz_common.h"
#include "tjgwriter.h"

using sa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = sa::fuzz::SplitPick(data, size);
    if (!input)
        return 0;
    const std::uint8_t pick = input->pick;
    sa::TJGwriter store;
    store.OpenTempBytes(input->rest);

    store.S_Init();
    const bool forced = pick & 1;
    const std::int32_t lgrp = forced ? pick % 16 : -1;
    const std::int32_t col = forced ? ((pick & 2) ? 10 : pick % 12) : -1;
    const std::int32_t rgb = forced ? pick * 65793 : -1;
    const std::int32_t wid = forced ? pick % 7 : -1;
    const std::int32_t textCol = forced ? pick % 10 : -1;
    const std::int32_t mbs = forced ? pick % 10 : -1;
    if (pick & 4)
        store.S_EntAllp(lgrp, lgrp, col, -1, wid, textCol, mbs, rgb);
    else
        store.S_EntAll(lgrp, lgrp, col, -1, wid, textCol, mbs, rgb);

    Check(store.t_MemN >= 0 && static_cast<std::size_t>(store.t_MemN) <= store.t_Mem.size());
    const std::vector<sa::Text> lines(store.t_Mem.begin(), store.t_Mem.begin() + store.t_MemN);
    sa::TJGdata again;
    again.OpenTempBytes(sa::EncodeTextLines(lines, store.MojiCode));
    Check(again.EntN <= store.EntN);
    return 0;
}
