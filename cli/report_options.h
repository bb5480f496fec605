#pragma once
// Command line of solid-area-report:
//   solid-area-report [options] FILE
//     --policy 0|1  --unit 0|1  --rounding 0|1|2  --decimals 0..8
//     --divisions TEXT  --page 1|2|3|4  --sheet  --utf8  --xlsx FILE  --help

#include <optional>
#include <string>
#include <vector>

#include "area_run.h"
#include "result_page.h"

namespace sa {

struct ReportOptions {
    AreaChoices choices;            // the window's defaults unless given
    std::optional<ResultPage> page; // --page: that page alone; none prints all four
    std::string file;               // as given on the command line
    std::string xlsx;               // --xlsx: the workbook file to write instead of printing
    bool help = false;              // --help: print the usage and nothing else
    bool sheet = false;             // --sheet: print the area sheet instead of the pages
    bool utf8 = false;              // --utf8: a file or a pipe gets UTF-8 on Windows too
};

// The usage text, ending in a line end.
std::string ReportUsage();

// Reads the arguments after the program name. False with a one-line message
// (no line end) in error for an unknown option, a missing or bad value, a
// missing file, more than one file, or --sheet with --page or --xlsx; the
// options read before it are kept.
bool ParseReportOptions(const std::vector<std::string>& args, ReportOptions& options,
                        std::string& error);

} // namespace sa
