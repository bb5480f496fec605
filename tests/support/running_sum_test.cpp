// RunningSum against the loop it replaces (adding the step count times, one
// rounding each), bit for bit: hand-picked hard cases with their expected
// bits, and random (start, step, count) triples over every sign, starts and
// steps of far apart magnitudes, steps of few significant bits (ties), sums
// through zero and across many binades, subnormals and overflow, counts 1 to
// 999999, in double and in the x87 80-bit long double.
//
// SOLID_AREA_PROPERTY_SCALE multiplies the number of triples (1 by default,
// about 150 000 triples in a few seconds; 100 gives about 15 million).

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include "running_sum.h"

namespace sa {
namespace {

// Kept out of line so that the sum stays in a register.
template <class F> [[gnu::noinline]] F Loop(F s, F d, std::int64_t n) {
    F t = s;
    for (std::int64_t i = 0; i < n; ++i)
        t += d;
    return t;
}

template <class F> bool SameBits(F a, F b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

int Scale() {
    const char* s = std::getenv("SOLID_AREA_PROPERTY_SCALE");
    const int v = s ? std::atoi(s) : 1;
    return v > 0 ? v : 1;
}

// The expected sums were taken from the loop.
TEST(RunningSum, HardCasesGiveTheLoopsBits) {
    constexpr double pi = std::numbers::pi;
    const double denormMin = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* what;
        double start, step;
        std::int64_t count;
        double expected;
    };
    const Case cases[] = {
        {"half an ellipse, 999999 divisions", 0.3, pi / 999999, 999999, 0x1.b8861baa9af58p+1},
        {"the same back", 0x1.b8861baaa937ep+1, -(pi / 999999), 999999, 0x1.33333333a5466p-2},
        {"a tie from an odd unit, then even ones", 0x1.0000000000001p+0, 0x1p-53, 999999,
         0x1.0000000000002p+0},
        {"ties of 1.5 units round to 2", 1.0, 0x1.8p-52, 999999, 0x1.00000001e847ep+0},
        {"ties of 2.5 units round to 2", 1.0, 0x1.4p-51, 999999, 0x1.00000001e847ep+0},
        {"through zero into a higher binade", -1.0, 3e-6, 999999, 0x1.ffffcdab02e89p+0},
        {"a start far below the step", 1e-300, 1e-3, 999999, 0x1.f3ffdf3b406ap+9},
        {"a step below half a unit never counts", 1e16, 0.9, 999999, 0x1.1c37937e08p+53},
        {"half a unit down from a power of two ties back up", 0x1p53, -0.5, 999999, 0x1p+53},
        {"a quarter unit down from a power of two ties back up every time", 0x1p33, -0x1p-21,
         999999, 0x1p33},
        {"11/8 units down onto a power of two and below it", 1 + 0x5p-52, -0xbp-55, 100,
         0x1.ffffffffffee2p-1},
        {"11/8 units up across a power of two", 0x1p53 - 4, 11.0 / 8, 100, 0x1.000000000006p+53},
        {"three quarters down from a power of two", 0x1p53, -0.75, 999999, 0x1.ffffffff0bdc1p+52},
        {"subnormal steps from zero", 0.0, denormMin, 999999, 0x0.00000000f423fp-1022},
        {"negative zero stays", -0.0, -0.0, 999999, -0.0},
        {"positive zero step makes a positive zero", -0.0, 0.0, 3, 0.0},
        {"overflow to infinity", DBL_MAX / 2, DBL_MAX / 1e5, 999999,
         std::numeric_limits<double>::infinity()},
        {"from -1e6 across zero to 1e6", -1e6, 2.000001, 999999, 0x1.e847e0000ade5p+19},
        {"down from the normals through zero", DBL_MIN * 3, -DBL_MIN / 1000, 999999,
         -0x1.f27fdf3b408edp-1013},
        {"no additions", 0.1, 1.0, 0, 0.1},
        {"a negative count adds nothing", 0.1, 1.0, -5, 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameBits(RunningSum(c.start, c.step, c.count), c.expected))
            << c.what << ": " << std::hexfloat << RunningSum(c.start, c.step, c.count);
        EXPECT_TRUE(SameBits(Loop(c.start, c.step, c.count), c.expected)) << c.what;
    }

    constexpr long double lpi = std::numbers::pi_v<long double>;
    struct WideCase {
        const char* what;
        long double start, step;
        std::int64_t count;
        long double expected;
    };
    const WideCase wide[] = {
        {"half an ellipse", 0.3L, lpi / 999999, 999999, 0xd.c430dd5549de6a2p-2L},
        {"a tie from an odd unit", 0x8.000000000000001p-3L, 0x8p-67L, 999999,
         0x8.000000000000002p-3L},
        {"ties of 1.5 units", 1.0L, 0xcp-66L, 999999, 0x8.0000000001e847ep-3L},
        {"half a unit below a power of two ties back up", 0x1p33L, -0x1p-32L, 999999, 0x1p33L},
        {"11/8 units down onto a power of two and below it", 1 + 0x5p-63L, -0xbp-66L, 100,
         0xf.ffffffffffffee2p-4L},
        {"through zero", -1.0L, 3e-6L, 999999, 0xf.fffe6d58c8dfef9p-3L},
        {"subnormal steps from zero", 0.0L, std::numeric_limits<long double>::denorm_min(), 999999,
         0x0.0000000000f423fp-16385L},
        {"overflow", LDBL_MAX / 2, LDBL_MAX / 1e5L, 999999,
         std::numeric_limits<long double>::infinity()},
    };
    for (const WideCase& c : wide) {
        EXPECT_TRUE(SameBits(RunningSum(c.start, c.step, c.count), c.expected))
            << c.what << ": " << std::hexfloat << RunningSum(c.start, c.step, c.count);
        EXPECT_TRUE(SameBits(Loop(c.start, c.step, c.count), c.expected)) << c.what;
    }
}

TEST(RunningSum, InfinitiesAndNaNsAsTheLoopGivesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double starts[] = {0.0, -2.5, inf, -inf, nan};
    const double steps[] = {1e-3, -7.0, inf, -inf, nan, 0.0};
    for (double s : starts)
        for (double d : steps)
            for (std::int64_t n : {1, 2, 17, 999999})
                EXPECT_TRUE(SameBits(RunningSum(s, d, n), Loop(s, d, n)))
                    << s << " + " << d << " x " << n;
}

// x87 additions keep 64 significand bits on the calling thread and on a new
// one: a precision control of 53 bits (the Windows default for new threads)
// would round long double sums, and the closed-form areas, otherwise.
TEST(RunningSum, ExtendedAdditionsKeepSixtyFourBits) {
    auto keeps = [] {
        volatile long double one = 1;
        volatile long double last = std::ldexp(1.0L, -63);
        return one + last != one;
    };
    EXPECT_TRUE(keeps());
    bool onThread = false;
    std::thread([&] { onThread = keeps(); }).join();
    EXPECT_TRUE(onThread);
}

// Outline sweeps as the area run makes them: a half or whole turn in up to
// 999999 steps from starts at and near zero, through it and away from it.
TEST(RunningSum, SweepsNearZeroGiveTheLoopsBits) {
    const double starts[] = {-1.0,
                             -0.5,
                             -0.3,
                             -1e-3,
                             -1e-9,
                             -0.0,
                             0.0,
                             1e-300,
                             3e-6,
                             0.3,
                             1.0,
                             -3.141592653589793,
                             -1.5707963267948966,
                             2.0};
    const double sweeps[] = {3.141592653589793, -3.141592653589793, 6.283185307179586, 1.0};
    const std::int64_t divisions[] = {17, 1000, 3600, 60000, 999999};
    for (double start : starts)
        for (double sweep : sweeps)
            for (std::int64_t n : divisions) {
                const double step = sweep / static_cast<double>(n);
                const double loop = Loop(start, step, n);
                EXPECT_TRUE(SameBits(RunningSum(start, step, n), loop))
                    << std::hexfloat << start << " + " << step << " x " << std::dec << n;
                const auto wide = static_cast<long double>(step);
                EXPECT_TRUE(SameBits(RunningSum(static_cast<long double>(start), wide, n),
                                     Loop(static_cast<long double>(start), wide, n)))
                    << std::hexfloat << start << " + " << step << " x " << std::dec << n;
            }
}

// Random triples. Each (start, step) pair is summed once by the loop up to its
// largest count, and RunningSum is asked at every count up to 40 and at 60
// random counts on the way.
template <class F> class Triples {
public:
    explicit Triples(std::uint64_t seed) : rng_(seed) {}

    // A random significand in [1, 2).
    F Significand() {
        const std::uint64_t bits = rng_() >> (64 - (kDigits - 1));
        return 1 + std::ldexp(static_cast<F>(bits), -(kDigits - 1));
    }
    F Sign() { return rng_() % 2 ? F(1) : F(-1); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    F Magnitude(int lo, int hi) { return std::ldexp(Significand(), Between(lo, hi)); }
    // 1 to 999999, about evenly spread over the decades.
    std::int64_t Count() {
        if (rng_() % 8 == 0)
            return 999999;
        const double e = std::uniform_real_distribution<double>(0, std::log(999999.5))(rng_);
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::exp(e)), 1, 999999);
    }

    // One pair of the given class.
    void Pair(int kind, std::int64_t count, F& start, F& step) {
        constexpr int kMaxExp = std::numeric_limits<F>::max_exponent;
        constexpr int kMinExp = std::numeric_limits<F>::min_exponent;
        switch (kind) {
        case 0: // ordinary angles
            start = Sign() * Magnitude(-6, 4);
            step = Sign() * Magnitude(-30, 0);
            break;
        case 1: { // far apart, either way round
            const int e = Between(kMinExp + 200, kMaxExp - 200);
            start = Sign() * Magnitude(e, e);
            const int de = e + Between(-kDigits - 20, 40);
            step = Sign() * Magnitude(de, de);
            break;
        }
        case 2: { // few significant bits: ties and exact units
            const int e = Between(-40, 40);
            start = Sign() * Magnitude(e, e);
            const int odd = 2 * Between(0, 8) + 1;
            step = Sign() * std::ldexp(static_cast<F>(odd), e - kDigits + Between(-3, 3));
            if (rng_() % 2)
                start = std::ldexp(std::round(std::ldexp(start, kDigits - 1 - e - 6)),
                                   e - kDigits + 1 + 6); // a few trailing zero bits
            break;
        }
        case 3: { // through zero somewhere on the way
            step = Sign() * Magnitude(-40, 40);
            const F along =
                std::uniform_real_distribution<double>(0, 1)(rng_) * static_cast<double>(count);
            start = -step * along * (1 + Sign() * std::ldexp(F(1), -Between(10, kDigits + 4)));
            break;
        }
        case 4: { // a power of two on the way, steps of a few eighths of a unit
            const int e = Between(-60, 60);
            const F unit = std::ldexp(F(1), e - kDigits + 1);
            step = Sign() * unit * static_cast<F>(Between(1, 40)) / 8;
            const F along =
                std::uniform_real_distribution<double>(0, 1)(rng_) * static_cast<double>(count);
            start =
                Sign() * (std::ldexp(F(1), e) + Sign() * std::floor(along * step / unit) * unit);
            break;
        }
        case 5: { // subnormals and zeros
            const F least = std::numeric_limits<F>::denorm_min();
            start =
                rng_() % 4 == 0 ? Sign() * F(0) : Sign() * least * static_cast<F>(rng_() % 1000000);
            step = Sign() * (rng_() % 2 ? least * static_cast<F>(1 + rng_() % 5000)
                                        : Magnitude(kMinExp - 1, kMinExp + 30));
            break;
        }
        case 6: { // angles from starts near zero, most sweeping through it
            const int form = Between(0, 3);
            start = form == 0   ? Sign() * std::ldexp(F(1), Between(-80, 1)) // -1, 0.5, ...
                    : form == 1 ? Sign() * F(0)
                                : Sign() * Magnitude(-80, 1);
            // A sweep of up to a few turns in count steps, mostly towards
            // and past zero.
            const F sweep = static_cast<F>(std::uniform_real_distribution<double>(0, 12.6)(rng_));
            step = sweep / static_cast<F>(count);
            if (rng_() % 4 != 0 && start > 0)
                step = -step;
            else if (rng_() % 4 == 0)
                step = -step;
            if (step == 0)
                step = std::numeric_limits<F>::denorm_min();
            break;
        }
        default: { // next to overflow
            start = Sign() * Magnitude(kMaxExp - 3, kMaxExp - 1);
            step = Sign() * Magnitude(kMaxExp - 40, kMaxExp - 1);
            break;
        }
        }
    }

    static constexpr int kDigits = std::numeric_limits<F>::digits;
    static constexpr int kKinds = 8;
    std::mt19937_64 rng_;
};

template <class F> void CompareTriples(std::uint64_t seed) {
    Triples<F> gen(seed);
    const int pairs = 1000 * Scale();
    std::int64_t triples = 0, mostSingle = 0, failures = 0;
    for (int p = 0; p < pairs && failures < 5; ++p) {
        const int kind = p % Triples<F>::kKinds;
        const std::int64_t last = gen.Count();
        F start = 0, step = 0;
        gen.Pair(kind, last, start, step);

        std::vector<std::int64_t> counts;
        for (std::int64_t n = 1; n <= std::min<std::int64_t>(last, 40); ++n)
            counts.push_back(n);
        for (int k = 0; k < 60; ++k)
            counts.push_back(std::uniform_int_distribution<std::int64_t>(1, last)(gen.rng_));
        counts.push_back(last);
        std::sort(counts.begin(), counts.end());
        counts.erase(std::unique(counts.begin(), counts.end()), counts.end());

        F sum = start;
        std::int64_t done = 0;
        for (std::int64_t n : counts) {
            sum = Loop(sum, step, n - done);
            done = n;
            ++triples;
            const F fast = RunningSum(start, step, n);
            if (!SameBits(fast, sum)) {
                ++failures;
                ADD_FAILURE() << "class " << kind << ": " << std::hexfloat << start << " + " << step
                              << " x " << std::dec << n << " gave " << std::hexfloat << fast
                              << ", the loop " << sum;
                break;
            }
            mostSingle = std::max(mostSingle, RunningSumSingleAdditions(start, step, n));
        }
    }
    // Whatever the count, a few hundred additions at most are made one by one.
    EXPECT_LE(mostSingle, 300);
    std::printf("%lld triples, at most %lld single additions\n", static_cast<long long>(triples),
                static_cast<long long>(mostSingle));
}

TEST(RunningSum, RandomTriplesGiveTheLoopsBits) {
    CompareTriples<double>(19);
}

TEST(RunningSum, RandomExtendedTriplesGiveTheLoopsBits) {
    CompareTriples<long double>(80);
}

} // namespace
} // namespace sa
