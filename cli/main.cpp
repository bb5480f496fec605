// solid-area-report: the area run of the window, without a window. Reads a
// selection file, runs the totals with the chosen settings and prints the
// pages as text.

#include <cstdio>
#include <string>
#include <vector>

#include "area_run.h"
#include "codepage.h"
#include "console.h"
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
    sa::PrepareStandardOutput();
    const std::vector<std::string> args = sa::ProgramArguments(argc, argv);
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
    std::string why;
    if (!store.OpenTempFile(file, &why))
        return Fail("cannot read " + options.file + ": " + why);

    const sa::AreaRunResult result = sa::RunAreas(store, options.choices);
    const std::string text =
        options.page == 0 ? sa::ReportAllPages(result) : sa::ReportPage(result, options.page);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
