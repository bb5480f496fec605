#include "layer_solids.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ahead_workers.h"
#include "counted_solid.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Entries per work item; a store below two of them is read by the caller.
constexpr std::size_t kEntriesPerStretch = 1 << 16;

struct Found {
    std::uint8_t layer; // group * 16 + layer
    TJwwEntNo entry;
};

// A few threads: the listing runs beside the start of the area run, whose
// helpers want the cores, and it is bound by memory more than by work.
constexpr std::int32_t kMostListingThreads = 4;

std::int32_t ListingThreads(std::int32_t asked, std::size_t stretches) {
    return stretches > 1 ? std::min(RunThreads(asked), kMostListingThreads) : 1;
}

} // namespace

SolidsByLayer CountedSolidsByLayer(const TJGdata& store, std::int32_t threads) {
    const auto entries = static_cast<std::size_t>(std::max(store.EntN, 0));
    const std::size_t stretches = (entries + kEntriesPerStretch - 1) / kEntriesPerStretch;
    // Each stretch's solids in file order, then each put at its layer's
    // place: after the same layer's solids of the stretches before it.
    std::vector<std::vector<Found>> found(stretches);
    std::vector<std::array<std::size_t, 256>> counts(stretches);
    {
        AheadWorkers workers(
            stretches,
            [&](std::size_t u) {
                const std::size_t last = std::min(entries, (u + 1) * kEntriesPerStretch);
                std::array<std::size_t, 256>& count = counts[u];
                count.fill(0);
                CountedSolid solid;
                for (std::size_t i = u * kEntriesPerStretch; i < last; ++i) {
                    const TJwwEntNo& entry = store.EntNo[i];
                    if (!FindCountedSolid(store, entry, solid))
                        continue;
                    const auto layer =
                        static_cast<std::uint8_t>(solid.att->LGrp * 16 + solid.att->Lay);
                    found[u].push_back({layer, entry});
                    ++count[layer];
                }
            },
            ListingThreads(threads, stretches));
        for (std::size_t u = 0; u < stretches; ++u)
            workers.Wait(u);
    }
    SolidsByLayer byLayer;
    for (std::size_t l = 0; l < byLayer.size(); ++l) {
        std::size_t total = 0;
        for (std::array<std::size_t, 256>& count : counts)
            total += std::exchange(count[l], total); // now the stretch's first place
        byLayer[l].resize(total);
    }
    AheadWorkers workers(
        stretches,
        [&](std::size_t u) {
            std::array<std::size_t, 256>& at = counts[u];
            for (const Found& f : found[u])
                byLayer[f.layer][at[f.layer]++] = f.entry;
            std::vector<Found>().swap(found[u]);
        },
        ListingThreads(threads, stretches));
    for (std::size_t u = 0; u < stretches; ++u)
        workers.Wait(u);
    return byLayer;
}

} // namespace sa
