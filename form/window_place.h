#pragma once
// Where the window may be put: a stored position is used as it is while the
// title bar stays reachable on some screen; otherwise the window moves into
// the nearest screen's work area, so that a changed or removed monitor never
// leaves it where nobody can grab it.

#include <cstdint>
#include <vector>

namespace sa {

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// A rectangle of the desktop: left, top, width, height in screen pixels.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The strip along the frame's top edge that counts as the title bar, and how
// much of it must lie inside one work area to be grabbed with the mouse.
inline constexpr std::int32_t kTitleBarHeight = 24;
inline constexpr std::int32_t kTitleBarMinVisibleWidth = 48;
inline constexpr std::int32_t kTitleBarMinVisibleHeight = 12;

// The frame's top-left for a window of frameSize stored at stored.
// Unchanged when at least kTitleBarMinVisibleWidth x kTitleBarMinVisibleHeight
// of the title bar lies inside one of workAreas, or when there are none.
// Otherwise the work area nearest to the title bar (the first one on a tie)
// takes the window: moved the least distance that puts the whole frame inside
// it, or its top-left edge where the frame is larger than the area.
ScreenPoint KeepTitleBarOnScreen(ScreenPoint stored, ScreenSize frameSize,
                                 const std::vector<ScreenRect>& workAreas);

} // namespace sa
