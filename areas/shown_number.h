#pragma once
// The number text of every value the results show.

#include "text_number.h"

namespace sa {

// FormatFixed(decimals, value), except that a value that rounds to zero is
// shown as zero without a minus sign ("0.000", never "-0.000"): rounding a
// small negative value gives a negative zero, and sums of rounded values can
// leave a tiny negative remainder.
Text ShownNumber(int decimals, double value);

} // namespace sa
