#pragma once
// Rounding a value as the decimal number it stands for, the way a spreadsheet
// rounds. A double is only the binary neighbour of the decimal it was meant
// to be (9.1 is held as 9.0999999999999996...), so cutting its own digits
// would truncate 9.1 to 9.09. Instead the double is first taken to 15
// significant digits, half away from zero (the digits FloatToText writes),
// and that decimal is then cut to the decimals wanted, exactly. A value that
// already has those decimals is therefore left as it is: rounding twice gives
// what rounding once gives.
//
// Modes, on the magnitude, the sign kept: 0 truncates (切り捨て); 1 adds nine
// tenths of a unit of the last kept decimal and truncates (切り上げ: a rest
// below one tenth of a unit is dropped); any other adds a half and truncates
// (四捨五入, half away from zero).

namespace sa {

// A decimal number as a whole count of units of 10^-decimals.
using DecimalUnits = __int128;

// The decimals the exact rounding takes, 0..kMostRoundingDecimals.
constexpr int kMostRoundingDecimals = 14;

// v rounded at `decimals` (0..14) by mode, as units of 10^-decimals.
// False for a value that is not finite, and for one whose count of units
// would reach 10^28: such a value has at least 14 whole digits, so its 15
// significant digits hold no decimals and the rounding leaves them as they
// are (FloatTextValue gives that value as a double).
bool RoundToDecimalUnits(double v, int decimals, int mode, DecimalUnits& units);

// The double nearest units * 10^-decimals (decimals 0..22).
double DecimalUnitsValue(DecimalUnits units, int decimals);

} // namespace sa
