// Feeds fuzzed bytes to the selection reader in every encoding it knows. The
// first byte picks how the rest reaches the reader, so that keywords stay
// reachable in UTF-16 too:
//   0 the bytes as they are (code page 932, or whatever mark they begin with)
//   1 UTF-8 mark + the bytes
//   2 UTF-16LE mark + each byte widened to one unit
//   3 UTF-16BE mark + each byte widened to one unit
//   4 UTF-16LE mark + the bytes (odd counts, lone surrogates)
//   5 UTF-16BE mark + the bytes
// Whatever the input, the store must stay consistent: the order list names
// every record once, in each kind's order. A broken invariant traps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_common.h"
#include "tjgdata.h"

using sa::fuzz::Check;

namespace {

std::string Framed(const sa::fuzz::PickedInput& input) {
    const std::string_view rest = input.rest;
    switch (input.pick % 6) {
    case 1:
        return "\xEF\xBB\xBF" + std::string(rest);
    case 2:
    case 3: {
        const bool le = input.pick % 6 == 2;
        std::string out = le ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : rest) {
            out.push_back(le ? c : '\0');
            out.push_back(le ? '\0' : c);
        }
        return out;
    }
    case 4:
        return "\xFF\xFE" + std::string(rest);
    case 5:
        return "\xFE\xFF" + std::string(rest);
    default:
        return std::string(rest);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = sa::fuzz::SplitPick(data, size);
    if (!input)
        return 0;
    const std::string bytes = Framed(*input);
    sa::TJGdata store;
    store.OpenTempBytes(bytes);

    Check(store.MojiCode == std::string_view(bytes).starts_with("\xEF\xBB\xBF"));
    const std::int32_t counts[16] = {0,
                                     store.EntLineN,
                                     store.EntCircN,
                                     store.EntArcN,
                                     store.EntTextN,
                                     store.EntPntN,
                                     store.EntMarkN,
                                     store.EntDimN,
                                     store.EntBlkN,
                                     store.EntSld2N,
                                     store.EntSld3N,
                                     store.EntSld4N,
                                     store.EntSldCN,
                                     store.EntSldEN,
                                     store.EntSldON,
                                     store.EntSldGN};
    std::int64_t total = 0;
    for (const std::int32_t c : counts)
        total += c;
    Check(total == store.EntN);
    std::int32_t seen[16] = {};
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const auto& e = store.EntNo[static_cast<std::size_t>(i)];
        Check(e.yn >= 1 && e.yn <= 15);
        Check(e.no == seen[e.yn]++);
    }
    Check(store.IPoints.size() == 100 && !store.IPoints[0].flg);
    return 0;
}
