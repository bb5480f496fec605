#pragma once
// What every fuzz target shares: a failed invariant traps, so libFuzzer keeps
// the input as a finding, and the input is cut into the first byte, which
// picks the target's choices, and the rest, which it reads as a file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sa::fuzz {

inline void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// The input's bytes as the content of a file.
inline std::string_view AsFile(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

struct PickedInput {
    std::uint8_t pick = 0;
    std::string_view rest;
};

// Nothing for an empty input, which has no byte to pick with.
inline std::optional<PickedInput> SplitPick(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return std::nullopt;
    return PickedInput{data[0], AsFile(data + 1, size - 1)};
}

} // namespace sa::fuzz
