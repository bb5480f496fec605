// solid-area-report: the area run of the window, without a window. Reads a
// selection file, runs the totals with the chosen settings and prints the
// pages as text.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "area_run.h"
#include "area_sheet.h"
#include "codepage.h"
#include "console.h"
#include "counted_solid.h"
#include "file_reasons_ja.h"
#include "files.h"
#include "report_options.h"
#include "report_pages.h"
#include "tjgdata.h"
#include "workbook.h"

namespace {

// The exit status of every Fail, so also of a selection that can't be read or a workbook that
// can't be saved; 1 is left for text that standard output did not take.
constexpr int kUsageError = 2;

int Fail(const std::string& message) {
    sa::WriteText(stderr, "solid-area-report: " + message + "\n");
    return kUsageError;
}

// The zeros alone would not say that nothing was there to count.
void TellWhenNothingCounted(std::int32_t counted) {
    // Goes to the error stream, so that redirected pages hold nothing else, and leaves the exit
    // status as it is.
    if (counted == 0)
        sa::WriteText(stderr,
                      "solid-area-report: " + sa::EncodeUtf8(sa::kNoCountedSolidsText) + "\n");
}

// Standard output takes the pages piece by piece.
bool WriteToStandardOutput(std::string_view piece) {
    return sa::WriteText(stdout, piece);
}

} // namespace

int main(int argc, char** argv) {
    sa::PrepareStandardOutput();
    const std::vector<std::string> args = sa::ProgramArguments(argc, argv);
    sa::ReportOptions options;
    std::string error;
    // The result is looked at only after --utf8 has been applied: options read before the bad one
    // are kept, so the error message below is already written in the chosen encoding.
    const bool parsed = sa::ParseReportOptions(args, options, error);
    if (options.utf8)
        sa::WriteRedirectedTextAsUtf8();
    if (!parsed)
        return Fail(error + " (--help で使い方を表示)");
    // Answered before the selection is opened, so the help needs no readable file.
    if (options.help)
        return sa::WriteText(stdout, sa::ReportUsage()) ? 0 : 1;

    const sa::Text file = sa::DecodeUtf8(options.file);
    sa::TJGdata store;
    std::string why;
    if (!store.OpenTempFile(file, &why))
        return Fail(options.file + " を読めません: " + sa::EncodeUtf8(sa::ReadingReasonText(why)));

    // The sheet is built straight from the store; RunAreas is not called on this path.
    if (options.sheet) {
        const sa::AreaSheet sheet = sa::BuildAreaSheet(store, options.choices);
        // Held rather than returned at once, so that the notice about nothing counted is given
        // even when the writing failed.
        const bool written = sa::WriteSheet(sheet, WriteToStandardOutput);
        // The sheet has a row for every counted solid.
        TellWhenNothingCounted(static_cast<std::int32_t>(
            std::count_if(sheet.rows.begin(), sheet.rows.end(), [](const sa::SheetRow& row) {
                return row.kind == sa::SheetRowKind::Solid;
            })));
        return written ? 0 : 1;
    }
    const sa::AreaRunResult result = sa::RunAreas(store, options.choices);
    if (!options.xlsx.empty()) {
        // Holds addresses of the store's name tables and of the local grid below, so both must
        // stay alive until ResultSheets has returned.
        sa::WorkbookSource source;
        source.selectionFile = file;
        source.date = sa::TodayText();
        source.choices = options.choices;
        source.layerNames = &store.LayName;
        source.groupNames = &store.LGrpName;
        const sa::ResultGrid sheet = sa::BuildAreaSheetGrid(store, options.choices);
        source.areaSheet = &sheet;
        if (!sa::SaveWorkbook(sa::DecodeUtf8(options.xlsx), sa::ResultSheets(result, source), &why))
            return Fail(options.xlsx +
                        " に保存できません: " + sa::EncodeUtf8(sa::WritingReasonText(why)));
        // Nothing goes to standard output here, and the notice about nothing counted is not given
        // either.
        return 0;
    }
    // Without --page the optional is empty and all four pages are written.
    const bool written = options.page ? sa::WritePage(result, *options.page, WriteToStandardOutput)
                                      : sa::WriteAllPages(result, WriteToStandardOutput);
    TellWhenNothingCounted(result.solidsToCount);
    return written ? 0 : 1;
}
