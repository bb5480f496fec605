// Stands in for the window in the batch-file test: it takes the window's
// arguments and reads the selection exactly as the window does (its own copy
// removed once read), and writes the report's four pages of what it read to
// jw-probe-<file name>.txt beside itself, then the layer-group and layer
// names it read, so that the test can see which file each program started by
// the batch file read and how its names were decoded.
//
// When jw-probe-wait exists beside it, it first waits (up to 60 s) for
// jw-probe-go: the test then starts a second run before the first reads.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "area_run.h"
#include "codepage.h"
#include "console.h"
#include "files.h"
#include "report_pages.h"
#include "selection_source.h"
#include "tjgdata.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const fs::path folder = sa::TextToPath(sa::ExecutablePath()).parent_path();
    if (fs::exists(folder / "jw-probe-wait")) {
        for (int i = 0; i < 600 && !fs::exists(folder / "jw-probe-go"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::vector<sa::Text> args;
    for (const std::string& a : sa::ProgramArguments(argc, argv))
        args.push_back(sa::DecodeUtf8(a));
    const sa::SelectionSource source = sa::SelectionSourceFromArguments(args);

    sa::TJGdata store;
    const sa::SelectionLoad load =
        sa::LoadSelection(store, source, sa::PathToText(folder) + sa::PathSeparators()[0]);
    std::string text;
    if (load.state == sa::SelectionLoad::State::Read) {
        text = sa::ReportAllPages(sa::RunAreas(store, sa::AreaChoices()));
        text += "names:";
        for (const std::u16string& name : store.LGrpName)
            text += " " + sa::EncodeUtf8(name);
        for (const std::u16string& name : store.LayName)
            text += name.empty() ? "" : " " + sa::EncodeUtf8(name);
        text += "\n";
    } else {
        text = "cannot read " + sa::EncodeUtf8(load.file) + ": " + load.why + "\n";
    }
    // Written under another name and renamed, so the test never sees half.
    const fs::path name =
        sa::TextToPath(load.file.empty() ? sa::Text(u"none") : load.file).filename();
    const fs::path part = folder / ("jw-probe-" + name.string() + ".part");
    {
        std::ofstream out(part, std::ios::binary);
        out << text;
        if (!out.flush())
            return 1;
    }
    std::error_code ec;
    fs::rename(part, folder / ("jw-probe-" + name.string() + ".txt"), ec);
    return ec ? 1 : 0;
}
