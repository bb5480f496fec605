#pragma once
// The counted solids of a store by layer (group * 16 + layer), each layer's
// in file order, as the area sheet lists them. A store of many entries is
// read in stretches on a few threads; the lists are the same for any
// number of threads.

#include <array>
#include <cstdint>
#include <vector>

#include "records.h"

namespace sa {

class TJGdata;

using SolidsByLayer = std::array<std::vector<TJwwEntNo>, 256>;

// At most threads threads (counting the caller; 0: one per core), and no
// more than a few.
SolidsByLayer CountedSolidsByLayer(const TJGdata& store, std::int32_t threads);

} // namespace sa
