/*
 * Decides whether a stored window position can be kept, using plain arithmetic on rectangles. A
 * first pass over the work areas looks for one that shows enough of the title bar. Only when none
 * does, a second pass picks the area with the smallest squared distance, and the position is
 * clamped into it.
 */
#include "window_place.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sa {

namespace {

// Extent of the overlap of [a, a + alen) and [b, b + blen); 0 when apart.
std::int64_t Overlap(std::int64_t a, std::int64_t alen, std::int64_t b, std::int64_t blen) {
    return std::max<std::int64_t>(0, std::min(a + alen, b + blen) - std::max(a, b));
}

// Distance from [a, a + alen) to [b, b + blen) along one axis; 0 when they meet.
std::int64_t Gap(std::int64_t a, std::int64_t alen, std::int64_t b, std::int64_t blen) {
    if (a + alen <= b)
        return b - (a + alen);
    if (b + blen <= a)
        return a - (b + blen);
    return 0;
}

// Keeps [pos, pos + len) inside the area: with start 0, areaLen 1920 and len 800, last is 1120, so
// a pos of 1500 becomes 1120. A len above areaLen makes last equal start, which keeps std::clamp's
// bounds in order.
std::int32_t Into(std::int64_t pos, std::int64_t len, std::int64_t start, std::int64_t areaLen) {
    const std::int64_t last = start + std::max<std::int64_t>(0, areaLen - len);
    return static_cast<std::int32_t>(std::clamp(pos, start, last));
}

} // namespace

ScreenPoint KeepTitleBarOnScreen(ScreenPoint stored, ScreenSize frameSize,
                                 const std::vector<ScreenRect>& workAreas) {
    if (workAreas.empty())
        return stored;
    const std::int64_t width = std::max(frameSize.width, 1);
    const std::int64_t barHeight = kTitleBarHeight;
    // A frame narrower than the minimum only has to show its whole width.
    const std::int64_t minWidth = std::min<std::int64_t>(kTitleBarMinVisibleWidth, width);
    for (const ScreenRect& a : workAreas) {
        if (Overlap(stored.x, width, a.left, a.width) >= minWidth &&
            Overlap(stored.y, barHeight, a.top, a.height) >= kTitleBarMinVisibleHeight)
            return stored;
    }
    const ScreenRect* nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const ScreenRect& a : workAreas) {
        const std::int64_t dx = Gap(stored.x, width, a.left, a.width);
        const std::int64_t dy = Gap(stored.y, barHeight, a.top, a.height);
        const std::int64_t d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = &a;
        }
    }
    return {Into(stored.x, width, nearest->left, nearest->width),
            Into(stored.y, std::max(frameSize.height, 1), nearest->top, nearest->height)};
}

} // namespace sa
