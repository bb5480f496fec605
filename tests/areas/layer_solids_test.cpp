// The counted solids by layer, listed on several threads: each layer's in
// file order, uncounted entries left out, the same for any number of
// threads, across many stretches of entries.
#include <gtest/gtest.h>

#include <random>

#include "counted_solid.h"
#include "layer_solids.h"
#include "store_builder.h"
#include "tjgdata.h"

namespace sa {
namespace {

using test::AddLine;
using test::AddTriangle;
using test::AddTwoPointSolid;
using test::Where;

// The lists one entry at a time, in file order.
SolidsByLayer OneByOne(const TJGdata& store) {
    SolidsByLayer byLayer;
    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (FindCountedSolid(store, entry, solid))
            byLayer[static_cast<std::size_t>(solid.att->LGrp * 16 + solid.att->Lay)].push_back(
                entry);
    }
    return byLayer;
}

TEST(LayerSolids, EachLayerInFileOrderForAnyNumberOfThreads) {
    // More entries than several stretches hold; a layer seen only in the
    // last stretch, one only in the first, the others all through, lines
    // and two-point solids (not counted) between them.
    TJGdata store;
    std::mt19937 rng(11);
    const int entries = 300000;
    for (int k = 0; k < entries; ++k) {
        const Where at{static_cast<int>(rng() % 4), static_cast<int>(rng() % 16), 1, 0};
        if (k == 3 || k == entries - 2) {
            const int g = k == 3 ? 9 : 15;
            AddTriangle(store, Where{g, g, 1, 0}, k, 0, k + 1, 0, k, 1);
            continue;
        }
        switch (rng() % 5) {
        case 0:
            AddLine(store, at);
            break;
        case 1:
            AddTwoPointSolid(store, at);
            break;
        default:
            AddTriangle(store, at, k, 0, k + 1, 0, k, 1);
            break;
        }
    }
    const SolidsByLayer expected = OneByOne(store);
    ASSERT_FALSE(expected[9 * 16 + 9].empty());
    ASSERT_FALSE(expected[15 * 16 + 15].empty());
    for (const int threads : {1, 2, 5, 0}) {
        const SolidsByLayer got = CountedSolidsByLayer(store, threads);
        for (std::size_t l = 0; l < got.size(); ++l)
            ASSERT_EQ(got[l], expected[l]) << "layer " << l << ", " << threads << " threads";
    }
}

TEST(LayerSolids, EmptyStoreGivesNoSolids) {
    const TJGdata store;
    for (const std::vector<TJwwEntNo>& layer : CountedSolidsByLayer(store, 4))
        EXPECT_TRUE(layer.empty());
}

} // namespace
} // namespace sa
