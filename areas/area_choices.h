#pragma once
// The user's choices of the area run, in the run's own terms. Where they come
// from (the window's boxes, a settings file, a command line) is the caller's
// business: each caller translates its own values into these.

#include <cstdint>
#include <string>

namespace sa {

// Whether values are rounded before they are added.
enum class RoundingPolicy : std::int32_t {
    RoundSums = 0,      // values added as computed; only the totals are rounded
    RoundEachValue = 1, // every value rounded, then the rounded values added
};

// The unit the areas are shown in.
enum class AreaUnit : std::int32_t {
    SquareMillimetres = 0, // "[mm2]"
    SquareMetres = 1,      // "[㎡]"
};

// How a value is cut to its decimals (RoundValue's modes).
enum class RoundingMode : std::int32_t {
    Truncate = 0, // 切り捨て
    RoundUp = 1,  // 切り上げ: 0.9 added at the last decimal kept, then cut
    RoundHalf = 2 // 四捨五入
};

struct AreaChoices {
    RoundingPolicy policy = RoundingPolicy::RoundSums;
    AreaUnit unit = AreaUnit::SquareMillimetres;
    RoundingMode rounding = RoundingMode::RoundHalf;
    std::int32_t decimals = 3;          // 0..8
    std::u16string divisions = u"3600"; // the divisions as typed
};

} // namespace sa
