#pragma once
// Text and number functions shared by the whole tool.
//
// Texts are UTF-16 (std::u16string); positions are 0-based; a character is one
// UTF-16 code unit. Conversions never fail loudly: a text that cannot be read
// completely gives 0. FloatToText and TextToFloat agree, because the area run
// keeps its running sums as texts made by one and read by the other.

#include <cstdint>
#include <string>

namespace sa {

using Text = std::u16string;

// True for "T", "TR", "TRU", "TRUE", "1", "１", "○", "ON", "真", "正" after
// upper-casing; no trimming.
bool TextToFlag(const Text& s);
// "1" or "0".
Text FlagToText(bool f);

// Decimal (or $/x/0x hexadecimal) 32-bit integer; leading spaces skipped, the
// whole rest must be consumed; 0 on any error or overflow.
std::int32_t TextToInt(const Text& s);
Text IntToText(std::int32_t v);

// Read through the 80-bit extended type; 0 on any error (also outside the
// range of a double).
double TextToFloat(const Text& s);
// General format, 15 significant digits, no trailing zeros, E notation
// outside 1e-4 <= |v| < 1e15 ("5E-5", "1.5E20").
Text FloatToText(double v);
// FloatToText(v) appended to out.
void AppendFloatText(Text& out, double v);
// FloatToText(v) written at out (at most kFloatTextMost code units); the end
// of what was written. The kFloatTextRoom code units from out may all be
// written to (the digits are moved in blocks of fixed size), so that many
// must be there.
inline constexpr std::size_t kFloatTextMost = 22;
inline constexpr std::size_t kFloatTextRoom = 32;
char16_t* WriteFloatText(char16_t* out, double v);
// TextToFloat(FloatToText(v)) without the text: the value a running sum kept
// as a text reads back as. Non-finite values give 0, -0 gives +0.
double FloatTextValue(double v);
// Exactly n decimals, half away from zero, no thousands separators.
Text FormatFixed(int n, double v);
// v rounded at n decimals (n outside 1..14 means 0) as the decimal number it
// stands for (see decimal_rounding.h): mode 0 truncates, mode 1 adds nine
// tenths of a unit, any other mode adds a half; symmetric about zero. The
// nearest double to the rounded decimal; a value that is not finite stays.
double RoundValue(int n, int mode, double v);

int TextLength(const Text& s);
// One-character text; the caller keeps the index inside the text.
Text CharAt(const Text& s, int index);
// Locale-aware upper-casing in the locale taken at start-up.
Text UpperText(const Text& s);
// Index of the first occurrence of pattern in s; -1 if absent or either is empty.
int TextPos(const Text& pattern, const Text& s);
Text TextFrom(const Text& s, int start);
Text TextMid(const Text& s, int start, int count);
// Drops U+0020, U+3000 and everything below U+0020.
Text StripSpaces(const Text& s);
// Whether StripSpaces(s) is empty, without building it.
bool OnlySpaces(const Text& s);
// s without the blanks (U+0020, U+3000, tabs) at its start and end; those
// inside stay.
Text TrimBlanks(const Text& s);
// Printable ASCII or half-width katakana (U+FF61..U+FF9F).
bool IsSingleByteChar(const Text& ch);
// 1 high surrogate, 2 low surrogate, 0 other; looks at the first character.
int SurrogateKind(const Text& ch);
// Bijective base 26: 1 -> A, 27 -> AA, 16384 -> XFD.
Text ExcelColumnName(int column);

// r + g*256 + b*65536, unmasked.
std::int32_t RGBValue(std::int32_t r, std::int32_t g, std::int32_t b);

} // namespace sa
