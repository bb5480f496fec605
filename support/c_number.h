#pragma once
// Reading a number text with the point as decimal separator, whatever the
// process locale says, into the 80-bit extended type.

namespace sa {

// A text already checked against the number grammar (digits, point,
// exponent); the nearest extended value.
long double ReadCNumber(const char* ascii);

} // namespace sa
