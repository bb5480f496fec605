// RunningSum against the loop of additions it replaces, on fuzzed starts,
// steps and counts: the first byte picks double or the 80-bit long double,
// then come the bits of the start and of the step and three bytes of the
// count (below 1000000). A sum that differs from the loop's in any bit (NaN
// against NaN aside) traps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_common.h"
#include "running_sum.h"

using sa::fuzz::Check;

namespace {

template <class F> bool SameBits(F a, F b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Reads the value bytes of F (10 of a long double, the rest is padding).
template <class F> constexpr std::size_t kValueBytes = sizeof(F) == 8 ? 8 : 10;

// The value at data. The x87 format stores its leading significand bit: it is
// set here as the exponent says, since arithmetic never makes the other
// encodings (unnormals and the like).
template <class F> F Value(const std::uint8_t* data) {
    std::uint8_t bytes[sizeof(F)] = {};
    std::memcpy(bytes, data, kValueBytes<F>);
    if constexpr (kValueBytes<F> == 10) {
        const bool normal = (bytes[8] | (bytes[9] & 0x7f)) != 0;
        bytes[7] = static_cast<std::uint8_t>(normal ? bytes[7] | 0x80 : bytes[7] & 0x7f);
    }
    F v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

template <class F> void Compare(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t n = kValueBytes<F>;
    if (size < 2 * n + 3)
        return;
    const F start = Value<F>(data);
    const F step = Value<F>(data + n);
    const std::int64_t count =
        (data[2 * n] | data[2 * n + 1] << 8 | data[2 * n + 2] << 16) % 1000000;
    F sum = start;
    for (std::int64_t i = 0; i < count; ++i)
        sum += step;
    Check(SameBits(sa::RunningSum(start, step, count), sum));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (data[0] & 1)
        Compare<long double>(data + 1, size - 1);
    else
        Compare<double>(data + 1, size - 1);
    return 0;
}
