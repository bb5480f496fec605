#pragma once
// Command line of solid-area-draw:
//   solid-area-draw --table [--page 1|2|3|4] [choices] [FILE]
//   solid-area-draw --labels [choices] [FILE]
//   solid-area-draw --sheet [choices] [FILE]
// The choices are the report's (choice_options.h); those given override the
// settings file's.

#include <optional>
#include <string>
#include <vector>

#include "area_run.h"
#include "choice_options.h"
#include "draw_run.h"

namespace sa {

struct DrawOptions {
    DrawMode mode = DrawMode::None;
    std::optional<ResultPage> page; // --page; none when not given
    ChoiceOptions choices;
    std::string file; // empty: JWC_TEMP.TXT beside the program
    bool help = false;
};

// The usage text, ending in a line end.
std::string DrawUsage();

// Reads the arguments after the program name. False with a one-line message
// (no line end) for an unknown option, a missing or bad value, no mode or
// more than one, a page with the labels, or more than one file.
bool ParseDrawOptions(const std::vector<std::string>& args, DrawOptions& options,
                      std::string& error);

// The request: the mode, the page (page 1 unless given) and the settings'
// choices with the given ones put over them.
DrawRequest RequestFor(const DrawOptions& options, const AreaChoices& settings);

} // namespace sa
