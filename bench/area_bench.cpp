// Function benchmarks (Google Benchmark): the number texts of the running
// sums, the area run over a loaded selection, and elliptical outlines, each
// beside the plain yardstick that it is compared with. Wall-clock times.
//
//     bench_areas --selection=FILE [--benchmark_... flags]
//
// FILE is a selection such as gen_selection.py writes (the area-run pair is
// skipped without it). bench/run_benchmarks.sh runs everything and prints the
// ratios of the medians.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "area_run.h"
#include "area_sheet.h"
#include "counted_solid.h"
#include "decimal15.h"
#include "files.h"
#include "outline_reference.h"
#include "result_layout.h"
#include "text_number.h"
#include "tjgdata.h"

namespace {

using namespace sa;

std::string g_selection;

// Values like the areas of a run: mm^2 of drawings at scales up to 1:500.
std::vector<double> AreaValues() {
    std::mt19937_64 rng(1);
    std::uniform_real_distribution<double> exponent(-2, 12);
    std::vector<double> v(4096);
    for (double& x : v)
        x = std::pow(10.0, exponent(rng)) * 1.2345678901234567;
    return v;
}

void BM_FloatToText(benchmark::State& state) {
    const std::vector<double> values = AreaValues();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatToText(values[i++ % values.size()]));
}
BENCHMARK(BM_FloatToText);

void BM_FloatToTextByPrintf(benchmark::State& state) {
    const std::vector<double> values = AreaValues();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatToTextByPrintf(values[i++ % values.size()]));
}
BENCHMARK(BM_FloatToTextByPrintf);

// One running-sum step of a cell: the read-back value without texts, and the
// same through the texts.
void BM_FloatTextValue(benchmark::State& state) {
    const std::vector<double> values = AreaValues();
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        sum = FloatTextValue(sum + values[i++ % values.size()]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloatTextValue);

void BM_CellTextRoundTrip(benchmark::State& state) {
    const std::vector<double> values = AreaValues();
    std::size_t i = 0;
    Text cell;
    for (auto _ : state) {
        cell = FloatToTextByPrintf(TextToFloat(cell) + values[i++ % values.size()]);
        benchmark::DoNotOptimize(cell);
    }
}
BENCHMARK(BM_CellTextRoundTrip);

// ---- The area run over the selection file, 8 divisions.

const TJGdata* Selection() {
    static TJGdata store;
    static const bool loaded = !g_selection.empty() && store.OpenTempFile(PathToText(g_selection));
    return loaded ? &store : nullptr;
}

AreaChoices Divisions(std::int32_t n) {
    AreaChoices c;
    c.divisions = n;
    return c;
}

// The yardstick: the same areas added into plain doubles per kind, layer cell
// and colour row, with no texts and no tables.
double PlainTotals(const TJGdata& store, std::int32_t N) {
    std::array<double, kKindCount + 1> kinds{};
    std::vector<double> layers(8 * kLayerTableRows);
    std::vector<double> fixedColours(8 * kFirstSolidColourRow);
    std::unordered_map<std::uint32_t, std::array<double, 8>> solidColours;
    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (!FindCountedSolid(store, entry, solid))
            continue;
        const double s = CoordinateScale(store, solid.att->LGrp);
        const double v = CountedSolidArea(store, entry, N, s);
        const auto col = static_cast<std::size_t>(solid.column);
        kinds[col] += v;
        layers[static_cast<std::size_t>(LayerRow(solid.att->LGrp, solid.att->Lay)) * 8 + col] += v;
        if (solid.att->Col == 10)
            solidColours[static_cast<std::uint32_t>(solid.color)][col] += v;
        else if (const std::int32_t row = FixedColourRow(solid.att->Col); row >= 0)
            fixedColours[static_cast<std::size_t>(row) * 8 + col] += v;
    }
    double all = 0;
    for (const double k : kinds)
        all += k;
    return all + layers[9] + fixedColours[9] + static_cast<double>(solidColours.size());
}

void BM_AreaRunSelection8(benchmark::State& state) {
    const TJGdata* store = Selection();
    if (!store) {
        state.SkipWithError("no --selection=FILE");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAreas(*store, Divisions(8)));
}
BENCHMARK(BM_AreaRunSelection8)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The area sheet of a plan of 100,000 rooms, a text in each: rectangles,
// triangles and circles on a grid. The room names are looked up through
// buckets; the area run over the same store is the yardstick.

const TJGdata& RoomPlan() {
    static TJGdata store;
    static const bool built = [] {
        std::string file = "hq\r\nhk 0\r\nbz\r\nhn 0 0 0 0\r\nlg0\r\nly0\r\n#\r\n";
        std::string texts;
        for (int i = 0; i < 100000; ++i) {
            const int x = (i % 316) * 50, y = (i / 316) * 40;
            char line[160];
            switch (i % 10) {
            case 0:
            case 1:
            case 2:
                std::snprintf(line, sizeof line, "sl %d %d %d %d %d %d\r\n", x, y, x + 45, y,
                              x + 10, y + 35);
                break;
            case 3:
            case 4:
                std::snprintf(line, sizeof line, "sc %d %d 15 1 0 0 6.283185307179586 100\r\n",
                              x + 20, y + 17);
                break;
            default:
                std::snprintf(line, sizeof line, "sl %d %d %d %d %d %d %d %d\r\n", x, y, x + 45, y,
                              x + 45, y + 35, x, y + 35);
                break;
            }
            file += line;
            std::snprintf(line, sizeof line, "ch %d %d 5 0 \"room%d\r\n", x + 15, y + 12, i);
            texts += line;
        }
        store.OpenTempBytes(file + texts);
        return true;
    }();
    (void)built;
    return store;
}

void BM_AreaSheetRooms(benchmark::State& state) {
    const TJGdata& store = RoomPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildAreaSheet(store, Divisions(8)));
}
BENCHMARK(BM_AreaSheetRooms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaRunRooms(benchmark::State& state) {
    const TJGdata& store = RoomPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAreas(store, Divisions(8)));
}
BENCHMARK(BM_AreaRunRooms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainTotalsSelection8(benchmark::State& state) {
    const TJGdata* store = Selection();
    if (!store) {
        state.SkipWithError("no --selection=FILE");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainTotals(*store, 8));
}
BENCHMARK(BM_PlainTotalsSelection8)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Elliptical solids, 3600 divisions.

template <class Array, class Record>
void Append(TJGdata& g, std::int32_t code, Array& array, std::int32_t& count, const Record& rec) {
    g.SetEntNo(code, count);
    ++count;
    GrowForCount(array, count);
    array[static_cast<std::size_t>(count) - 1] = rec;
}

// Elliptical "sc", "so" and "sg" solids in the proportions and shapes that
// gen_selection.py writes (full circles, sectors, segments, outsides; whole
// and partial rings); with partialOnly, arcs and partial rings alone.
TJGdata EllipseStore(int count, bool partialOnly) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    TJGdata g;
    for (int i = 0; i < count; ++i) {
        const double r = 50 + unit(rng) * 2500;
        const double he = unit(rng) < 0.5 ? 0.5 : 0.75;
        const double sa = unit(rng) * std::numbers::pi;
        const bool whole = !partialOnly && unit(rng) < 0.5;
        const double da = whole ? 2 * std::numbers::pi : 0.1 + unit(rng) * 5.9;
        TJwwEntAttr att;
        att.LGrp = static_cast<std::int32_t>(rng() % 16);
        att.Lay = static_cast<std::int32_t>(rng() % 16);
        att.Col = 1 + static_cast<std::int32_t>(rng() % 9);
        const int kind = static_cast<int>(rng() % 18); // sc 9 : so 6 : sg 3
        if (kind < 9) {
            const std::int32_t fls[] = {100, 100, 0, 5, -1};
            TJwwEntSldC c;
            c.att = att;
            c.cx = unit(rng) * 1e5, c.cy = unit(rng) * 1e5, c.cr = r, c.he = he, c.sa = sa,
            c.da = da;
            c.fl = partialOnly ? fls[2 + rng() % 3] : fls[rng() % 5];
            Append(g, kKindSolidC, g.EntSldC, g.EntSldCN, c);
        } else {
            TJwwEntSldD d;
            d.att = att;
            d.cx = unit(rng) * 1e5, d.cy = unit(rng) * 1e5, d.cr = r, d.he = he, d.sa = sa,
            d.da = da, d.ri = r * (0.2 + 0.6 * unit(rng));
            if (kind < 15)
                Append(g, kKindSolidO, g.EntSldO, g.EntSldON, d);
            else
                Append(g, kKindSolidG, g.EntSldG, g.EntSldGN, d);
        }
    }
    return g;
}

// The yardstick: one thread, a whole point list per solid from sine and
// cosine of every parameter, then PolygonArea, as the formulas read.
double ReferenceEllipseTotal(const TJGdata& g, std::int32_t N) {
    double total = 0;
    for (std::int32_t i = 0; i < g.EntN; ++i) {
        const TJwwEntNo& e = g.EntNo[static_cast<std::size_t>(i)];
        const auto no = static_cast<std::size_t>(e.no);
        if (e.yn == kKindSolidC) {
            const TJwwEntSldC& c = g.EntSldC[no];
            const std::int32_t kind = c.fl == 0 ? 2 : c.fl == 5 ? 3 : c.fl == -1 ? 4 : 1;
            total += ReferenceCircleSolidArea(kind, N, 1, c.cx, c.cy, c.cr, c.he, c.sa, c.da);
        } else {
            const TJwwEntSldD& d = e.yn == kKindSolidO ? g.EntSldO[no] : g.EntSldG[no];
            total += ReferenceRingSolidArea(e.yn == kKindSolidO ? 1 : 2, N, 1, d.cx, d.cy, d.cr,
                                            d.he, d.sa, d.da, d.ri);
        }
    }
    return total;
}

const TJGdata& Ellipses() {
    static const TJGdata g = EllipseStore(20000, false);
    return g;
}

const TJGdata& PartialArcs() {
    static const TJGdata g = EllipseStore(5000, true);
    return g;
}

void BM_EllipsesRun(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAreas(Ellipses(), Divisions(3600), nullptr, 0));
}
BENCHMARK(BM_EllipsesRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_EllipsesRunOneThread(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAreas(Ellipses(), Divisions(3600), nullptr, 1));
}
BENCHMARK(BM_EllipsesRunOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_EllipsesReference(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceEllipseTotal(Ellipses(), 3600));
}
BENCHMARK(BM_EllipsesReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PartialArcsRun(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAreas(PartialArcs(), Divisions(3600), nullptr, 0));
}
BENCHMARK(BM_PartialArcsRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PartialArcsReference(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceEllipseTotal(PartialArcs(), 3600));
}
BENCHMARK(BM_PartialArcsReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Our own flag first; the rest belongs to the benchmark library.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--selection=", 12) == 0)
            g_selection = argv[i] + 12;
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
