// Room names over random plans against the rule stated plainly: every text
// tested in file order, the first whose base point lies in the solid's box
// and inside its outline names it. The plans put texts on corners, on edges,
// at centres, far off, blank, not numbers and huge; solids of every kind,
// rings and elliptical parts among them, small and larger than the texts'
// spread.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "room_names.h"
#include "room_outline.h"
#include "store_builder.h"
#include "text_number.h"
#include "tjgdata.h"

namespace sa {
namespace {

using test::AddCircleSolid;
using test::AddRing;
using test::AddTriangle;
using test::Append;
using test::CircleRecord;
using test::Where;

constexpr double kPi = std::numbers::pi;

std::vector<Text> PlainRoomNames(const TJGdata& store, const std::vector<TJwwEntNo>& solids) {
    std::vector<Text> names;
    RoomLoops loops;
    for (const TJwwEntNo& entry : solids) {
        const RoomBox box = RoomBounds(store, entry);
        RoomOutline(store, entry, loops);
        Text name;
        for (std::int32_t i = 0;
             i < store.EntTextN && static_cast<std::size_t>(i) < store.EntText.size(); ++i) {
            const TJwwEntText& t = store.EntText[static_cast<std::size_t>(i)];
            if (!std::isfinite(t.x1) || !std::isfinite(t.y1) || TrimBlanks(t.st).empty())
                continue;
            if (box.Holds(t.x1, t.y1) && InsideLoops(loops, t.x1, t.y1)) {
                name = TrimBlanks(t.st);
                break;
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

class RandomPlan {
public:
    explicit RandomPlan(unsigned seed) : rng_(seed) {}

    void Build(TJGdata& store, int solids, int texts, double spread) {
        spread_ = spread;
        for (int k = 0; k < solids; ++k)
            AddSolid(store);
        for (int k = 0; k < texts; ++k)
            AddText(store);
    }

private:
    double Uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Coordinates mostly on a coarse lattice, so that corners, edges and
    // texts meet exactly.
    double Coordinate() {
        return Pick(3) == 0 ? Uniform(-spread_, spread_)
                            : std::round(Uniform(-spread_, spread_) / 100) * 100;
    }
    double Size() {
        const int k = Pick(20);
        if (k == 0)
            return spread_ * Uniform(1, 4); // over all the texts
        if (k == 1)
            return 0;
        return std::round(Uniform(1, spread_ / 4) / 50) * 50;
    }
    double Angle() {
        const double angles[] = {0, kPi / 2, kPi, 2 * kPi, -2 * kPi, 1e300};
        return Pick(4) == 0 ? angles[Pick(6)] : Uniform(-7, 7);
    }
    double Flattening() {
        const double he[] = {1, 1, 0.5, 2, -1, 0, 1 + 1e-12};
        return Pick(3) == 0 ? Uniform(0.1, 3) : he[Pick(7)];
    }

    // Points about an unturned circle's 64-step outline of radius r: on
    // the middle of its first side, just in and out of it, and just in and
    // out of the circle itself, where telling in from out takes the outline.
    void NearEdges(double x, double y, double r) {
        const double t = kPi / 64, mid = r * std::cos(t);
        for (const double f : {1.0, 1 - 1e-9, 1 + 1e-9, 1 - 1e-4, 1 + 1e-4})
            corners_.push_back({x + mid * f * std::cos(t), y + mid * f * std::sin(t)});
        for (const double f : {1 - 1e-9, 1 + 1e-9, 1 + 1e-4})
            corners_.push_back({x + r * f * std::cos(t / 2), y + r * f * std::sin(t / 2)});
    }

    void AddSolid(TJGdata& store) {
        const Where at{Pick(16), Pick(16), 1, 0};
        const double x = Coordinate(), y = Coordinate(), s = Size();
        corners_.push_back({x, y});
        switch (Pick(5)) {
        case 0: {
            const double x2 = x + s, y2 = y + Uniform(-1, 1) * s;
            AddTriangle(store, at, x, y, x2, y2, x + s / 2, y + s);
            corners_.push_back({x2, y2});
            break;
        }
        case 1: {
            TJwwEntSld4 q;
            const double w = s, h = Pick(2) ? s : s / 2;
            const double skew = Pick(3) == 0 ? Uniform(-1, 1) * s : 0;
            q.x1 = x, q.y1 = y, q.x2 = x + w, q.y2 = y, q.x3 = x + w + skew, q.y3 = y + h;
            q.x4 = x + skew, q.y4 = y + h;
            if (Pick(6) == 0)
                std::swap(q.x3, q.x4); // self-crossing
            Append(store, kKindSolid4, store.EntSld4, store.EntSld4N, q, at);
            corners_.push_back({x + w, y + h});
            corners_.push_back({x + w / 2, y});
            break;
        }
        case 2: {
            TJwwEntSldC c = CircleRecord(s, Flattening(), Angle(), Angle(), Pick(4) == 0 ? 100 : 0);
            const std::int32_t fl[] = {100, 0, 5, -1, 1};
            c.fl = fl[Pick(5)];
            c.cx = x, c.cy = y, c.ka = Pick(2) ? 0 : Uniform(0, kPi);
            AddCircleSolid(store, at, c, Pick(8) == 0);
            corners_.push_back({x + s, y});
            NearEdges(x, y, s);
            break;
        }
        default: {
            TJwwEntSldD d;
            const double ri = Pick(5) == 0 ? s * Uniform(1, 2) : s * Uniform(0, 1);
            AddRing(store, at, s, Flattening(), Angle(), Angle(), ri, Pick(2) == 0);
            TBlockArray<TJwwEntSldD>& rings =
                store.EntNo[static_cast<std::size_t>(store.EntN - 1)].yn == kKindSolidG
                    ? store.EntSldG
                    : store.EntSldO;
            const auto no =
                static_cast<std::size_t>(store.EntNo[static_cast<std::size_t>(store.EntN - 1)].no);
            rings[no].cx = x, rings[no].cy = y, rings[no].ka = Pick(2) ? 0 : 1;
            corners_.push_back({x + ri, y});
            NearEdges(x, y, s);
            NearEdges(x, y, ri);
            (void)d;
            break;
        }
        }
    }

    void AddText(TJGdata& store) {
        TJwwEntText t;
        const int k = Pick(12);
        if (k < 4 && !corners_.empty()) { // on a corner, or an edge's middle
            const auto& [cx, cy] =
                corners_[static_cast<std::size_t>(Pick(static_cast<int>(corners_.size())))];
            t.x1 = cx, t.y1 = cy;
        } else if (k == 4) {
            const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), 1e300, -1e300};
            t.x1 = odd[Pick(4)];
            t.y1 = Pick(2) ? Coordinate() : odd[Pick(4)];
        } else {
            t.x1 = Coordinate(), t.y1 = Coordinate();
        }
        const char16_t* words[] = {u"洋室", u" 和室　", u"", u"  ", u"　", u"\t", u"物入", u"A"};
        t.st = words[Pick(8)];
        t.st += IntToText(store.EntTextN);
        if (Pick(6) == 0)
            t.st = words[2 + Pick(3)]; // blank
        Append(store, kKindText, store.EntText, store.EntTextN, t, Where{});
    }

    std::mt19937 rng_;
    double spread_ = 10000;
    std::vector<std::pair<double, double>> corners_;
};

std::vector<TJwwEntNo> SolidEntries(const TJGdata& store) {
    std::vector<TJwwEntNo> solids;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& e = store.EntNo[static_cast<std::size_t>(i)];
        if (e.yn >= kKindSolid2 && e.yn <= kKindSolidG)
            solids.push_back(e);
    }
    return solids;
}

TEST(RoomNames, AsEveryTextTestedInFileOrder) {
    struct Case {
        int solids;
        int texts;
        double spread;
    };
    const Case cases[] = {
        {40, 0, 10000},     {40, 1, 10000},   {60, 9, 10000},     {200, 200, 10000},
        {300, 3000, 10000}, {100, 3000, 300}, {50, 20000, 50000},
    };
    int named = 0, unnamed = 0;
    for (const Case& c : cases)
        for (unsigned seed = 1; seed <= 6; ++seed) {
            TJGdata store;
            RandomPlan(seed * 7919 + static_cast<unsigned>(c.texts))
                .Build(store, c.solids, c.texts, c.spread);
            const std::vector<TJwwEntNo> solids = SolidEntries(store);
            const std::vector<Text> expected = PlainRoomNames(store, solids);
            ASSERT_EQ(RoomNames(store, solids), expected)
                << c.solids << " solids, " << c.texts << " texts, seed " << seed;
            for (const Text& name : expected)
                (name.empty() ? unnamed : named) += 1;
        }
    // The plans must name many solids and leave many unnamed, or they test little.
    EXPECT_GT(named, 1000);
    EXPECT_GT(unnamed, 1000);
}

// A text counted in EntTextN but beyond the array, or an array longer than
// the count: only the counted texts that are there can name a room.
TEST(RoomNames, OnlyCountedTextsThatAreThere) {
    TJGdata store;
    AddTriangle(store, Where{}, 0, 0, 100, 0, 0, 100);
    TJwwEntText t;
    t.x1 = 10, t.y1 = 10, t.st = u"late";
    Append(store, kKindText, store.EntText, store.EntTextN, t, Where{});
    const std::vector<TJwwEntNo> solids = SolidEntries(store);
    store.EntTextN = 0;
    EXPECT_EQ(RoomNames(store, solids), std::vector<Text>{Text()});
    store.EntTextN = 5;
    EXPECT_EQ(RoomNames(store, solids), PlainRoomNames(store, solids));
    EXPECT_EQ(RoomNames(store, solids), std::vector<Text>{u"late"});
}

} // namespace
} // namespace sa
