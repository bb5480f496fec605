// Feeds raw bytes to the selection reader: every encoding path (UTF-8 and
// UTF-16 marks, code page 932) must cope with anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tjgdata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sa::TJGdata store;
    store.OpenTempBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    // Walk what was stored the way every consumer does: by the order list.
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < store.EntN; ++i)
        sum += store.EntNo[static_cast<std::size_t>(i)].no;
    return sum == -1 ? 1 : 0;
}
