#include "path_elide.h"

#include <cstddef>

#include "files.h"

namespace sa {

namespace {

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// text without its middle: keep characters kept, about half from each end.
Text WithoutMiddle(const Text& text, std::size_t keep, const Text& after) {
    std::size_t head = (keep + 1) / 2;
    std::size_t tail = keep - head;
    if (head < text.size() && IsLowSurrogate(text[head]))
        --head;
    std::size_t tailStart = text.size() - tail;
    if (tailStart < text.size() && IsLowSurrogate(text[tailStart]))
        ++tailStart;
    return text.substr(0, head) + kEllipsis + text.substr(tailStart) + after;
}

// The most of text (its middle elided) followed by after that fits; the
// least is "…" and after.
Text FitWithoutMiddle(const Text& text, const Text& after, std::int32_t maxWidth,
                      const TextWidth& width) {
    std::size_t low = 0;            // fits, or nothing else does
    std::size_t high = text.size(); // kept whole would not fit
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        if (width(WithoutMiddle(text, mid, after)) <= maxWidth)
            low = mid;
        else
            high = mid;
    }
    return WithoutMiddle(text, low, after);
}

} // namespace

Text ElidePathMiddle(const Text& path, std::int32_t maxWidth, const TextWidth& width) {
    if (width(path) <= maxWidth)
        return path;
    // The separator stays with the name, so that "…" never takes its place.
    const PathParts parts = SplitPath(path);
    if (parts.folder.size() > 1) {
        const Text name = parts.folder.back() + parts.name;
        if (width(kEllipsis + name) <= maxWidth)
            return FitWithoutMiddle(parts.folder.substr(0, parts.folder.size() - 1), name, maxWidth,
                                    width);
    }
    return FitWithoutMiddle(path, Text(), maxWidth, width);
}

} // namespace sa
