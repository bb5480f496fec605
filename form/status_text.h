#pragma once
// A status-line text. When it names a file, the path is kept apart from the
// words before it, so that a line too narrow for the whole text shortens the
// path's middle and never loses the words or the file's name.

#include <cstdint>
#include <utility>

#include "path_elide.h"
#include "text_number.h"

namespace sa {

struct StatusText {
    StatusText() = default;
    // Words alone (implicit: most status texts name no file).
    StatusText(Text text) : words(std::move(text)) {}
    StatusText(const char16_t* text) : words(text) {}
    StatusText(Text lead, Text file) : words(std::move(lead)), path(std::move(file)) {}

    Text words; // what the line says
    Text path;  // the file it names, after the words; empty for none

    Text Whole() const { return words + path; }
    friend bool operator==(const StatusText&, const StatusText&) = default;
};

// What the status line shows in maxWidth pixels: the whole text when it
// fits, else the words followed by the path with its middle elided to the
// room left (ElidePathMiddle); a text without a path is shown whole.
Text FitStatusText(const StatusText& status, std::int32_t maxWidth, const TextWidth& width);

} // namespace sa
