#pragma once
// A long path shortened to fit a label: the file name stays whole and the
// middle of the folder gives way to "…", as the user needs the name first and
// then where it lies.

#include <cstdint>
#include <functional>

#include "text_number.h"

namespace sa {

// The width of a text in the label's font, in pixels.
using TextWidth = std::function<std::int32_t(const Text&)>;

inline constexpr char16_t kEllipsis[] = u"…";

// path itself when it fits maxWidth. Otherwise the folder's start, "…", the
// folder's end and the separator and file name, with as much of the folder as
// fits (its start and end kept about even); when even "…" and the file name
// do not fit, the middle of the whole path is elided. A surrogate pair is
// never split.
Text ElidePathMiddle(const Text& path, std::int32_t maxWidth, const TextWidth& width);

} // namespace sa
