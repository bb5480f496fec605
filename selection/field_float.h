#pragma once
// ReadFieldFloat: a field of a temp-file line read as ReadFloat reads it,
// faster for the decimals the host writes, when the line lies in a buffer
// with room before it.
//
// "[+-]digits[.digits]" of at most 24 characters and 16 digits is read
// without a loop: the 24 characters that end the field are classified and
// their digits gathered and combined by vector multiply-adds; the exact
// integer is then divided by an exact power of ten in the extended type, the
// one rounding of TextToFloat's read, and cast to a double as TextToFloat
// does. Any other text goes to ReadFloat, so the result is ReadFloat's (and
// TextToFloat's) for every text, bit for bit.

#include <cstddef>
#include <string_view>

namespace sa {

// Code units before a field's end that ReadFieldFloat reads: the field
// itself and, for a field shorter than that, what lies before it in its
// buffer (any values; they are not taken for digits).
inline constexpr std::size_t kFieldFloatReach = 24;

// The caller promises that the kFieldFloatReach code units ending at the
// field's end are readable memory.
double ReadFieldFloat(std::u16string_view field);

} // namespace sa
