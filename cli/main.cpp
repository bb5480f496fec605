// solid-area-report: the area run of the window, without a window. Reads a
// selection file, runs the totals with the chosen settings and prints the
// pages as text.

#include <cstdio>
#include <string>
#include <vector>

#include "area_run.h"
#include "codepage.h"
#include "files.h"
#include "report_options.h"
#include "report_pages.h"
#include "tjgdata.h"

namespace {

constexpr int kUsageError = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "solid-area-report: %s\n", message.c_str());
    return kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    sa::ReportOptions options;
    std::string error;
    if (!sa::ParseReportOptions(args, options, error))
        return Fail(error + " (see --help)");
    if (options.help) {
        std::fputs(sa::ReportUsage().c_str(), stdout);
        return 0;
    }

    const sa::Text file = sa::DecodeUtf8(options.file);
    sa::TJGdata store;
    if (!sa::FileExistsText(file))
        return Fail("cannot read " + options.file + ": no such file");
    if (!store.OpenTempFile(file))
        return Fail("cannot read " + options.file);

    const sa::AreaRunResult result = sa::RunAreas(store, options.choices);
    const std::string text =
        options.page == 0 ? sa::ReportAllPages(result) : sa::ReportPage(result, options.page);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
