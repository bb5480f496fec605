/*
 * Fits a status line by eliding its path alone; the words stay whole.
 */
#include "status_text.h"

namespace sa {

Text FitStatusText(const StatusText& status, std::int32_t maxWidth, const TextWidth& width) {
    const Text whole = status.Whole();
    if (status.path.empty() || width(whole) <= maxWidth)
        return whole;
    // In 300 pixels, words 120 wide leave the path 180.
    return status.words + ElidePathMiddle(status.path, maxWidth - width(status.words), width);
}

} // namespace sa
