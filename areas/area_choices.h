#pragma once
// The user's choices of the area run, in the run's own terms. Where they come
// from (the window's boxes, a settings file, a command line) is the caller's
// business: each caller translates its own values into these.

#include <cstdint>

#include "shown_number.h"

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

struct AreaChoices {
    RoundingPolicy policy = RoundingPolicy::RoundSums;
    AreaUnit unit = AreaUnit::SquareMillimetres;
    Rounding rounding;
    // The division count of elliptical outlines as the user gave it; the run
    // bounds it (BoundedDivisions).
    std::int32_t divisions = 3600;
};

} // namespace sa
