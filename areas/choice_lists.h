#pragma once
// The lists the area run's choices are picked from, in the words the window's
// boxes show: an item's index is its choice's value (its enumerator's, or the
// decimals themselves). The window lists them, the settings file keeps an
// index into each, and the workbook's title block names the chosen ones.

#include <array>

namespace sa {

inline constexpr std::array<const char16_t*, 2> kRoundingPolicyItems = {
    u"各値を丸めず各合計を算出し、丸める", u"各値を丸めて各合計を算出"};
inline constexpr std::array<const char16_t*, 2> kAreaUnitItems = {u"mm", u"ｍ"};
inline constexpr std::array<const char16_t*, 3> kRoundingModeItems = {u"切り捨て", u"切り上げ",
                                                                      u"四捨五入"};
inline constexpr std::array<const char16_t*, 9> kDecimalsItems = {u"0", u"1", u"2", u"3", u"4",
                                                                  u"5", u"6", u"7", u"8"};

} // namespace sa
