#pragma once
// Sheet names as a workbook accepts them: at most 31 characters, none of
// []:*?/\, not empty, not starting or ending with an apostrophe, and unique
// without regard to case.

#include <vector>

#include "text_number.h"

namespace sa {

inline constexpr std::size_t kSheetNameMaxLength = 31;

// The wanted names made valid, in their order: a character a sheet cannot
// hold becomes "_", a name too long is cut, an empty one becomes "Sheet",
// and a name met before gets " (2)", " (3)"... (cut to make room).
std::vector<Text> ValidSheetNames(const std::vector<Text>& wanted);

} // namespace sa
