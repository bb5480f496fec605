// solid-area-draw: the totals drawn into the drawing. Started by a Jw_cad
// batch file, which waits for it: reads the selection (JWC_TEMP.TXT beside
// the program, or FILE), totals it with the window's saved choices and
// replaces the file by the commands that draw an area table at the picked
// point or each solid's area at its centre.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "codepage.h"
#include "console.h"
#include "dat_settings.h"
#include "draw_options.h"
#include "draw_run.h"
#include "files.h"
#include "settings_choices.h"

namespace {

constexpr int kUsageError = 2;

int Fail(const std::string& message, int status) {
    sa::WriteText(stderr, "solid-area-draw: " + message + "\n");
    return status;
}

} // namespace

int main(int argc, char** argv) {
    sa::PrepareStandardOutput();
    sa::DrawOptions options;
    std::string error;
    if (!sa::ParseDrawOptions(sa::ProgramArguments(argc, argv), options, error))
        return Fail(error + " (--help で使い方を表示)", kUsageError);
    if (options.help)
        return sa::WriteText(stdout, sa::DrawUsage()) ? 0 : 1;

    // The window's settings file, whatever this program is called.
    const std::filesystem::path folder = sa::TextToPath(sa::ExecutablePath()).parent_path();
    sa::DatSettings settings;
    sa::ReadDatFile(sa::PathToText(folder / "solid-area.dat"), settings);
    const sa::DrawRequest request = sa::RequestFor(options, sa::SettingsChoices(settings));

    const sa::Text file = options.file.empty() ? sa::PathToText(folder / "JWC_TEMP.TXT")
                                               : sa::DecodeUtf8(options.file);
    if (!sa::DrawSelectionFile(file, request, &error))
        return Fail(sa::EncodeUtf8(file) + ": " + error, 1);
    return 0;
}
