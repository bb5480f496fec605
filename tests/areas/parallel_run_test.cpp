// The quick forms of the area run against the plain ones: outlines streamed
// point by point against whole point lists, the running cell sums against
// the text round trip, and the run with helper threads against the run on
// one thread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "area_run.h"
#include "outline_reference.h"
#include "result_layout.h"
#include "running_cells.h"
#include "solid_area.h"
#include "store_builder.h"
#include "text_number.h"

namespace sa {
namespace {

using test::Where;

constexpr double kPi = std::numbers::pi;

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

struct Ellipse {
    double s, cx, cy, r, he, sa, da, ri;
};

// Flattenings near and far from a circle, sweeps of every sign and size,
// whole turns and the exact values the full-ring test looks for.
Ellipse RandomEllipse(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double hes[] = {0.5, 0.75, 1 + 2e-8, 1 - 3e-8, 2.5, 0.01, unit(rng) * 3};
    const double das[] = {2 * kPi, -2 * kPi, 6.283185307179586, 0,
                          1e-11,   kPi,      -kPi / 2,          (unit(rng) - 0.5) * 12.6};
    Ellipse e;
    e.s = unit(rng) < 0.3 ? 1 : 1 + std::floor(unit(rng) * 500);
    e.cx = (unit(rng) - 0.5) * 1e5;
    e.cy = (unit(rng) - 0.5) * 1e5;
    e.r = unit(rng) * 3000;
    e.he = hes[rng() % std::size(hes)];
    e.sa = (unit(rng) - 0.5) * 20;
    e.da = das[rng() % std::size(das)];
    e.ri = unit(rng) < 0.1 ? 0 : e.r * unit(rng);
    return e;
}

// The closed-form polygon areas against whole point lists. The point lists
// are built about the origin: far from it their own rounding (coordinates of
// 1e7 in the shoelace sum) is larger than the closed form's, and moving a
// figure does not change its area.
void ExpectSamePolygon(double got, double want, double scale, const char* what, std::int32_t kind,
                       std::int32_t N, const Ellipse& e) {
    ASSERT_LE(std::fabs(got - want), 1e-11 * std::fabs(want) + 1e-13 * scale)
        << what << " kind " << kind << " N " << N << " r " << e.r << " he " << e.he << " sa "
        << e.sa << " da " << e.da << " ri " << e.ri;
}

TEST(ClosedFormOutlines, SameAreasAsWholePointLists) {
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 1500; ++k) {
        Ellipse e = RandomEllipse(rng);
        if (k % 2 == 0)
            e.he = 1e-3 + unit(rng) * 3; // any flattening in (0, 3]
        if (k % 3 == 0)
            e.da = (unit(rng) - 0.5) * 40; // several turns either way
        const std::int32_t N = k % 5 == 0 ? 8 + static_cast<std::int32_t>(rng() % 16)
                                          : 8 + static_cast<std::int32_t>(rng() % 4000);
        const double R = e.r * e.s;
        for (std::int32_t kind = 0; kind <= 5; ++kind) {
            const double want = ReferenceCircleSolidArea(kind, N, e.s, 0, 0, e.r, e.he, e.sa, e.da);
            const double got = CircleSolidArea(kind, N, e.s, e.cx, e.cy, e.r, e.he, e.sa, e.da);
            ExpectSamePolygon(got, want, R * R * std::fmax(e.he, 1), "circle", kind, N, e);
        }
        for (std::int32_t kind = 1; kind <= 2; ++kind) {
            const double want =
                ReferenceRingSolidArea(kind, N, e.s, 0, 0, e.r, e.he, e.sa, e.da, e.ri);
            const double got = RingSolidArea(kind, N, e.s, e.cx, e.cy, e.r, e.he, e.sa, e.da, e.ri);
            ExpectSamePolygon(got, want, R * R * std::fmax(e.he, 1), "ring", kind, N, e);
        }
    }
}

// Each cell holds exactly what its text would read back as after the round
// trip through the text at every addition: small and large values, signs
// and rounded values alike.
TEST(RunningCells, SameValuesAsTheRoundTripThroughCellTexts) {
    std::mt19937_64 rng(8);
    std::uniform_real_distribution<double> unit(0, 1);
    ResultGrid viaText(8, 40);
    RunningCells cells(8, 40);
    for (int k = 0; k < 20000; ++k) {
        const auto col = static_cast<std::int32_t>(1 + rng() % 7);
        const auto row = static_cast<std::int32_t>(1 + rng() % 30);
        double v = std::pow(10.0, unit(rng) * 16 - 8) * (unit(rng) < 0.1 ? -1 : 1);
        if (k % 3 == 0)
            v = RoundValue(3, 2, v);
        AddToCell(viaText, col, row, v);
        cells.Add(col, row, v);
    }
    for (std::int32_t row = 0; row < 40; ++row)
        for (std::int32_t col = 0; col < 8; ++col)
            ASSERT_EQ(Bits(cells.Value(col, row)), Bits(TextToFloat(viaText.Cell(col, row))))
                << col << "," << row;
}

// Many elliptical solids of every kind among circles and polygons, over
// layers and colours, so that every table cell adds outline areas.
TJGdata EllipseStore(int count) {
    std::mt19937_64 rng(5);
    TJGdata store;
    store.Zusun = true; // paper size, so that the group scales take part
    for (int i = 0; i < count; ++i) {
        const Ellipse e = RandomEllipse(rng);
        const int colours[] = {1, 5, 10, 150, 0};
        const Where at{static_cast<std::int32_t>(rng() % 16), static_cast<std::int32_t>(rng() % 16),
                       colours[rng() % 5], static_cast<std::int32_t>(rng() % 4) * 0x10203};
        store.LGrpScale[static_cast<std::size_t>(at.group)] = 1 + at.group % 3;
        switch (i % 7) {
        case 0:
        case 1: {
            const std::int32_t fls[] = {100, 0, 5, -1, 7};
            TJwwEntSldC c = test::CircleRecord(e.r, e.he, e.sa, e.da, fls[rng() % 5]);
            c.cx = e.cx, c.cy = e.cy;
            test::AddCircleSolid(store, at, c, i % 50 == 0);
            break;
        }
        case 2:
        case 3:
            test::AddRing(store, at, e.r, e.he, e.sa, e.da, e.ri, i % 2 == 0);
            break;
        case 4:
            test::AddTriangle(store, at, e.cx, e.cy, e.cx + e.r, e.cy, e.cx, e.cy + e.r);
            break;
        case 5:
            test::AddSquare(store, at, e.r);
            break;
        default:
            test::AddLine(store, at);
        }
    }
    return store;
}

void ExpectSameGrid(const ResultGrid& a, const ResultGrid& b) {
    ASSERT_EQ(a.RowCount(), b.RowCount());
    ASSERT_EQ(a.ColCount(), b.ColCount());
    for (std::int32_t row = 0; row < a.RowCount(); ++row)
        for (std::int32_t col = 0; col < a.ColCount(); ++col)
            ASSERT_EQ(a.Cell(col, row), b.Cell(col, row)) << col << "," << row;
}

TEST(ParallelRun, SameResultsOnAnyNumberOfThreads) {
    // The areas of the elliptical outlines go ahead in units, the rest are
    // worked out where they are added (the store has outlines enough for
    // helpers), whatever N is.
    const TJGdata store = EllipseStore(6000);
    for (const std::int32_t divisions : {8, 63, 64, 333}) {
        for (const RoundingPolicy policy :
             {RoundingPolicy::RoundSums, RoundingPolicy::RoundEachValue}) {
            AreaChoices choices;
            choices.divisions = divisions;
            choices.rounding = Rounding(RoundingMode::RoundHalf, 8);
            choices.policy = policy;
            const AreaRunResult one = RunAreas(store, choices, nullptr, 1);
            for (const std::int32_t threads : {2, 3, 8}) {
                const AreaRunResult many = RunAreas(store, choices, nullptr, threads);
                EXPECT_EQ(many.kindTotals, one.kindTotals);
                ExpectSameGrid(many.byLayer, one.byLayer);
                ExpectSameGrid(many.byGroup, one.byGroup);
                ExpectSameGrid(many.byColour, one.byColour);
            }
        }
    }
}

// Progress and the stop question stay on the calling thread, in order.
class ThreadRecorder : public AreaRunObserver {
public:
    std::vector<AreaRunProgress> progress;
    std::vector<std::thread::id> threads;
    int stopAtCheck = -1;
    int checks = 0;
    void ShowProgress(const AreaRunProgress& p) override {
        progress.push_back(p);
        threads.push_back(std::this_thread::get_id());
    }
    bool StopRequested() override {
        threads.push_back(std::this_thread::get_id());
        return checks++ == stopAtCheck;
    }
};

TEST(ParallelRun, ObserverStaysOnTheCallingThreadAndStopCountsOnlyEarlierEntries) {
    const TJGdata store = EllipseStore(450);
    AreaChoices choices;
    choices.divisions = 200;
    choices.rounding = Rounding(RoundingMode::RoundHalf, 8);
    for (const int stopAt : {0, 1, 3, -1}) {
        ThreadRecorder rec;
        rec.stopAtCheck = stopAt;
        const AreaRunResult many = RunAreas(store, choices, &rec, 4);
        for (const std::thread::id id : rec.threads)
            EXPECT_EQ(id, std::this_thread::get_id());
        const int shown = stopAt < 0 ? 5 : stopAt + 1; // progress before the stop
        ASSERT_EQ(rec.progress.size(), static_cast<std::size_t>(shown + 2));
        for (int k = 0; k < shown; ++k)
            EXPECT_EQ(rec.progress[static_cast<std::size_t>(k + 1)],
                      (AreaRunProgress{AreaRunProgress::Stage::AtEntry, k * 100, 450}));

        // The same stop on one thread: the same totals, which count the
        // entries before the stop only.
        ThreadRecorder alone;
        alone.stopAtCheck = stopAt;
        const AreaRunResult one = RunAreas(store, choices, &alone, 1);
        EXPECT_EQ(many.kindTotals, one.kindTotals);
        ExpectSameGrid(many.byLayer, one.byLayer);
        ExpectSameGrid(many.byColour, one.byColour);
        if (stopAt > 0) {
            TJGdata prefix = store;
            prefix.EntN = stopAt * 100;
            const AreaRunResult first = RunAreas(prefix, choices, nullptr, 1);
            EXPECT_EQ(many.kindTotals, first.kindTotals);
            ExpectSameGrid(many.byLayer, first.byLayer);
        }
    }
}

} // namespace
} // namespace sa
